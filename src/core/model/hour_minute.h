// hour_minute.h - a time of day to the minute; (-1, -1) means no time.
#pragma once

#include <cstdint>

struct CHourMinute
{
    int32_t nHour = -1;
    int32_t nMinute = -1;

    CHourMinute() = default;
    CHourMinute(int hour, int minute) : nHour(hour), nMinute(minute) {}

    bool operator==(const CHourMinute& other) const = default;
    // At or after: hour greater, or hour equal and minute greater or equal.
    bool AtOrAfter(const CHourMinute& other) const
    {
        return nHour > other.nHour || (nHour == other.nHour && nMinute >= other.nMinute);
    }
    // hour * 60 + minute. A time read from a damaged file may lie far outside any day: it
    // counts as at most a million minutes away, so that differences of such values stay ints.
    int MinutesOfDay() const
    {
        constexpr int64_t kFar = 1'000'000;
        const int64_t minutes = int64_t{nHour} * 60 + nMinute;
        return static_cast<int>(minutes < -kFar ? -kFar : minutes > kFar ? kFar : minutes);
    }
};
