// recurrence.cpp - whether a periodical alarm occurs on a date, and event counts and end dates.
#include "model/recurrence.h"

#include "model/msg.h"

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

Ymd DateOf(const COleDateTime& t)
{
    COleDateTime::Parts p;
    if (!t.Break(p))
        return {};
    return {p.year, p.month, p.day};
}

// The date as a day number that orders dates; a date that is not valid (year, month and day
// -1) comes before all valid ones.
long DayKey(const COleDateTime& t)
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
} // namespace

CCalendarDay::CCalendarDay(const COleDateTime& date)
{
    valid = date.Break(parts);
    if (!valid) {
        at0001.SetStatus(COleDateTime::invalid);
        return;
    }
    lastDay = DaysInMonth(parts.year, parts.month);
    date.GetDayNumber(dayNumber);
    at0001 = COleDateTime(parts.year, parts.month, parts.day, 0, 0, 1);
}

long WholeDaysBetween(const COleDateTime& a, const COleDateTime& b)
{
    const long long seconds = std::llround((b - a).GetTotalDays() * 86400.0);
    return static_cast<long>(seconds / 86400);
}

bool EarlierByDate(const COleDateTime& a, const COleDateTime& b)
{
    return DayKey(a) < DayKey(b);
}

int MonthsBetween(const COleDateTime& a, const COleDateTime& b)
{
    return Months(DateOf(a), DateOf(b));
}

bool CMsg::OccursOn(const COleDateTime& date) const
{
    return OccursOn(CCalendarDay(date));
}

bool CMsg::OccursOn(const CCalendarDay& day) const
{
    const uint32_t kind = nPeriodFlags & PeriodFlag::KindMask;
    if (!day.valid || kind == 0)
        return false;
    if (day.dayNumber < DayKey(dtStart))
        return false;
    if (nEndType != EndNever && DayKey(dtEnd) < day.dayNumber)
        return false;

    const long interval = AtLeastOne(nInterval);
    if (kind & PeriodFlag::Daily)
        return WholeDaysBetween(dtStart, day.at0001) % interval == 0;
    if (kind & PeriodFlag::Weekly) {
        if (!(nPeriodFlags & (PeriodFlag::Sunday << (day.parts.dayOfWeek - 1))))
            return false;
        return ((WholeDaysBetween(dtStart, day.at0001) + 1) / 7) % interval == 0;
    }
    if (kind & PeriodFlag::Monthly) {
        // A damaged file may hold any month-day: counted wide, it simply matches no day.
        const long long wanted = (nPeriodFlags & PeriodFlag::FromMonthEnd)
                                     ? static_cast<long long>(day.lastDay) - nMonthDay + 1
                                     : nMonthDay;
        if (day.parts.day != wanted)
            return false;
        return Months(DateOf(dtStart), {day.parts.year, day.parts.month, day.parts.day}) % interval == 0;
    }
    const Ymd yearly = DateOf(dtDate);
    return day.parts.day == yearly.day && day.parts.month == yearly.month;
}

long CountEvents(int kind, const COleDateTime& start, int interval, const COleDateTime& end)
{
    const long every = AtLeastOne(interval);
    switch (kind) {
    case PeriodDaily:
        return WholeDaysBetween(start, end) / every + 1;
    case PeriodWeekly:
        return ((WholeDaysBetween(start, end) + 1) / 7 - 1) / every + 1;
    case PeriodMonthly:
        return MonthsBetween(start, end) / every + 1;
    default:
        return 1;
    }
}

COleDateTime EndAfterEvents(int kind, const COleDateTime& start, int interval, long count)
{
    COleDateTime::Parts s;
    if ((kind != PeriodDaily && kind != PeriodWeekly && kind != PeriodMonthly) || !start.Break(s))
        return start;
    const long every = AtLeastOne(interval);
    const COleDateTime lastDate(kLastYear, 12, 31, s.hour, s.minute, s.second);
    const long fits = AtLeastOne(CountEvents(kind, start, interval, lastDate));
    const long steps = every * (std::min(AtLeastOne(count), fits) - 1);

    switch (kind) {
    case PeriodDaily:
        return start + COleDateTimeSpan(static_cast<double>(steps));
    case PeriodWeekly:
        return start + COleDateTimeSpan(static_cast<double>(steps * 7 + 6));
    default: {
        const long month = s.year * 12L + (s.month - 1) + steps;
        const int year = static_cast<int>(month / 12);
        const int monthOfYear = static_cast<int>(month % 12) + 1;
        return COleDateTime(year, monthOfYear, DaysInMonth(year, monthOfYear), s.hour, s.minute, s.second);
    }
    }
}
