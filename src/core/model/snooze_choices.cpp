// SPDX-License-Identifier: GPL-3.0-or-later
// snooze_choices.cpp - the fixed table of snooze labels and minutes.
#include "core/model/snooze_choices.h"

namespace {
// A constant table pairs each snooze label with its minutes; lookups by index go through one range
// check, while the reverse lookup scans the minutes from the front.
struct SnoozeChoice
{
    const char* label;
    int minutes;
};

constexpr SnoozeChoice kChoices[SnoozeChoices::kCount] = {
    {"Disabled", 0}, {"5 minutes", 5}, {"10 minutes", 10}, {"15 minutes", 15}, {"30 minutes", 30},
    {"1 hour", 60},  {"2 hours", 120}, {"4 hours", 240},   {"8 hours", 480},
};

bool InRange(int index)
{
    return index >= 0 && index < SnoozeChoices::kCount;
}
} // namespace

std::string SnoozeChoices::Label(int index)
{
    return InRange(index) ? kChoices[index].label : "";
}

int SnoozeChoices::Minutes(int index)
{
    return InRange(index) ? kChoices[index].minutes : 0;
}

int SnoozeChoices::IndexOf(int minutes)
{
    // Only an exact match counts: 60 gives index 5, 7 gives -1, and 0 gives index 0.
    for (int i = 0; i < kCount; ++i) {
        if (kChoices[i].minutes == minutes)
            return i;
    }
    return -1;
}
