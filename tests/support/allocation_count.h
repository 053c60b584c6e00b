#pragma once

namespace mv8k::test {

// Counts the heap allocations made between Start and Stop, for tests of code that must not allocate.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    // The allocations since construction.
    long count() const;

private:
    long _start;
};

}  // namespace mv8k::test
