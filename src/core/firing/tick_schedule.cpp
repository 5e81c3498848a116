// SPDX-License-Identifier: GPL-3.0-or-later
// tick_schedule.cpp - when the heartbeat ticks next: the next second or the next whole minute.
#include "core/firing/tick_schedule.h"

#include <algorithm>

int TickSchedule::DelayMs(const DateTime& now, int msIntoSecond, bool everySecond)
{
    const int ms = std::clamp(msIntoSecond, 0, kSecondMs - 1);
    if (everySecond)
        return kSecondMs - ms + kLateMs;
    DateTime::Parts parts{};
    const int second = now.Break(parts) ? parts.second : 0;
    return (60 - second) * kSecondMs - ms + kLateMs;
}
