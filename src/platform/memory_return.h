// SPDX-License-Identifier: GPL-3.0-or-later
// memory_return.h - the C library's heap kept small: large blocks go back to the system as soon as
// they are freed, and the threads share one heap.
#pragma once

// The C library hands out blocks from 128 KiB up as mappings of their own, returned to the system
// when freed, but raises that bound to the largest block freed so far: after the first picture is
// let go, pictures of that size come from the heap and, freed, stay with the process. A program
// that lets go of its pictures while it waits hidden in the tray asks for the bound to stay put.
// The library also gives each thread that allocates a heap of its own, every one keeping free space
// of its own; here the start's short threads and the threads of the buses and of the display take
// from the main heap instead. Call it first thing, before any thread is started.
void KeepTheHeapSmall();
