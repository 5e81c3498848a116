// SPDX-License-Identifier: GPL-3.0-or-later
// time_of_day.h - a time of day to the minute; (-1, -1) means no time.
#pragma once

#include <cstdint>

inline constexpr int kMinutesPerDay = 24 * 60;

struct TimeOfDay
{
    int32_t hour = -1;
    int32_t minute = -1;

    TimeOfDay() = default;
    TimeOfDay(int hour, int minute) : hour(hour), minute(minute) {}

    bool operator==(const TimeOfDay& other) const = default;
    // At or after: hour greater, or hour equal and minute greater or equal.
    bool AtOrAfter(const TimeOfDay& other) const
    {
        return hour > other.hour || (hour == other.hour && minute >= other.minute);
    }
    // hour * 60 + minute. A time read from a damaged file may lie far outside any day: it
    // counts as at most a million minutes away, so that differences of such values stay ints.
    int MinutesOfDay() const
    {
        constexpr int64_t kFar = 1'000'000;
        const int64_t minutes = int64_t{hour} * 60 + minute;
        return static_cast<int>(minutes < -kFar ? -kFar : minutes > kFar ? kFar : minutes);
    }
};
