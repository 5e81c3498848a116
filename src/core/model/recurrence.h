// SPDX-License-Identifier: GPL-3.0-or-later
// recurrence.h - calendar terms of the recurrence rules, event counts and end dates of
// periodical alarms (Alarm::OccursOn is the test itself).
#pragma once

#include "core/model/date_time.h"

// The period index of the recurrence page: 0 once, 1 daily, 2 weekly, 3 monthly, 4 yearly.
enum PeriodKind { PeriodOnce = 0, PeriodDaily = 1, PeriodWeekly = 2, PeriodMonthly = 3, PeriodYearly = 4 };

// A calendar date broken down once, so that many alarms can be tested against it cheaply.
struct CalendarDay
{
    explicit CalendarDay(const DateTime& date);

    bool valid = false;
    DateTime::Parts parts{}; // year, month, day and day of week of the date
    int lastDay = 0;         // days of its month
    long dayNumber = 0;      // DateTime::GetDayNumber of the date
    DateTime at0001;         // the date at 00:00:01
};

// Whole days from a to b: the span to the nearest second, truncated toward zero.
long WholeDaysBetween(const DateTime& a, const DateTime& b);
// a lies before b by calendar date (time of day ignored). An invalid date counts as year,
// month and day -1, so it lies before every valid one.
bool EarlierByDate(const DateTime& a, const DateTime& b);
// A number per calendar date that orders dates as EarlierByDate does: worked out once per date
// when many dates are sorted.
long DateOrder(const DateTime& date);
// 12 * (year b - year a) + (month b - month a).
int MonthsBetween(const DateTime& a, const DateTime& b);

// The day on which a monthly alarm rings: monthDay counted from the first day of the month,
// or backwards from its last day (1 = the last day) with the month-end bit.
struct MonthDayRule
{
    int day = 1;
    bool fromMonthEnd = false;
};

// The number of events from start to end, both days included; 0 when the end lies before the
// start. Daily and weekly by the days between them; monthly the months in which the alarm
// rings (a month too short for the day has no event), on or after the start and on or before
// the end; 1 for any other kind.
long CountEvents(int kind, const DateTime& start, int interval, const DateTime& end,
                 const MonthDayRule& monthDay = {});
// The end date after count events: daily the day of the last event, weekly the Saturday of the
// last occurring week (for a start on a Sunday), monthly the last day of the month of the last
// ring; start itself for any other kind. The two are inverse: CountEvents of
// EndAfterEvents(count) is count. A count whose end would lie after 31 December 9999 is cut to
// the events that fit, so the end date is always a valid one. Intervals and counts below 1
// count as 1.
DateTime EndAfterEvents(int kind, const DateTime& start, int interval, long count,
                        const MonthDayRule& monthDay = {});
