// SPDX-License-Identifier: GPL-3.0-or-later
// OLE date: calendar break-down, the negative-day convention, arithmetic and comparison.
#include "core/model/clock.h"
#include "core/model/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

// Checks DateTime through its fields, its raw m_dt and its status, then the clocks that give one.
// Storage counts whole days from 30 December 1899, and the magnitude of the fraction is the time
// of day even on negative days. The last tests hold SystemClock::LocalTimeAt against
// std::localtime: ZoneScope changes the process-wide TZ, and the comparisons run on a fresh thread
// that is joined before the zone is put back.
struct DateCase
{
    double dt;
    int y, mo, d, h, mi, s, dow;
};

TEST(DateTime, BreaksDownDayCountsIncludingNegativeOnes)
{
    // dow runs from 1 for Sunday to 7 for Saturday. The last two rows are the lowest and highest
    // days accepted.
    const DateCase cases[] = {
        {0.0, 1899, 12, 30, 0, 0, 0, 7}, // the epoch, a Saturday
        {1.0, 1899, 12, 31, 0, 0, 0, 1},
        {2.5, 1900, 1, 1, 12, 0, 0, 2},
        {-1.25, 1899, 12, 29, 6, 0, 0, 6}, // magnitude of the fraction is the time
        {-1.75, 1899, 12, 29, 18, 0, 0, 6},
        {39150.0, 2007, 3, 9, 0, 0, 0, 6},
        {39145.0 + 1.0 / 86400, 2007, 3, 4, 0, 0, 1, 1},
        {36585.999999, 2000, 3, 1, 0, 0, 0, 4}, // rounds to the next day at midnight
        {-657434.0, 100, 1, 1, 0, 0, 0, 6},
        {2958465.0, 9999, 12, 31, 0, 0, 0, 6},
    };
    for (const auto& c : cases) {
        const DateTime t(c.dt);
        SCOPED_TRACE(c.dt);
        EXPECT_EQ(t.GetYear(), c.y);
        EXPECT_EQ(t.GetMonth(), c.mo);
        EXPECT_EQ(t.GetDay(), c.d);
        EXPECT_EQ(t.GetHour(), c.h);
        EXPECT_EQ(t.GetMinute(), c.mi);
        EXPECT_EQ(t.GetSecond(), c.s);
        EXPECT_EQ(t.GetDayOfWeek(), c.dow);
    }
}

TEST(DateTime, BuildsTheSameValuesFromFields)
{
    EXPECT_DOUBLE_EQ(DateTime(1899, 12, 29, 6, 0, 0).m_dt, -1.25);
    EXPECT_DOUBLE_EQ(DateTime(2007, 3, 9, 0, 0, 0).m_dt, 39150.0);
    EXPECT_DOUBLE_EQ(DateTime(1900, 1, 1, 12, 0, 0).m_dt, 2.5);
}

TEST(DateTime, OutOfRangeFieldsAndValuesAreInvalidAndGiveMinusOne)
{
    EXPECT_EQ(DateTime(2007, 2, 29, 0, 0, 0).GetStatus(), DateTime::invalid);
    EXPECT_EQ(DateTime(2008, 2, 29, 0, 0, 0).GetStatus(), DateTime::valid);
    EXPECT_EQ(DateTime(99, 12, 31, 0, 0, 0).GetStatus(), DateTime::invalid);
    EXPECT_EQ(DateTime(10000, 1, 1, 0, 0, 0).GetStatus(), DateTime::invalid);
    EXPECT_EQ(DateTime(2007, 1, 1, 24, 0, 0).GetStatus(), DateTime::invalid);
    const DateTime tooEarly(-657435.0);
    EXPECT_EQ(tooEarly.GetYear(), -1);
    DateTime null(0.0, DateTime::null);
    EXPECT_EQ(null.GetDay(), -1);
    EXPECT_EQ(null.GetDayOfWeek(), -1);
}

TEST(DateTime, ArithmeticIsContinuousAcrossTheEpoch)
{
    const DateTime t(0.25); // 30 Dec 1899 06:00
    // Plain subtraction on the stored number would give -0.75, which reads as 30 December 18:00.
    // The result has to be 29 December 06:00, stored as -1.25.
    const DateTime back = t - TimeSpan(1.0);
    EXPECT_DOUBLE_EQ(back.m_dt, -1.25);
    EXPECT_DOUBLE_EQ((back + TimeSpan(1.0)).m_dt, 0.25);
    // From 29 December 06:00 to midnight is 18 hours, 0.75 of a day, although the stored numbers
    // differ by 1.25.
    EXPECT_DOUBLE_EQ((DateTime(0.0) - DateTime(-1.25)).GetTotalDays(), 0.75);
    const DateTime d(2007, 2, 28, 23, 0, 0);
    EXPECT_EQ((d + TimeSpan(0, 2, 0, 0)).GetDay(), 1);
    EXPECT_EQ((DateTime(9999, 12, 31, 0, 0, 0) + TimeSpan(2.0)).GetStatus(), DateTime::invalid);
}

