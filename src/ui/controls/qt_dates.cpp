// qt_dates.cpp - the one conversion between the program's date-times and Qt's dates.
#include "ui/controls/qt_dates.h"

QDate ToQDate(const COleDateTime& date)
{
    COleDateTime::Parts parts;
    if (!date.Break(parts))
        return {};
    return QDate(parts.year, parts.month, parts.day);
}

COleDateTime FromQDate(const QDate& date, int hour, int minute, int second)
{
    COleDateTime value;
    if (!date.isValid() ||
        value.SetDateTime(date.year(), date.month(), date.day(), hour, minute, second) != 0)
        value.SetStatus(COleDateTime::invalid);
    return value;
}
