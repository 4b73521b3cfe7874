#pragma once

#include <cstddef>

namespace quorvex::bench {

// Heap allocations made through operator new in this program so far; the
// program's global allocation functions count them.
std::size_t AllocationCount();

}  // namespace quorvex::bench
