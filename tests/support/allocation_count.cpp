#include "support/allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<int> counters{0};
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

// GCC pairs these replacements with malloc and free when it inlines them, and takes that for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (counters.load(std::memory_order_relaxed) > 0) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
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
