/*
 * Adds the blocks glibc maps separately to the ordinary ones in use.
 */
#include "tests/support/heap_in_use.h"

#include <malloc.h>

std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
