#include "support/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<int> counters{0};

void Counted() {
    if (counters.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

namespace mv8k::test {

AllocationCount::AllocationCount() : _start(allocations.load()) {
    ++counters;
}
AllocationCount::~AllocationCount() {
    --counters;
}
long AllocationCount::count() const {
    return allocations.load() - _start;
}

}  // namespace mv8k::test

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer owns operator new; its allocator tells us of every allocation instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, std::size_t) {
    Counted();
}
void OnFree(const volatile void*) {}
const int installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
}  // namespace
#else
// GCC pairs these replacements with malloc and free when it inlines them, and takes that for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    Counted();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
// Standard algorithms take scratch memory through these; they must come from malloc like the rest.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counters.load(std::memory_order_relaxed) > 0) ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
