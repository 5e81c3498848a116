// SPDX-License-Identifier: GPL-3.0-or-later
// memory_return.h - large blocks of memory go back to the system as soon as they are freed.
#pragma once

// The C library hands out blocks from 128 KiB up as mappings of their own, returned to the system
// when freed, but raises that bound to the largest block freed so far: after the first picture is
// let go, pictures of that size come from the heap and, freed, stay with the process. A program
// that lets go of its pictures while it waits hidden in the tray asks for the bound to stay put.
void ReturnLargeBlocksWhenFreed();
