// SPDX-License-Identifier: GPL-3.0-or-later
// clock.cpp - the local wall clock.
#include "core/model/clock.h"

#include <chrono>
#include <ctime>

namespace {
// Local and universal time of one second. Each std::localtime looks at the time zone file again
// (a call into the system), and a tick reads the clock several times within the same second: the
// second's times are worked out once.
struct SecondTimes
{
    std::time_t at = -1;
    std::tm local{};
    std::tm universal{};
};

const SecondTimes& TimesOf(std::time_t t)
{
    thread_local SecondTimes times;
    if (times.at != t) {
        times.local = *std::localtime(&t); // called on the UI thread only
        times.universal = *std::gmtime(&t);
        times.at = t;
    }
    return times;
}

DateTime ToMinute(const std::tm& parts)
{
    return DateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, 0);
}
} // namespace

DateTime SystemClock::Now() const
{
    const std::tm& local =
        TimesOf(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())).local;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec);
}

int SystemClock::UtcOffsetMinutes() const
{
    const SecondTimes& times = TimesOf(std::time(nullptr));
    return static_cast<int>(WholeMinutesBetween(ToMinute(times.universal), ToMinute(times.local)));
}
