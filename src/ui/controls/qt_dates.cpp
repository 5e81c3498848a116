// SPDX-License-Identifier: GPL-3.0-or-later
// qt_dates.cpp - the one conversion between the program's date-times and Qt's dates.
#include "ui/controls/qt_dates.h"

QDate ToQDate(const DateTime& date)
{
    DateTime::Parts parts;
    if (!date.Break(parts))
        return {};
    return QDate(parts.year, parts.month, parts.day);
}

DateTime FromQDate(const QDate& date, int hour, int minute, int second)
{
    DateTime value;
    if (!date.isValid() ||
        value.SetDateTime(date.year(), date.month(), date.day(), hour, minute, second) != 0)
        value.SetStatus(DateTime::invalid);
    return value;
}
