// SPDX-License-Identifier: GPL-3.0-or-later
// memory_return.h - the C library's heap kept small: large blocks go back to the system as soon as
// they are freed, and the threads share one heap.
#pragma once

// The C library hands out blocks from 128 KiB up as mappings of their own, returned to the system
// when freed, but raises that bound to the largest block freed so far: after the first picture is
// let go, pictures of that size come from the heap and, freed, stay with the process. A program
// that lets go of its pictures while it waits hidden in the tray asks for the bound to stay put.
// It also gives every thread that allocates a heap of its own, each keeping its free space: the
// few short threads of the start, the buses' and the display's threads take from the main one.
// Call it first thing, before any thread is started.
void KeepTheHeapSmall();
