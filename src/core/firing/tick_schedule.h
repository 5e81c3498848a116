// SPDX-License-Identifier: GPL-3.0-or-later
// tick_schedule.h - when the heartbeat ticks next.
//
// Alarms, snooze ends and the new day all fall on whole minutes of the local clock, so a program
// whose window is hidden sleeps to the next minute boundary: nothing can fall due before it. It
// ticks every second while the window shows the time (the second hand moves), while alarms are
// held back (a dialog is open) and after a tick that found an alarm due (the next one may be due
// at once: a scan rings at most one alarm). A clock that is set, or a machine that resumes, calls
// for a tick at once; the platform tells that.
#pragma once

#include "core/model/date_time.h"

class TickSchedule
{
public:
    static constexpr int kSecondMs = 1000;
    static constexpr int kMinuteMs = 60 * kSecondMs;
    // A tick lands this long after the second or minute it waits for, so that a timer running a
    // little ahead of the wall clock still wakes in the new second.
    static constexpr int kLateMs = 20;

    // Milliseconds from now to the next tick; `now` is the clock's second and msIntoSecond how far
    // the moment is into it (0 to 999).
    static int DelayMs(const DateTime& now, int msIntoSecond, bool everySecond);
};
