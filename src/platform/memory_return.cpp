// SPDX-License-Identifier: GPL-3.0-or-later
// memory_return.cpp - a fixed bound for blocks mapped on their own (glibc's M_MMAP_THRESHOLD).
#include "platform/memory_return.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    constexpr int kMappedFrom = 128 * 1024; // the library's own starting bound, now kept
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}
