// SPDX-License-Identifier: GPL-3.0-or-later
// clock_shift.cpp - real minutes between two local times of one day, across a daylight-saving change.
#include "core/firing/clock_shift.h"

#include <algorithm>

namespace {
DateTime Midnight(const DateTime& t)
{
    return t.AtTime(0, 0, 0);
}
} // namespace

void ClockShift::Observe(const DateTime& now, int utcOffsetMinutes)
{
    if (m_haveOffset && utcOffsetMinutes != m_offset) {
        m_shift = utcOffsetMinutes - m_offset;
        m_shiftMinute = now.GetHour() * 60 + now.GetMinute();
        m_shiftDay = Midnight(now);
    }
    m_haveOffset = true;
    m_offset = utcOffsetMinutes;
}

long ClockShift::MinutesSince(const TimeOfDay& from, const DateTime& now) const
{
    const DateTime start = now.AtTime(from.hour, from.minute, 0);
    return WholeMinutesBetween(start - TimeSpan(0, 0, CorrectionMinutes(from, now), 0), now);
}

int ClockShift::CorrectionMinutes(const TimeOfDay& from, const DateTime& now) const
{
    if (m_shift == 0 || Midnight(now) != m_shiftDay)
        return 0;
    const int t = from.MinutesOfDay();
    if (m_shift > 0) {
        // The local minutes from m_shiftMinute - m_shift up to m_shiftMinute never happened.
        return -std::clamp(m_shiftMinute - t, 0, m_shift);
    }
    // The local minutes from m_shiftMinute for -m_shift minutes were lived twice. A time before
    // them, or one of them still ahead of now, lies an extra pass back; a time of the repeated
    // hour already passed again is taken as the second pass.
    const int repeated = -m_shift;
    const int nowMinute = now.GetHour() * 60 + now.GetMinute();
    const bool firstPass = t < m_shiftMinute || (t < m_shiftMinute + repeated && t > nowMinute);
    return firstPass ? repeated : 0;
}
