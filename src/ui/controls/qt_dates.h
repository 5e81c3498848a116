// qt_dates.h - conversions between the program's dates and Qt's.
#pragma once

#include "core/model/date_time.h"

#include <QDate>
#include <QTime>

inline QDate ToQDate(const DateTime& date)
{
    return date.IsValid() ? QDate(date.GetYear(), date.GetMonth(), date.GetDay()) : QDate();
}

inline DateTime ToSerialDate(const QDate& date, const QTime& time = QTime(0, 0))
{
    if (!date.isValid())
        return DateTime(0.0, DateTime::invalid);
    return DateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}