TEST(DateTime, ComparesByStatusAndValue)
{
    const DateTime a(2007, 3, 9, 10, 0, 0), b(2007, 3, 9, 10, 0, 0), c(2007, 3, 9, 10, 0, 1);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_LT(a, c);
    // -1.75 is 18:00 and -1.25 is 06:00 of the same day, so the smaller number is the later
    // moment.
    EXPECT_GT(DateTime(-1.75), DateTime(-1.25));
    DateTime n1(0.0, DateTime::null), n2(5.0, DateTime::null);
    DateTime i1(1.0, DateTime::invalid), i2(1.0, DateTime::invalid);
    // Two nulls are equal whatever values they carry, while two invalid dates differ even with the
    // same value.
    EXPECT_EQ(n1, n2);
    EXPECT_NE(i1, i2);
    EXPECT_NE(a, DateTime(a.m_dt, DateTime::invalid));
}

TEST(DateTime, WholeMinutesAndSecondsRoundByHalfASecond)
{
    const DateTime t(2007, 3, 9, 10, 0, 0);
    // 5:59 must not round up to 6, and a full 6 minutes must not drop to 5 when the floating-point
    // difference comes out a hair short.
    EXPECT_EQ(WholeMinutesBetween(t, t + TimeSpan(0, 0, 5, 59)), 5);
    EXPECT_EQ(WholeMinutesBetween(t, t + TimeSpan(0, 0, 6, 0)), 6);
    EXPECT_EQ(WholeMinutesBetween(t, t - TimeSpan(0, 0, 6, 0)), -6);
    EXPECT_EQ(WholeSecondsBetween(t, t + TimeSpan(0, 1, 0, 0)), 3600);
}

TEST(DateTime, FixedClockSaysWhatItIsToldAndAdvancesAcrossAMinute)
{
    FixedClock fake(DateTime(2007, 3, 9, 8, 9, 59));
    EXPECT_EQ(fake.Now(), DateTime(2007, 3, 9, 8, 9, 59));
    fake.Advance(1);
    EXPECT_EQ(fake.Now().GetMinute(), 10);
}

namespace {
DateTime LibraryLocalTime(std::time_t t)
{
    // localtime returns a pointer to shared storage, so the fields are copied at once. Years count
    // from 1900 and months from 0; a leap second can give 60, which is capped at 59.
    const std::tm local = *std::localtime(&t);
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec);
}

// Sets the time zone of the process for a scope, and puts the one before back.
class ZoneScope
{
public:
    explicit ZoneScope(const char* zone)
    {
        // Copied into a string because setenv may invalidate what getenv returned. An unset TZ
        // leaves m_was empty, and the destructor then removes the variable.
        if (const char* was = std::getenv("TZ"))
            m_was = was;
        Set(zone);
    }
    ~ZoneScope() { m_was ? Set(m_was->c_str()) : (void)unsetenv("TZ"); }
    static void Set(const char* zone) { setenv("TZ", zone, 1); }

private:
    std::optional<std::string> m_was;
};
} // namespace

// The machine's local time, second by second, is the C library's, in zones of half and
// three-quarter hours and across the start of daylight saving time; each run on a thread of its
// own, whose moments are its own.
TEST(SystemClock, GivesTheLocalTimeOfEverySecondInAnyZone)
{
    const std::time_t centralEuropeSummer = 1711846800; // 2024-03-31 01:00 UTC
    const std::time_t newfoundlandSummer = 1710048600;  // 2024-03-10 05:30 UTC
    // In these POSIX zone strings the sign is reversed: IST-5:30 is five and a half hours ahead of
    // UTC.
    for (const char* zone :
         {"UTC0", "IST-5:30", "CHAST-12:45", "NST3:30NDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        SCOPED_TRACE(zone);
        const ZoneScope scope(zone);
        std::thread([&] {
            // Both changes fall on a whole minute, so 150 seconds either side cross five minute
            // starts, the change itself among them.
            for (const std::time_t change : {centralEuropeSummer, newfoundlandSummer})
                for (std::time_t t = change - 150; t < change + 150; ++t)
                    ASSERT_EQ(SystemClock::LocalTimeAt(t), LibraryLocalTime(t)) << t;
        }).join();
    }
}

// A change of the machine's time zone shows from the next minute on.
TEST(SystemClock, FollowsAChangeOfTheZoneFromTheNextMinute)
{
    // Rounded down to a minute start: 1736000000 leaves 20 when divided by 60, giving 1735999980.
    // The offsets below then fall inside that minute or in the next one.
    const std::time_t minute = 1736000000 - 1736000000 % 60;
    const ZoneScope scope("UTC0");
    std::thread([&] {
        const DateTime before = LibraryLocalTime(minute + 20);
        EXPECT_EQ(SystemClock::LocalTimeAt(minute + 10), LibraryLocalTime(minute + 10));
        ZoneScope::Set("IST-5:30");
        EXPECT_EQ(SystemClock::LocalTimeAt(minute + 20), before);
        EXPECT_EQ(SystemClock::LocalTimeAt(minute + 60), LibraryLocalTime(minute + 60));
        EXPECT_EQ(SystemClock::LocalTimeAt(minute + 61), LibraryLocalTime(minute + 61));
    }).join();
}
