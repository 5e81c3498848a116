// SPDX-License-Identifier: GPL-3.0-or-later
// week_counter.cpp - week numbers over day numbers.
#include "core/clockface/week_counter.h"

#include <cstdio>

namespace {
constexpr int kSunday = 1;
constexpr int kMonday = 2;
} // namespace

long DayCeiling(const DateTime& date)
{
    DateTime::Parts p{};
    long day = 0;
    if (!date.Break(p) || !date.GetDayNumber(day))
        return 0;
    return p.hour == 0 && p.minute == 0 && p.second == 0 ? day : day + 1;
}

int WeekNumber(const DateTime& date, int weekStart, int firstWeekNum)
{
    DateTime::Parts p{};
    if (!date.Break(p))
        return 0;
    DateTime start(p.year - 1, 12, 25, 0, 0, 0);
    const int startDay = weekStart != 0 ? kMonday : kSunday;
    long listStart = 0;
    if (!start.GetDayNumber(listStart))
        return 0;
    // 25 December's weekday tells how many days on the first week start lies.
    listStart += (startDay - start.GetDayOfWeek() + 7) % 7;

    // Steps of seven days from the list start until the step reaches the rounded-up date.
    const long days = DayCeiling(date) - listStart;
    const long steps = days <= 7 ? 1 : (days + 6) / 7;
    return static_cast<int>(steps) - firstWeekNum + 1;
}

std::string WeekText(int week)
{
    char text[32];
    std::snprintf(text, sizeof text, "Week: %d", week);
    return text;
}
