// SPDX-License-Identifier: GPL-3.0-or-later
// date_time.cpp - OLE Automation date arithmetic and calendar break-down.
#include "core/model/date_time.h"

#include <cmath>
#include <cstdio>

namespace {

// Keeps a moment as a double of days from 30 December 1899 and converts it to and from calendar
// fields. Below zero the whole part is the day and the fraction's size still counts forward from
// midnight, so -1.25 is 06:00 on 29 December. Sums, differences and ordering therefore pass
// through ToLinear and FromLinear, while the accessors, AtTime and Format read their fields
// through Break, which rounds to the second first.
constexpr double kHalfSecond = 1.0 / 172800.0;

// Days from 1 January 1970 for a proleptic Gregorian date (Howard Hinnant's algorithm).
constexpr long DaysFromCivil(long y, int m, int d)
{
    // January and February count with the year before, which puts the leap day at the year's end.
    y -= m <= 2;
    // The shift by 399 makes the division round down for negative years: -1 falls in era -1, not
    // 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Months run from March as 0; the formula gives the days before each: 31 for April, 61 for
    // May.
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Leap days are taken out before dividing. Day 1460 is the leap day closing year 3: 1459 / 365
    // gives 3, where 1460 / 365 would give 4.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months 10 and 11 here are January and February of the next calendar year, hence the added
    // one below.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// 30 December 1899 in days from 1970. A constant, so that date-times built while other files'
// statics are initialised see it too.
constexpr long kOleEpoch = DaysFromCivil(1899, 12, 30);
static_assert(kOleEpoch == -25569);

long TruncateTowardZero(double v)
{
    // The cast is undefined for values beyond long, so GetDayNumber checks validity before calling
    // this.
    return static_cast<long>(v);
}

// Rounds to the nearest second, away from the epoch, as the day count carries the sign.
double RoundedToSecond(double dt)
{
    return dt + (dt > 0.0 ? kHalfSecond : -kHalfSecond);
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The double factors keep large hour or minute counts from overflowing int.
TimeSpan::TimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(static_cast<double>(days) + (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0)
{}

DateTime::DateTime(double dt, DateTimeStatus status) : m_dt(dt), m_status(status) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

int DateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    const long date = DaysFromCivil(year, month, day) - kOleEpoch;
    const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
    // Before the epoch the time is subtracted: day -1 at 06:00 becomes -1.25.
    m_dt = static_cast<double>(date) + (date >= 0 ? time : -time);
    m_status = valid;
    return 0;
}

bool DateTime::IsValid() const
{
    return m_status == valid && m_dt >= kMinDate && m_dt <= kMaxDate + 1.0 && std::isfinite(m_dt);
}

bool DateTime::GetDayNumber(long& days) const
{
    if (!IsValid())
        return false;
    // Rounding comes first, so 1.999999, under a tenth of a second before midnight, counts as day
    // 2.
    days = TruncateTowardZero(RoundedToSecond(m_dt));
    return days >= kMinDate && days <= kMaxDate; // the years 100 to 9999
}

bool DateTime::Break(Parts& out) const
{
    long days = 0;
    if (!GetDayNumber(days))
        return false;
    // The magnitude serves both signs: -1.25 leaves 0.25 of a day, 21600 seconds, 06:00.
    const double v = std::fabs(RoundedToSecond(m_dt));
    long secs = static_cast<long>((v - std::floor(v)) * 86400.0);
    // Keeps a product that rounds up to a full day from giving hour 24.
    if (secs >= 86400)
        secs = 86399;
    const long absolute = days + kOleEpoch;
    CivilFromDays(absolute, out.year, out.month, out.day);
    out.hour = static_cast<int>(secs / 3600);
    out.minute = static_cast<int>(secs / 60 % 60);
    out.second = static_cast<int>(secs % 60);
    // 1 January 1970 was a Thursday (5 with Sunday = 1).
    out.dayOfWeek = static_cast<int>(((absolute % 7) + 7 + 4) % 7) + 1;
    out.dayOfYear = static_cast<int>(absolute - DaysFromCivil(out.year, 1, 1)) + 1;
    return true;
}

#define CW_PART_ACCESSOR(Name, field)                                                                        \
    int DateTime::Name() const                                                                               \
    {                                                                                                        \
        Parts p;                                                                                             \
        return Break(p) ? p.field : -1;                                                                      \
    }
CW_PART_ACCESSOR(GetYear, year)
CW_PART_ACCESSOR(GetMonth, month)
CW_PART_ACCESSOR(GetDay, day)
CW_PART_ACCESSOR(GetHour, hour)
CW_PART_ACCESSOR(GetMinute, minute)
CW_PART_ACCESSOR(GetSecond, second)
CW_PART_ACCESSOR(GetDayOfWeek, dayOfWeek)
CW_PART_ACCESSOR(GetDayOfYear, dayOfYear)
#undef CW_PART_ACCESSOR

double DateTime::ToLinear(double dt)
{
    if (dt >= 0.0)
        return dt;
    const double whole = std::ceil(dt); // -1.25 -> -1
    return whole - (dt - whole);        // -> -0.75
}

double DateTime::FromLinear(double linear)
{
    if (linear >= 0.0)
        return linear;
    // Floor, because a moment lies after its own midnight on the linear scale.
    const double whole = std::floor(linear); // -0.75 -> -1
    return whole + (whole - linear);         // -> -1.25
}

DateTime DateTime::operator+(const TimeSpan& span) const
{
    if (m_status != valid)
        return *this;
    // Adding half a day to -1.25 goes -0.75, -0.25, then -1.75: 18:00 on the same day. A plain sum
    // would land on the next day.
    DateTime result(FromLinear(ToLinear(m_dt) + span.GetTotalDays()));
    if (result.m_dt < kMinDate || result.m_dt > kMaxDate + 1.0)
        result.m_status = invalid;
    return result;
}

DateTime DateTime::operator-(const TimeSpan& span) const
{
    return *this + (-span);
}

TimeSpan DateTime::operator-(const DateTime& other) const
{
    return TimeSpan(ToLinear(m_dt) - ToLinear(other.m_dt));
}

// Two nulls are equal, an invalid value equals nothing, not even itself, and valid ones must match
// exactly, without a half-second tolerance.
bool DateTime::operator==(const DateTime& other) const
{
    if (m_status != other.m_status)
        return false;
    if (m_status == null)
        return true;
    if (m_status == invalid)
        return false;
    return m_dt == other.m_dt;
}

bool DateTime::operator<(const DateTime& other) const
{
    // Compared raw, -1.75 (18:00) would sort before -1.25 (06:00) of the same day. The status
    // plays no part.
    return ToLinear(m_dt) < ToLinear(other.m_dt);
}

DateTime DateTime::AtTime(int hour, int minute, int second) const
{
    // A null or invalid date gives an invalid result; an hour, minute or second out of range does
    // so through the constructor.
    Parts p;
    if (!Break(p)) {
        DateTime bad;
        bad.m_status = invalid;
        return bad;
    }
    return DateTime(p.year, p.month, p.day, hour, minute, second);
}

std::string DateTime::Format() const
{
    if (m_status == null)
        return "null";
    Parts p;
    if (!Break(p))
        return "invalid";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buf;
}

namespace {
long WholeUnitsBetween(const DateTime& from, const DateTime& to, double unitsPerDay)
{
    double days = (to - from).GetTotalDays();
    // Half a second outward keeps a minute stored as 59.9999 seconds from truncating to 0. The
    // result is signed: 90 seconds give 1 minute, -90 give -1.
    days += days >= 0.0 ? kHalfSecond : -kHalfSecond;
    return static_cast<long>(days * unitsPerDay);
}
} // namespace

long WholeMinutesBetween(const DateTime& from, const DateTime& to)
{
    return WholeUnitsBetween(from, to, 1440.0);
}

long WholeSecondsBetween(const DateTime& from, const DateTime& to)
{
    return WholeUnitsBetween(from, to, 86400.0);
}
