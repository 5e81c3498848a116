// SPDX-License-Identifier: GPL-3.0-or-later
// Recurrence rules: occurrence on dates, calendar terms, event counts and end dates.
#include "core/model/alarm.h"
#include "core/model/recurrence.h"

#include <gtest/gtest.h>

namespace {

// The tests run recurrence rules through Alarm::OccursOn and check the helpers that turn an event
// count into an end date and back. Rule and MakeAlarm build an alarm from a few fields, and tables
// of cases then state on which days it rings. EndAfterEvents and CountEvents are tested against
// fixed dates, then against each other over many intervals and counts. The last test joins both
// halves: it gives an alarm a computed end date and counts the days on which it rings. Dates built
// here stand one second past midnight.
DateTime On(int year, int month, int day)
{
    return DateTime(year, month, day, 0, 0, 1);
}

// The weekday bits run upwards from Sunday, so Monday is one shift away and Saturday six.
constexpr uint32_t kMonday = PeriodFlag::Sunday << 1;
constexpr uint32_t kSaturday = PeriodFlag::Sunday << 6;
constexpr uint32_t kEveryWeekday = PeriodFlag::WeekdayMask;

// The tables fill this by position, so the order of the fields matters: a case lists values up to
// the last one it needs and the defaults supply the rest.
struct Rule
{
    uint32_t flags;
    DateTime start;
    int interval = 1;
    int monthDay = 1;
    int endType = EndNever;
    DateTime end = On(2099, 1, 1);
    DateTime date = On(2000, 1, 1);
};

// Copies the recurrence fields and nothing else; whatever the constructor sets besides them stays
// the same for every case.
Alarm MakeAlarm(const Rule& r)
{
    Alarm alarm(9, 0);
    alarm.periodFlags = r.flags;
    alarm.start = r.start;
    alarm.interval = r.interval;
    alarm.monthDay = r.monthDay;
    alarm.endType = r.endType;
    alarm.end = r.end;
    alarm.date = r.date;
    return alarm;
}

TEST(OccursOn, FollowsTheRuleOfTheFirstKindBit)
{
    struct Case
    {
        const char* what;
        Rule rule;
        DateTime day;
        bool occurs;
    };
    const Rule daily3{PeriodFlag::Daily, On(2007, 3, 1), 3};
    // The next three rules share one end date, 10 March, and differ in the end type, so 11 March
    // shows which types respect the date.
    const Rule endsOn10{PeriodFlag::Daily, On(2007, 3, 1), 1, 1, EndOnDate, On(2007, 3, 10)};
    const Rule endsAfterEvents{PeriodFlag::Daily, On(2007, 3, 1), 1, 1, EndAfterEventsType, On(2007, 3, 10)};
    const Rule neverEnds{PeriodFlag::Daily, On(2007, 3, 1), 1, 1, EndNever, On(2007, 3, 10)};
    // The start is a Sunday, and the Saturdays expected to ring lie 13 and 27 days after it (17
    // and 31 March), not 6 or 20. An interval of two therefore does not ring in the days directly
    // after the start.
    const Rule fortnightlySaturday{PeriodFlag::Weekly | kSaturday, On(2007, 3, 4), 2}; // a Sunday
    const Rule day31{PeriodFlag::Monthly, On(2007, 1, 1), 1, 31};
    // With FromMonthEnd the day number counts backwards from 1, so 1 is the last day of any month,
    // whether that is the 28th, 29th or 30th, and 2 is the day before it.
    const Rule lastDay{PeriodFlag::Monthly | PeriodFlag::FromMonthEnd, On(2007, 1, 1), 1, 1};
    const Rule secondToLast{PeriodFlag::Monthly | PeriodFlag::FromMonthEnd, On(2007, 1, 1), 1, 2};
    // Starting in January with an interval of 3, the months that ring are 3, 6, 9 and 12 months
    // on: April, July, October and the next January.
    const Rule quarterly5{PeriodFlag::Monthly, On(2007, 1, 5), 3, 5};
    // The month and day come from the last field, 14 July 2006, while the start of 1 March 2007
    // still bars earlier years. The interval of 5 has no effect: 2007 and 2008 both ring.
    const Rule july14{PeriodFlag::Yearly, On(2007, 3, 1), 5, 1, EndNever, On(2007, 3, 10), On(2006, 7, 14)};
    // In a year without 29 February the alarm is silent; it does not move to a neighbouring day.
    const Rule leapDay{PeriodFlag::Yearly, On(2007, 1, 1), 1, 1, EndNever, On(2099, 1, 1), On(2008, 2, 29)};
    // Two kind bits are set and the first one decides. 6 March 2007 is a Tuesday, so it can ring
    // through the daily rule but not through the weekly Monday.
    const Rule dailyAndWeekly{PeriodFlag::Daily | PeriodFlag::Weekly | kMonday, On(2007, 3, 1)};
    // 1 April 2007 is the first of a month but a Sunday: the monthly rule would ring, the weekly
    // Monday rule does not, and weekly is expected to win.
    const Rule weeklyAndMonthly{PeriodFlag::Weekly | PeriodFlag::Monthly | kMonday, On(2007, 3, 1), 1, 1};
    const Rule noInterval{PeriodFlag::Daily, On(2007, 3, 1), 0};
    // Days are counted as elapsed time, not as calendar dates. From 18:00 on 1 March to the start
    // of 3 March is about 1.25 days, which truncates to 1 and misses the interval of 2; 4 March
    // gives 2.25, truncates to 2 and rings.
    const Rule lateStart{PeriodFlag::Daily, DateTime(2007, 3, 1, 18, 0, 0), 2};
    // No kind bit is set, so OccursOn must answer false even on the start date itself.
    const Rule targetDate{0, On(2007, 3, 1)};

    const Case cases[] = {
        {"daily/3 on its start", daily3, On(2007, 3, 1), true},
        {"daily/3 a day later", daily3, On(2007, 3, 2), false},
        {"daily/3 three days later", daily3, On(2007, 3, 4), true},
        {"daily/3 six days later", daily3, On(2007, 3, 7), true},
        {"daily/3 before its start", daily3, On(2007, 2, 28), false},
        {"time of day of the date is ignored", daily3, DateTime(2007, 3, 4, 23, 59, 59), true},
        {"ends on date: the end day", endsOn10, On(2007, 3, 10), true},
        {"ends on date: the day after", endsOn10, On(2007, 3, 11), false},
        {"ends after events: as on date", endsAfterEvents, On(2007, 3, 11), false},
        {"never ends: end date ignored", neverEnds, On(2007, 3, 11), true},
        {"fortnightly Saturday of the first week", fortnightlySaturday, On(2007, 3, 10), false},
        {"fortnightly Saturday 17 March", fortnightlySaturday, On(2007, 3, 17), true},
        {"fortnightly Saturday 24 March", fortnightlySaturday, On(2007, 3, 24), false},
        {"fortnightly Saturday 31 March", fortnightlySaturday, On(2007, 3, 31), true},
        {"fortnightly Saturday, a Sunday", fortnightlySaturday, On(2007, 3, 18), false},
        {"day 31 in January", day31, On(2007, 1, 31), true},
        {"day 31 not moved to 30 April", day31, On(2007, 4, 30), false},
        {"day 31 not moved to 1 May", day31, On(2007, 5, 1), false},
        {"last day of April", lastDay, On(2007, 4, 30), true},
        {"last day of February 2007", lastDay, On(2007, 2, 28), true},
        {"28 February in a leap year", lastDay, On(2008, 2, 28), false},
        {"last day of February 2008", lastDay, On(2008, 2, 29), true},
        {"second to last of January", secondToLast, On(2007, 1, 30), true},
        {"second to last, not the last", secondToLast, On(2007, 1, 31), false},
        {"quarterly: April", quarterly5, On(2007, 4, 5), true},
        {"quarterly: July", quarterly5, On(2007, 7, 5), true},
        {"quarterly: October", quarterly5, On(2007, 10, 5), true},
        {"quarterly: next January", quarterly5, On(2008, 1, 5), true},
        {"quarterly: February", quarterly5, On(2007, 2, 5), false},
        {"quarterly: March", quarterly5, On(2007, 3, 5), false},
        {"quarterly: another day of April", quarterly5, On(2007, 4, 6), false},
        {"yearly 14 July, first year", july14, On(2007, 7, 14), true},
        {"yearly 14 July, interval ignored", july14, On(2008, 7, 14), true},
        {"yearly 14 July, end ignored when never", july14, On(2031, 7, 14), true},
        {"yearly 14 July before its start", july14, On(2006, 7, 14), false},
        {"yearly 14 July, 15 July", july14, On(2007, 7, 15), false},
        {"yearly 14 July, 14 June", july14, On(2007, 6, 14), false},
        {"29 February in a leap year", leapDay, On(2012, 2, 29), true},
        {"29 February: 28 February otherwise", leapDay, On(2011, 2, 28), false},
        {"29 February: 1 March otherwise", leapDay, On(2011, 3, 1), false},
        {"daily bit wins over weekly", dailyAndWeekly, On(2007, 3, 6), true},
        {"weekly bit wins over monthly", weeklyAndMonthly, On(2007, 4, 1), false},
        {"interval 0 counts as 1", noInterval, On(2007, 3, 2), true},
        {"start later in the day: whole days truncate", lateStart, On(2007, 3, 3), false},
        {"start later in the day: next even day", lateStart, On(2007, 3, 4), true},
        {"target-date alarm", targetDate, On(2007, 3, 1), false},
        {"invalid date", daily3, DateTime(1.0, DateTime::invalid), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Alarm alarm = MakeAlarm(c.rule);
        EXPECT_EQ(alarm.OccursOn(c.day), c.occurs);
        // The answer must stay the same once the day has gone through CalendarDay, whatever time
        // of day the case carries.
        EXPECT_EQ(alarm.OccursOn(CalendarDay(c.day)), c.occurs);
    }
}

TEST(OccursOn, WeeklyAlarmRingsOnItsWeekdaysOnly)
{
    struct Case
    {
        uint32_t weekdays;
        int interval;
        // With an interval of 1 a single weekday comes up twice in 14 days, with an interval of 2
        // once. The full weekday mask gives 14, so it covers Saturday and Sunday too, and an empty
        // mask never rings.
        int daysPerFortnight; // occurrences in each 14 days from the start
    };
    const Case cases[] = {{kMonday, 1, 2}, {kMonday, 2, 1}, {kEveryWeekday, 1, 14}, {0, 1, 0}};
    for (const auto& c : cases) {
        const Alarm alarm = MakeAlarm({PeriodFlag::Weekly | c.weekdays, On(2007, 3, 4), c.interval});
        // Ten fortnights in a row must give the same count, which would reveal a pattern that
        // drifts away from the start date.
        for (int fortnight = 0; fortnight < 10; ++fortnight) {
            int count = 0;
            for (int i = 0; i < 14; ++i) {
                const DateTime day = On(2007, 3, 4) + TimeSpan(fortnight * 14.0 + i);
                const bool occurs = alarm.OccursOn(day);
                count += occurs;
                if (occurs) {
                    // GetDayOfWeek numbers Sunday as 1, hence the minus one: a Monday is 2 and
                    // tests the bit Sunday << 1.
                    EXPECT_TRUE(c.weekdays & (PeriodFlag::Sunday << (day.GetDayOfWeek() - 1)))
                        << day.Format();
                }
            }
            EXPECT_EQ(count, c.daysPerFortnight) << c.weekdays << " fortnight " << fortnight;
        }
    }
}

TEST(CalendarTerms, DaysMonthsAndDateOrder)
{
    EXPECT_EQ(WholeDaysBetween(On(2007, 3, 1), On(2007, 3, 9)), 8);
    EXPECT_EQ(WholeDaysBetween(On(2007, 3, 9), On(2007, 3, 1)), -8);
    // Only completed periods of 24 hours count, so a change of date is not enough: noon to just
    // after midnight is 0 days, and so is the next case, one second short of a full day.
    EXPECT_EQ(WholeDaysBetween(DateTime(2007, 3, 1, 12, 0, 0), On(2007, 3, 2)), 0);
    EXPECT_EQ(WholeDaysBetween(DateTime(2007, 3, 1, 0, 0, 1), DateTime(2007, 3, 2, 0, 0, 0)), 0);
    EXPECT_EQ(WholeDaysBetween(DateTime(1899, 12, 29, 6, 0, 0), DateTime(1899, 12, 31, 6, 0, 0)), 2);

    // Only year and month enter the result, not the day: one year is 12 months, February minus
    // November is -9, which makes 3, although 1 February is barely two months after 30 November.
    EXPECT_EQ(MonthsBetween(On(2007, 11, 30), On(2008, 2, 1)), 3);
    EXPECT_EQ(MonthsBetween(On(2008, 2, 1), On(2007, 11, 30)), -3);

    // The time of day plays no part: one hour apart across midnight is earlier, while two times on
    // the same date are not, in either order.
    EXPECT_TRUE(EarlierByDate(DateTime(2007, 3, 1, 23, 0, 0), DateTime(2007, 3, 2, 0, 0, 0)));
    EXPECT_FALSE(EarlierByDate(DateTime(2007, 3, 1, 23, 0, 0), DateTime(2007, 3, 1, 1, 0, 0)));
    // The year has to be compared before the month and the month before the day, since here the
    // earlier date has the larger month and, in the next case, the larger day.
    EXPECT_TRUE(EarlierByDate(On(2006, 12, 31), On(2007, 1, 1)));
    EXPECT_TRUE(EarlierByDate(On(2007, 1, 31), On(2007, 2, 1)));
    const DateTime invalid(1.0, DateTime::invalid);
    // An invalid date sorts before a valid one, and the reverse comparison is false, so the order
    // stays consistent.
    EXPECT_TRUE(EarlierByDate(invalid, On(2007, 1, 1)));
    EXPECT_FALSE(EarlierByDate(On(2007, 1, 1), invalid));
}

TEST(EventCount, CountsAndEndDatesOfTheRecurrencePage)
{
    struct Case
    {
        int kind;
        DateTime start;
        int interval;
        long count;
        DateTime end;
    };
    // Daily ends on the last event: 1 March plus 4 steps of 2 days is 9 March. Weekly ends on the
    // last day of the final week: 4 March plus 2 steps of 3 weeks plus 6 days is 21 April. Monthly
    // ends on the last day of the final month: November plus one step of 3 is February 2008, so
    // the 29th.
    const Case cases[] = {
        {PeriodDaily, On(2007, 3, 1), 2, 5, On(2007, 3, 9)},
        {PeriodDaily, On(2007, 3, 1), 7, 1, On(2007, 3, 1)},
        {PeriodWeekly, On(2007, 3, 4), 1, 2, On(2007, 3, 17)},
        {PeriodWeekly, On(2007, 3, 4), 2, 1, On(2007, 3, 10)},
        {PeriodWeekly, On(2007, 3, 4), 3, 3, On(2007, 4, 21)},
        {PeriodMonthly, On(2007, 1, 1), 1, 1, On(2007, 1, 31)},
        {PeriodMonthly, On(2007, 1, 1), 1, 2, On(2007, 2, 28)},
        {PeriodMonthly, On(2007, 11, 1), 3, 2, On(2008, 2, 29)},
        {PeriodMonthly, On(2007, 1, 1), 12, 3, On(2009, 1, 31)},
        {PeriodYearly, On(2007, 1, 1), 1, 5, On(2007, 1, 1)},
        {PeriodOnce, On(2007, 1, 1), 1, 5, On(2007, 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " " << c.start.Format() << " " << c.interval << " " << c.count);
        EXPECT_EQ(EndAfterEvents(c.kind, c.start, c.interval, c.count).Format(), c.end.Format());
        // Yearly and one-time kinds have no event count: the end equals the start whatever count
        // was asked for, and counting back yields 1 instead of the 5 in the table.
        const long counted = (c.kind == PeriodYearly || c.kind == PeriodOnce) ? 1 : c.count;
        EXPECT_EQ(CountEvents(c.kind, c.start, c.interval, c.end), counted);
    }
}

TEST(EventCount, CountOfTheEndAfterEventsIsTheCountAgain)
{
    const struct
    {
        int kind;
        DateTime start; // a Sunday on the first of a month fits every kind
    } kinds[] = {
        {PeriodDaily, On(2007, 4, 1)}, {PeriodWeekly, On(2007, 4, 1)}, {PeriodMonthly, On(2007, 4, 1)}};
    for (const auto& k : kinds) {
        for (int interval = 1; interval <= 12; ++interval) {
            for (long count = 1; count <= 60; ++count) {
                const DateTime end = EndAfterEvents(k.kind, k.start, interval, count);
                // ASSERT stops the test at the first mismatch, so a broken formula does not print
                // hundreds of failures.
                ASSERT_EQ(CountEvents(k.kind, k.start, interval, end), count)
                    << k.kind << " every " << interval << " end " << end.Format();
            }
        }
        // The first event lies zero steps from the start, so even a huge interval must not push
        // the end away from it.
        EXPECT_EQ(CountEvents(k.kind, k.start, 1000000, EndAfterEvents(k.kind, k.start, 1000000, 1)), 1);
    }
    const DateTime start = On(2007, 4, 1);
    // A million days is about 2,700 years and 100,000 weeks about 1,900, so both ends still fall
    // before the year 9999 and no event is cut.
    EXPECT_EQ(CountEvents(PeriodDaily, start, 1, EndAfterEvents(PeriodDaily, start, 1, 1000000)), 1000000);
    EXPECT_EQ(CountEvents(PeriodWeekly, start, 1, EndAfterEvents(PeriodWeekly, start, 1, 100000)), 100000);
}

TEST(EventCount, EndPastTheLastCalendarYearIsCutToTheEventsThatFit)
{
    const DateTime start = On(2007, 4, 1);
    const DateTime monthly = EndAfterEvents(PeriodMonthly, start, 1, 1000000);
    EXPECT_EQ(monthly.Format(), On(9999, 12, 31).Format());
    // April to December 2007 gives 9 months, and each of the 7992 years after it gives 12, which
    // makes 95,913 events instead of the million requested.
    EXPECT_EQ(CountEvents(PeriodMonthly, start, 1, monthly), (9999 - 2007) * 12 + 9);

    const DateTime daily = EndAfterEvents(PeriodDaily, start, 1000000, 1000000);
    ASSERT_TRUE(daily.IsValid());
    // Steps of a million days leave room for three events: the start, one step and two steps on. A
    // third step would pass the year 9999, so the end is 2,000,000 days after the start.
    EXPECT_EQ(daily.Format(), (start + TimeSpan(2000000.0)).Format());

    const DateTime weekly = EndAfterEvents(PeriodWeekly, start, 1000, 1000);
    ASSERT_TRUE(weekly.IsValid());
    // Even a shortened end must still close a whole week; the start is a Sunday, so that is a
    // Saturday, number 7.
    EXPECT_EQ(weekly.GetDayOfWeek(), 7);
    EXPECT_FALSE(EarlierByDate(On(9999, 12, 31), weekly));
}

// A monthly alarm counts the months it rings in: a month too short for its day is no event.
TEST(EventCount, MonthlyCountsTheMonthsItRingsIn)
{
    struct Case
    {
        MonthDayRule rule;
        DateTime start;
        int interval;
        long count;
        DateTime end;
    };
    // The interval steps through calendar months, and a month without the day is passed over
    // without shifting the later steps: every third month from January with day 31 skips April and
    // still reaches July and October. The end is the last day of the final ringing month, not the
    // ringing day.
    const Case cases[] = {
        {{31, false}, On(2007, 1, 1), 1, 3, On(2007, 5, 31)},  // January, March, May
        {{30, false}, On(2007, 1, 1), 1, 2, On(2007, 3, 31)},  // no 30 February
        {{29, false}, On(2008, 1, 1), 1, 3, On(2008, 3, 31)},  // a leap year
        {{31, true}, On(2007, 1, 1), 1, 3, On(2007, 5, 31)},   // the first of 31-day months
        {{31, false}, On(2007, 1, 1), 3, 3, On(2007, 10, 31)}, // January, July, October
        {{10, false}, On(2007, 1, 15), 1, 2, On(2007, 3, 31)}, // 10 January lies before the start
        {{1, true}, On(2007, 12, 1), 2, 2, On(2008, 2, 29)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule.day << (c.rule.fromMonthEnd ? " from the end " : " ")
                                        << c.start.Format() << " every " << c.interval);
        EXPECT_EQ(EndAfterEvents(PeriodMonthly, c.start, c.interval, c.count, c.rule).Format(),
                  c.end.Format());
        EXPECT_EQ(CountEvents(PeriodMonthly, c.start, c.interval, c.end, c.rule), c.count);
    }
    // A day no month has never rings: no event however far the end.
    EXPECT_EQ(CountEvents(PeriodMonthly, On(2007, 1, 1), 1, On(2099, 1, 1), {32, false}), 0);
    // Asking for five events that can never happen must still finish and return a usable date.
    EXPECT_TRUE(EndAfterEvents(PeriodMonthly, On(2007, 1, 1), 1, 5, {32, false}).IsValid());
}

TEST(EventCount, NoEventsWhenTheEndLiesBeforeTheStart)
{
    const DateTime start = On(2007, 3, 4); // a Sunday
    for (int kind : {PeriodDaily, PeriodWeekly, PeriodMonthly}) {
        for (int interval : {1, 2, 7}) {
            // The day before the start is the delicate case: -1 day divided by an interval of 7
            // truncates to 0 in C++ and could pass for the first event, and 3 March shares its
            // month with the start, so a month difference alone would also be 0.
            for (const DateTime& end : {On(2007, 3, 3), On(2007, 2, 20), On(2006, 3, 4)})
                EXPECT_EQ(CountEvents(kind, start, interval, end), 0)
                    << kind << " every " << interval << " to " << end.Format();
        }
    }
}

// An alarm given the end date of N events rings on exactly N days.
TEST(EventCount, AlarmEndingAfterEventsRingsThatManyTimes)
{
    struct Case
    {
        int kind;
        uint32_t flags;
        int monthDay = 1;
    };
    // Days 29 and 31 and the 30th from the end are missing from some months, so these alarms have
    // to skip months. With day 31 and a start in April, the first ring can come no earlier than
    // May.
    const Case kinds[] = {{PeriodDaily, PeriodFlag::Daily},
                          {PeriodWeekly, PeriodFlag::Weekly | PeriodFlag::Sunday},
                          {PeriodMonthly, PeriodFlag::Monthly},
                          {PeriodMonthly, PeriodFlag::Monthly, 29},
                          {PeriodMonthly, PeriodFlag::Monthly, 31},
                          {PeriodMonthly, PeriodFlag::Monthly | PeriodFlag::FromMonthEnd, 30}};
    const DateTime start = On(2007, 4, 1); // a Sunday
    for (const auto& k : kinds) {
        // The same day and direction are handed to the counting functions as a rule and to the
        // alarm as flags and a number; both must describe one recurrence or the comparison means
        // nothing.
        const MonthDayRule rule{k.monthDay, (k.flags & PeriodFlag::FromMonthEnd) != 0};
        for (int interval : {1, 2, 5}) {
            for (long count : {1L, 2L, 4L, 7L}) {
                const DateTime end = EndAfterEvents(k.kind, start, interval, count, rule);
                const Alarm alarm =
                    MakeAlarm({k.flags, start, interval, k.monthDay, EndAfterEventsType, end});
                long rings = 0;
                // The walk goes day by day to 400 days past the end, so an alarm that keeps
                // ringing after its end date is caught as well as one that stops early.
                for (DateTime d = start; !EarlierByDate(end + TimeSpan(400.0), d); d += TimeSpan(1.0))
                    rings += alarm.OccursOn(d);
                EXPECT_EQ(rings, count) << k.kind << " day " << k.monthDay << " every " << interval;
                EXPECT_EQ(CountEvents(k.kind, start, interval, end, rule), count);
            }
        }
    }
}

} // namespace
