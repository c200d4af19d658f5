// The memory a program has in use, as its allocator counts it.
#pragma once

#include <cstddef>

// The bytes allocated and not freed yet, blocks mapped for a large allocation of their own
// included; 0 where the allocator does not say (another C library's, a sanitizer's).
std::size_t heapInUse();
