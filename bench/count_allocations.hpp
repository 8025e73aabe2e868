// Counts heap allocations made through the global operator new in this
// program, so benchmarks can report allocations per call.
#pragma once

#include <cstddef>

namespace vorn::bench {

// The number of global operator new calls since the program started.
std::size_t allocation_count();
// The bytes those calls asked for.
std::size_t allocated_bytes();

}  // namespace vorn::bench
