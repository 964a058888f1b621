/*
 * Tunes malloc so that blocks under 32 MB come from a rarely trimmed heap.
 */
#include "platform/memory.h"

#include <malloc.h>

void KeepFreedMemory()
{
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 512 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    mallopt(M_TOP_PAD, 64 * MEGABYTE);
}
