// SPDX-License-Identifier: GPL-3.0-or-later
// clock_shift.h - real minutes between two local times of one day, across a daylight-saving change.
//
// Local time jumps while no real time passes: forward an hour in spring (02:00 becomes 03:00)
// and back an hour in autumn (03:00 becomes 02:00 again). An alarm at 02:30 on the spring day
// is due at the change and not an hour late; in autumn the hour that repeats is counted once.
#pragma once

#include "core/model/date_time.h"
#include "core/model/time_of_day.h"

class ClockShift
{
public:
    // Notes the UTC offset at a tick. A change of offset between two ticks is a move of the
    // local clock; it is remembered for the rest of that day.
    void Observe(const DateTime& now, int utcOffsetMinutes);
    // Whole minutes of real time from today at `from` (seconds 0) to now.
    long MinutesSince(const TimeOfDay& from, const DateTime& now) const;

private:
    // Minutes to add to the local difference: negative for skipped ones, positive for repeated.
    int CorrectionMinutes(const TimeOfDay& from, const DateTime& now) const;

    bool m_haveOffset = false;
    int m_offset = 0;
    int m_shift = 0;       // minutes the local clock moved: forward > 0, back < 0
    int m_shiftMinute = 0; // local minute of the day at the first tick after the move
    DateTime m_shiftDay;   // the day of the move (at 00:00)
};
