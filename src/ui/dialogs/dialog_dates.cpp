// dialog_dates.cpp - conversions between alarm dates and Qt dates.
#include "ui/dialogs/dialog_dates.h"

#include <QLocale>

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

DateTime DayAt0001(const DateTime& date)
{
    return FromQDate(ToQDate(date), 0, 0, 1);
}

QString ShortDateFormat()
{
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString FullWeekdayName(const QDate& date)
{
    return date.isValid() ? QLocale::system().dayName(date.dayOfWeek(), QLocale::LongFormat) : QString();
}

QString FullMonthName(int month)
{
    return month >= 1 && month <= 12 ? QLocale::system().monthName(month, QLocale::LongFormat) : QString();
}
