// SPDX-License-Identifier: GPL-3.0-or-later
// qt_dates.h - the one conversion between the program's date-times and Qt's dates.
#pragma once

#include "core/model/date_time.h"

#include <QDate>

// The calendar date of a value, rounded to the second as the value's own fields are; an invalid
// QDate for an invalid or null value and for one outside the years 100 to 9999.
QDate ToQDate(const DateTime& date);
// The date at the given time of day; an invalid value (status invalid) for an invalid date, a
// year outside 100 to 9999 or a time of day out of range.
DateTime FromQDate(const QDate& date, int hour = 0, int minute = 0, int second = 0);
