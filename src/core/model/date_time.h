// SPDX-License-Identifier: GPL-3.0-or-later
// date_time.h - the OLE Automation date: days since 30 December 1899 plus a status.
//
// The value is a double whose integer part counts days from 30 December 1899 and whose
// fraction is the time of day. Before that date the integer part is negative and the
// magnitude of the fraction is still the time of day: -1.25 is 29 December 1899 06:00.
// This is the file form of every alarm date, so it is kept exactly.
#pragma once

#include <cstdint>
#include <string>

class TimeSpan
{
public:
    TimeSpan() = default;
    explicit TimeSpan(double days) : m_span(days) {}
    TimeSpan(long days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    double GetTotalSeconds() const { return m_span * 86400.0; }

    TimeSpan operator-() const { return TimeSpan(-m_span); }
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;

private:
    double m_span = 0.0;
};

class DateTime
{
public:
    enum DateTimeStatus : int32_t { valid = 0, invalid = 1, null = 2 };

    // The valid range: 1 January 100 to 31 December 9999.
    static constexpr double kMinDate = -657434.0;
    static constexpr double kMaxDate = 2958465.0;

    DateTime() = default;
    explicit DateTime(double dt, DateTimeStatus status = valid);
    DateTime(int year, int month, int day, int hour, int minute, int second);

    // Sets the value; gives an invalid date (status invalid) when a field is out of range.
    // Returns 0 on success, 1 when the fields do not make a date.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    double m_dt = 0.0;

    bool IsValid() const;

    // Accessors give -1 when the value is not a valid date in range.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday ... 7 = Saturday
    int GetDayOfYear() const; // 1 = 1 January

    DateTime operator+(const TimeSpan& span) const;
    DateTime operator-(const TimeSpan& span) const;
    DateTime& operator+=(const TimeSpan& span) { return *this = *this + span; }
    DateTime& operator-=(const TimeSpan& span) { return *this = *this - span; }
    TimeSpan operator-(const DateTime& other) const;

    // Equal: same status, and for valid values the same day count. Two null values are
    // equal; two invalid values are not.
    bool operator==(const DateTime& other) const;
    bool operator!=(const DateTime& other) const { return !(*this == other); }
    // Ordering of valid values by their point in time.
    bool operator<(const DateTime& other) const;
    bool operator>(const DateTime& other) const { return other < *this; }
    bool operator<=(const DateTime& other) const { return !(other < *this); }
    bool operator>=(const DateTime& other) const { return !(*this < other); }

    // The same calendar day at the given time of day.
    DateTime AtTime(int hour, int minute, int second) const;

    // "%04d-%02d-%02d %02d:%02d:%02d", or "invalid" / "null"; for messages and tests.
    std::string Format() const;

    // A day count that is continuous across 30 December 1899 (for arithmetic).
    static double ToLinear(double dt);
    static double FromLinear(double linear);

    // The calendar date as days from 30 December 1899 (time of day dropped, rounded to the second
    // like the accessors) without a full break-down; false when the value is not a valid date.
    bool GetDayNumber(long& days) const;

    // All calendar fields in one break-down (for code that needs several of them in a hot loop);
    // false when the value is not a valid date in range.
    struct Parts
    {
        int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
    };
    bool Break(Parts& out) const;

private:
    DateTimeStatus m_status = valid;
};

// Whole minutes and whole seconds between two date-times: the difference in days, plus half
// a second when it is zero or positive and minus half a second when negative, scaled and
// truncated toward zero.
long WholeMinutesBetween(const DateTime& from, const DateTime& to);
long WholeSecondsBetween(const DateTime& from, const DateTime& to);

// Days of a month, leap years included; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);
