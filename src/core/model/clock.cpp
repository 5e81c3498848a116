// SPDX-License-Identifier: GPL-3.0-or-later
// clock.cpp - the local wall clock.
#include "core/model/clock.h"

#include <chrono>
#include <ctime>

// Turns the system's current time into local DateTime fields, and gets the offset from universal
// time by breaking one instant down both ways.
DateTime SystemClock::Now() const
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::tm* local = std::localtime(&t); // called on the UI thread only
    // A leap second, 60, is held at 59 because DateTime takes no higher second.
    return DateTime(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min,
                    local->tm_sec > 59 ? 59 : local->tm_sec);
}

int SystemClock::UtcOffsetMinutes() const
{
    const std::time_t t = std::time(nullptr);
    // Copied at once, since gmtime may reuse localtime's buffer.
    const std::tm local = *std::localtime(&t);
    const std::tm universal = *std::gmtime(&t);
    const auto asDate = [](const std::tm& parts) {
        return DateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                        0);
    };
    return static_cast<int>(WholeMinutesBetween(asDate(universal), asDate(local)));
}
