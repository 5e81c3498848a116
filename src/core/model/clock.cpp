// SPDX-License-Identifier: GPL-3.0-or-later
// clock.cpp - the local wall clock.
#include "core/model/clock.h"

#include <chrono>
#include <ctime>

namespace {
// Local and universal time of one second, worked out once: a tick reads the clock several times
// within the same second. Each std::localtime looks at the time zone file again (a call into the
// system); it is asked once a minute, for the minute's first second, and the seconds within the
// minute follow from it (time zones and their changes keep to whole minutes). A change of the
// machine's time zone shows from the next minute on, the first at which an alarm could ring by it.
struct SecondTimes
{
    std::time_t at = -1;
    std::time_t minuteStart = -1;
    std::tm minuteLocal{};
    std::tm local{};
    std::tm universal{};
};

const SecondTimes& TimesOf(std::time_t t)
{
    thread_local SecondTimes times;
    if (times.at != t) {
        const std::time_t intoMinute = (t % 60 + 60) % 60;
        const std::time_t minuteStart = t - intoMinute;
        if (times.minuteStart != minuteStart) {
            times.minuteLocal = *std::localtime(&minuteStart); // called on the UI thread only
            times.minuteStart = minuteStart;
        }
        times.local = times.minuteLocal;
        times.local.tm_sec += static_cast<int>(intoMinute);
        if (times.local.tm_sec > 59) // an offset of odd seconds, as zones had long ago
            times.local = *std::localtime(&t);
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
    return LocalTimeAt(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

DateTime SystemClock::LocalTimeAt(std::time_t t)
{
    const std::tm& local = TimesOf(t).local;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec);
}

int SystemClock::UtcOffsetMinutes() const
{
    const SecondTimes& times = TimesOf(std::time(nullptr));
    return static_cast<int>(WholeMinutesBetween(ToMinute(times.universal), ToMinute(times.local)));
}
