// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_dates.h - alarm dates in the dialogs' date and time fields, and the locale's names.
#pragma once

#include "ui/controls/qt_dates.h"

#include <QString>

// The same calendar day at 00:00:01, the time at which start and end dates are held.
DateTime DayAt0001(const DateTime& date);

// The locale's short date format with the year always in four digits, so that every year of
// the alarm range can be typed.
QString ShortDateFormat();
// Full weekday and month names of the user's locale; "" for an invalid date or month.
QString FullWeekdayName(const QDate& date);
QString FullMonthName(int month);
