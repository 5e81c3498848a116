// SPDX-License-Identifier: GPL-3.0-or-later
// recurrence.cpp - whether a periodical alarm occurs on a date, and event counts and end dates.
#include "core/model/recurrence.h"

#include "core/model/alarm.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
constexpr int kLastYear = 9999;

// A calendar date; -1 everywhere for a date that is not valid, as the accessors give.
struct Ymd
{
    int year = -1, month = -1, day = -1;
};

Ymd DateOf(const DateTime& t)
{
    DateTime::Parts p;
    if (!t.Break(p))
        return {};
    return {p.year, p.month, p.day};
}

// The date as a day number that orders dates; a date that is not valid (year, month and day
// -1) comes before all valid ones.
long DayKey(const DateTime& t)
{
    long days = 0;
    return t.GetDayNumber(days) ? days : LONG_MIN;
}

int Months(const Ymd& a, const Ymd& b)
{
    return 12 * (b.year - a.year) + (b.month - a.month);
}

long AtLeastOne(long value)
{
    return value < 1 ? 1 : value;
}

// The day of a month of `last` days on which the rule rings; 0 when the month is too short.
int RingDay(const MonthDayRule& rule, int last)
{
    const long long day = rule.fromMonthEnd ? static_cast<long long>(last) - rule.day + 1 : rule.day;
    return day >= 1 && day <= last ? static_cast<int>(day) : 0;
}

// Walks the ringing months of a monthly rule from the start, every `every` months, until
// `visit` returns false or the calendar ends; each ringing month is given as the month count
// (year * 12 + month - 1) and the day. The first month rings only on or after the start day.
template <class Visit> void ForEachRing(const Ymd& start, long every, const MonthDayRule& rule, Visit visit)
{
    constexpr long kLastMonth = kLastYear * 12L + 11;
    const long first = start.year * 12L + (start.month - 1);
    for (long month = first; month <= kLastMonth; month += every) {
        const int year = static_cast<int>(month / 12);
        const int day = RingDay(rule, DaysInMonth(year, static_cast<int>(month % 12) + 1));
        if (day == 0 || (month == first && day < start.day))
            continue;
        if (!visit(month, day))
            return;
    }
}

long CountMonthlyRings(const DateTime& start, long every, const DateTime& end, const MonthDayRule& rule)
{
    const Ymd s = DateOf(start);
    const Ymd e = DateOf(end);
    if (s.year < 0 || e.year < 0)
        return 0;
    const long endMonth = e.year * 12L + (e.month - 1);
    long count = 0;
    ForEachRing(s, every, rule, [&](long month, int day) {
        if (month > endMonth || (month == endMonth && day > e.day))
            return false;
        ++count;
        return true;
    });
    return count;
}

DateTime MonthlyEnd(const DateTime::Parts& s, long every, long count, const MonthDayRule& rule)
{
    long last = s.year * 12L + (s.month - 1); // the start month when the rule never rings
    long found = 0;
    ForEachRing({s.year, s.month, s.day}, every, rule, [&](long month, int) {
        last = month;
        return ++found < count;
    });
    const int year = static_cast<int>(last / 12);
    const int month = static_cast<int>(last % 12) + 1;
    return DateTime(year, month, DaysInMonth(year, month), s.hour, s.minute, s.second);
}
} // namespace

CalendarDay::CalendarDay(const DateTime& date)
{
    valid = date.Break(parts);
    if (!valid) {
        at0001.SetStatus(DateTime::invalid);
        return;
    }
    lastDay = DaysInMonth(parts.year, parts.month);
    date.GetDayNumber(dayNumber);
    at0001 = DateTime(parts.year, parts.month, parts.day, 0, 0, 1);
}

long WholeDaysBetween(const DateTime& a, const DateTime& b)
{
    const long long seconds = std::llround((b - a).GetTotalDays() * 86400.0);
    return static_cast<long>(seconds / 86400);
}

bool EarlierByDate(const DateTime& a, const DateTime& b)
{
    return DayKey(a) < DayKey(b);
}

long DateOrder(const DateTime& date)
{
    return DayKey(date);
}

int MonthsBetween(const DateTime& a, const DateTime& b)
{
    return Months(DateOf(a), DateOf(b));
}

bool Alarm::OccursOn(const DateTime& date) const
{
    return OccursOn(CalendarDay(date));
}

bool Alarm::OccursOn(const CalendarDay& day) const
{
    const uint32_t kind = periodFlags & PeriodFlag::KindMask;
    if (!day.valid || kind == 0)
        return false;
    if (day.dayNumber < DayKey(start))
        return false;
    if (endType != EndNever && DayKey(end) < day.dayNumber)
        return false;

    const long every = AtLeastOne(interval);
    if (kind & PeriodFlag::Daily)
        return WholeDaysBetween(start, day.at0001) % every == 0;
    if (kind & PeriodFlag::Weekly) {
        if (!(periodFlags & (PeriodFlag::Sunday << (day.parts.dayOfWeek - 1))))
            return false;
        return ((WholeDaysBetween(start, day.at0001) + 1) / 7) % every == 0;
    }
    if (kind & PeriodFlag::Monthly) {
        // A damaged file may hold any month-day: counted wide, it simply matches no day.
        const long long wanted = (periodFlags & PeriodFlag::FromMonthEnd)
                                     ? static_cast<long long>(day.lastDay) - monthDay + 1
                                     : monthDay;
        if (day.parts.day != wanted)
            return false;
        return Months(DateOf(start), {day.parts.year, day.parts.month, day.parts.day}) % every == 0;
    }
    const Ymd yearly = DateOf(date);
    return day.parts.day == yearly.day && day.parts.month == yearly.month;
}

long CountEvents(int kind, const DateTime& start, int interval, const DateTime& end,
                 const MonthDayRule& monthDay)
{
    const long every = AtLeastOne(interval);
    if ((kind == PeriodDaily || kind == PeriodWeekly || kind == PeriodMonthly) && EarlierByDate(end, start))
        return 0;
    switch (kind) {
    case PeriodDaily:
        return WholeDaysBetween(start, end) / every + 1;
    case PeriodWeekly:
        return std::max(0L, ((WholeDaysBetween(start, end) + 1) / 7 - 1) / every + 1);
    case PeriodMonthly:
        return CountMonthlyRings(start, every, end, monthDay);
    default:
        return 1;
    }
}

DateTime EndAfterEvents(int kind, const DateTime& start, int interval, long count,
                        const MonthDayRule& monthDay)
{
    DateTime::Parts s;
    if ((kind != PeriodDaily && kind != PeriodWeekly && kind != PeriodMonthly) || !start.Break(s))
        return start;
    const long every = AtLeastOne(interval);
    if (kind == PeriodMonthly)
        return MonthlyEnd(s, every, AtLeastOne(count), monthDay);
    const DateTime lastDate(kLastYear, 12, 31, s.hour, s.minute, s.second);
    const long fits = AtLeastOne(CountEvents(kind, start, interval, lastDate));
    const long steps = every * (std::min(AtLeastOne(count), fits) - 1);
    if (kind == PeriodDaily)
        return start + TimeSpan(static_cast<double>(steps));
    return start + TimeSpan(static_cast<double>(steps * 7 + 6));
}
