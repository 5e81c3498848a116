// dialog_dates.h - alarm dates in the dialogs' date and time fields, and the locale's names.
#pragma once

#include "core/model/date_time.h"

#include <QDate>
#include <QString>

// The calendar date of a value; an invalid QDate when the value is not a valid date.
QDate ToQDate(const DateTime& date);
// The date at the given time of day; an invalid value for an invalid date.
DateTime FromQDate(const QDate& date, int hour = 0, int minute = 0, int second = 0);
// The same calendar day at 00:00:01, the time at which start and end dates are held.
DateTime DayAt0001(const DateTime& date);

// The locale's short date format with the year always in four digits, so that every year of
// the alarm range can be typed.
QString ShortDateFormat();
// Full weekday and month names of the user's locale; "" for an invalid date or month.
QString FullWeekdayName(const QDate& date);
QString FullMonthName(int month);
