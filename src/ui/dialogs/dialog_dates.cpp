// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_dates.cpp - alarm dates in the dialogs' fields, and the locale's names.
#include "ui/dialogs/dialog_dates.h"

#include <QLocale>

// Turns alarm dates into the form the dialogs hold and show, taking names and formats from the
// system locale.
DateTime DayAt0001(const DateTime& date)
{
    return FromQDate(ToQDate(date), 0, 0, 1);
}

QString ShortDateFormat()
{
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // dd.MM.yy becomes dd.MM.yyyy. A format that already has yyyy must be skipped, as replacing
    // both its pairs would give eight letters.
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
