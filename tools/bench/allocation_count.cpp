/*
 * Replaces the program's global operator new and delete so that each request for memory raises a
 * counter of the calling thread. The throwing and nothrow forms share two helpers, one for plain
 * and one for aligned memory, and both kinds are released with free. The counter only grows, so a
 * caller measures a stretch of code by the difference of two readings.
 */
#include "bench/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {

// One counter per thread needs no lock. Its constant initial value makes it usable by allocations
// that run before main.
thread_local uint64_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which operator new would take for a failure, so an empty request
    // asks for one byte.
    return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    // For 20 bytes at alignment 16 the size becomes (20 + 15) / 16 * 16 = 32; size 0 stays 0 and
    // is replaced by one full alignment.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded ? rounded : align);
}

}  // namespace

uint64_t mv8k::bench::AllocationsOnThisThread() {
    return allocations;
}

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwarding keeps the count at one for an array, since only the helpers raise it.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
// The language calls the nothrow forms of delete when a constructor throws after a nothrow new.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
