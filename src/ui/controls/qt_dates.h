// qt_dates.h - conversions between the program's dates and Qt's.
#pragma once

#include "model/ole_date_time.h"

#include <QDate>
#include <QTime>

inline QDate ToQDate(const COleDateTime& date)
{
    return date.IsValid() ? QDate(date.GetYear(), date.GetMonth(), date.GetDay()) : QDate();
}

inline COleDateTime ToOleDate(const QDate& date, const QTime& time = QTime(0, 0))
{
    if (!date.isValid())
        return COleDateTime(0.0, COleDateTime::invalid);
    return COleDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}
