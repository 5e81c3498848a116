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
    int MinutesOfDay() const { return nHour * 60 + nMinute; }
};
