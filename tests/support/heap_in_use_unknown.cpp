#include "tests/support/heap_in_use.h"

// No count of the allocator's to read: the checks that need one skip.
std::size_t heapInUse()
{
    return 0;
}
