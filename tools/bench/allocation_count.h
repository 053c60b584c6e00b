#pragma once

#include <cstdint>

namespace mv8k::bench {

// Heap allocations made through operator new on the calling thread since it started. The benchmark replaces
// the global operator new to count them; memory that C libraries take with malloc is not counted.
uint64_t AllocationsOnThisThread();

}  // namespace mv8k::bench
