/*
 * Tells the C library's allocator how much freed memory to keep, and trims it on request.
 */
#include "engine/platform/Heap.h"

#include <malloc.h>

void Heap::KeepFreedMemory()
{
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
    // Smaller blocks come from the heap, which can keep them; a block mapped by itself returns to
    // the system when freed.
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
}

void Heap::ReturnFreedMemory()
{
    malloc_trim(0);
}
