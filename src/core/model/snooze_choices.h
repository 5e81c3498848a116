// SPDX-License-Identifier: GPL-3.0-or-later
// snooze_choices.h - the nine snooze choices: labels and minutes.
#pragma once

#include <string>

class SnoozeChoices
{
public:
    static constexpr int kCount = 9;
    static int GetCount() { return kCount; }
    // The label of a choice ("Disabled", "5 minutes", ... "8 hours"); "" out of range.
    static std::string Label(int index);
    // Minutes of a choice; 0 out of range.
    static int Minutes(int index);
    // The index of a number of minutes, -1 when it is not one of the choices.
    static int IndexOf(int minutes);
    static bool IsSnoozeValue(int minutes) { return IndexOf(minutes) >= 0; }
};
