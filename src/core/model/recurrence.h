// recurrence.h - event counts and end dates of periodical alarms (CMsg::OccursOn is the test).
#pragma once

#include "model/ole_date_time.h"

// The period index of the recurrence page: 0 once, 1 daily, 2 weekly, 3 monthly, 4 yearly.
enum PeriodKind { PeriodOnce = 0, PeriodDaily = 1, PeriodWeekly = 2, PeriodMonthly = 3, PeriodYearly = 4 };

// Whole days from a to b: the span to the nearest second, truncated toward zero.
long WholeDaysBetween(const COleDateTime& a, const COleDateTime& b);
// a lies before b by calendar date (time of day ignored).
bool EarlierByDate(const COleDateTime& a, const COleDateTime& b);
// 12 * (year b - year a) + (month b - month a).
int MonthsBetween(const COleDateTime& a, const COleDateTime& b);

// The number of events from start to end.
long CountEvents(int kind, const COleDateTime& start, int interval, const COleDateTime& end);
// The end date after count events.
COleDateTime EndAfterEvents(int kind, const COleDateTime& start, int interval, long count);
