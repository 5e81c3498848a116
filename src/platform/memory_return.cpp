// SPDX-License-Identifier: GPL-3.0-or-later
// memory_return.cpp - a fixed bound for blocks mapped on their own (glibc's M_MMAP_THRESHOLD) and a
// single heap for all threads (M_ARENA_MAX).
#include "platform/memory_return.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepTheHeapSmall()
{
#if defined(__GLIBC__)
    constexpr int kMappedFrom = 128 * 1024; // the library's own starting bound, now kept
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_ARENA_MAX, 1);
#endif
}
