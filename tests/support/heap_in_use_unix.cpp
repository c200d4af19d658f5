#include "tests/support/heap_in_use.h"

#include <malloc.h>

std::size_t heapInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#else
    return 0; // another C library's allocator keeps no such count: the checks that need one skip
#endif
}
