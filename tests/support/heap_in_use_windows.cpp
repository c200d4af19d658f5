#include "tests/support/heap_in_use.h"

#include <windows.h>

#include <vector>

// The C run-time allocates from a heap of Windows' (the process's heap, or one of its own), and
// large blocks among them: every heap of the process is walked and its blocks in use counted.
std::size_t heapInUse()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 8); // room for heaps made meanwhile
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    std::size_t inUse = 0;
    for (const HANDLE heap : heaps) {
        if (!HeapLock(heap))
            continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                inUse += entry.cbData;
        HeapUnlock(heap);
    }
    return inUse;
}
