// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the program's date-times and Qt's dates, at the edges every caller meets.
#include "ui/controls/qt_dates.h"

#include <gtest/gtest.h>

#include <limits>

// Runs tables of edge cases through ToQDate and FromQDate, the conversions between DateTime and
// QDate. Both report failure through the result: an invalid QDate one way, a DateTime with invalid
// status the other. The last loop joins the two by converting a failed value back.
TEST(QtDates, ToQDateGivesTheCalendarDayOrAnInvalidDate)
{
    // DateTime counts in days, so a second is 1/86400.
    const double oneSecond = 1.0 / 86400;
    // 0.4 seconds before midnight rounds to the next day, 1 March. The invalid and null rows carry
    // a usable number, 45000, so the status must win over it.
    const struct
    {
        const char* what;
        DateTime value;
        QDate expected;
    } cases[] = {
        {"a day with a time", DateTime(2024, 2, 29, 23, 59, 59), QDate(2024, 2, 29)},
        {"before 30 December 1899, with a time", DateTime(1899, 12, 29, 6, 0, 0), QDate(1899, 12, 29)},
        {"the first day", DateTime(100, 1, 1, 0, 0, 0), QDate(100, 1, 1)},
        {"the last day", DateTime(9999, 12, 31, 23, 59, 59), QDate(9999, 12, 31)},
        {"under half a second before midnight is the next day",
         DateTime(DateTime(2024, 3, 1, 0, 0, 0).m_dt - 0.4 * oneSecond), QDate(2024, 3, 1)},
        {"the midnight after the last day", DateTime(DateTime::kMaxDate + 1.0), QDate()},
        {"invalid", DateTime(45000.0, DateTime::invalid), QDate()},
        {"null", DateTime(45000.0, DateTime::null), QDate()},
        {"not a number", DateTime(std::numeric_limits<double>::quiet_NaN()), QDate()},
        {"out of range", DateTime(-700000.0), QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QDate date = ToQDate(c.value);
        EXPECT_EQ(date, c.expected);
        // Two invalid dates compare equal, so validity is checked separately to make the failure
        // plain.
        EXPECT_EQ(date.isValid(), c.expected.isValid());
    }
}

TEST(QtDates, FromQDateGivesTheDayAtTheTimeOrAnInvalidValue)
{
    // In -1.25 the whole part counts days back from 30 December 1899 and the fraction still runs
    // forward: day -1 at 6:00.
    const struct
    {
        const char* what;
        QDate date;
        int hour, minute, second;
        DateTime expected;
    } cases[] = {
        {"midnight", QDate(2007, 3, 9), 0, 0, 0, DateTime(2007, 3, 9, 0, 0, 0)},
        {"a time of day", QDate(2007, 3, 9), 1, 1, 1, DateTime(2007, 3, 9, 1, 1, 1)},
        {"before 30 December 1899", QDate(1899, 12, 29), 6, 0, 0, DateTime(-1.25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FromQDate(c.date, c.hour, c.minute, c.second), c.expected);
    }
    // The supported years are 100 to 9999, so each bound is tried one day outside. Hour 24 is
    // refused and not carried into the next day.
    const struct
    {
        const char* what;
        QDate date;
        int hour;
    } invalid[] = {
        {"no date", QDate(), 0},
        {"before the year 100", QDate(99, 12, 31), 0},
        {"after the year 9999", QDate(10000, 1, 1), 0},
        {"an hour out of range", QDate(2007, 3, 9), 24},
    };
    for (const auto& c : invalid) {
        SCOPED_TRACE(c.what);
        const DateTime value = FromQDate(c.date, c.hour);
        // The status must be invalid, which is distinct from null.
        EXPECT_EQ(value.GetStatus(), DateTime::invalid);
        EXPECT_FALSE(ToQDate(value).isValid());
    }
}
