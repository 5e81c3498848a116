// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar export: its rules give our dates (checked with libical's own expansion), our import
// of it restores every alarm, and alarms no rule gives are left out with a warning.
#include "platform/calendar/calendar_export.h"
#include "platform/calendar/calendar_import.h"
#include "platform/calendar/ical_support.h"

#include "calendar/sample_alarms.h"

#include <gtest/gtest.h>

#include <libical/ical.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <sstream>

using namespace calendar_samples;

namespace {
// A function, not a global: a date made during static initialisation could precede the epoch constant
// the date arithmetic reads.
DateTime Noon()
{
    // Export and import are both given this one instant, so no result depends on the day the tests
    // run.
    return DateTime(2026, 12, 16, 12, 0, 0);
}

// The sound, music and run files set in the samples all begin with /home/user, the one folder
// listed here; keep the two in step when adding a sample.
CalendarImportOptions ImportOptions(const std::string& zone = "Europe/Berlin")
{
    CalendarImportOptions options;
    options.timeZone = zone;
    options.now = Noon();
    options.safeFolders = {"/home/user"};
    options.allowActions = true;
    return options;
}

// Every field, so that a difference names itself.
std::string Fields(const Alarm& a)
{
    // A field added to Alarm has to be added here too, or a round trip that loses it still passes.
    // The brackets make empty texts and blanks at the ends visible.
    std::ostringstream s;
    s << "flags=" << a.flags << " snooze=" << a.snoozeMinutes << " time=" << a.time.hour << ":"
      << a.time.minute << " last=" << a.lastRing.hour << ":" << a.lastRing.minute << " text=[" << a.text
      << "] sound=[" << a.soundFile << "] run=[" << a.runFile << "] music=[" << a.musicFile
      << "] period=" << a.periodFlags << " date=" << a.date.Format() << " start=" << a.start.Format()
      << " end=" << a.end.Format() << " endType=" << a.endType << " interval=" << a.interval
      << " events=" << a.eventCount << " monthDay=" << a.monthDay;
    return s.str();
}

// The dates a rule in an exported VEVENT gives, by libical's own iterator, over [from, to].
std::set<long> RuleDates(icalcomponent* event, const DateTime& from, const DateTime& to)
{
    std::set<long> days;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    // An event without a rule happens once, on its DTSTART day; that day is returned without a
    // look at the range.
    if (!rrule) {
        days.insert(calendar_detail::DayNumber(DateTime(start.year, start.month, start.day, 0, 0, 0)));
        return days;
    }
    // The iterator starts at DTSTART and gives rising dates. A rule without an end never yields
    // the null time, so the loop also has to stop at the first date past the range.
    icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rrule), start);
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t);
         t = icalrecur_iterator_next(it)) {
        const DateTime date(t.year, t.month, t.day, 0, 0, 0);
        if (to < date)
            break;
        if (!(date < from))
            days.insert(calendar_detail::DayNumber(date));
    }
    // The iterator is our own allocation and is freed after either way out of the loop; the rule
    // stays with its event.
    icalrecur_iterator_free(it);
    return days;
}

// Asks OccursOn about one day after another and uses no rule, which makes it the yardstick for
// RuleDates and for imported alarms. Both ends of the range count.
std::set<long> OurDates(const Alarm& alarm, const DateTime& from, const DateTime& to)
{
    std::set<long> days;
    for (DateTime d = from; !(to < d); d = d + TimeSpan(1.0))
        if (alarm.OccursOn(d))
            days.insert(calendar_detail::DayNumber(d));
    return days;
}

// The pointers are borrowed from the calendar and die with it. libical keeps the position of this
// walk inside the calendar, so no second walk over it may be mixed into the loop.
std::vector<icalcomponent*> Events(icalcomponent* calendar)
{
    std::vector<icalcomponent*> events;
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        events.push_back(e);
    return events;
}

std::string WithoutOwnProperties(const std::string& text)
{
    std::istringstream in(text);
    std::string line, out;
    bool skipping = false;
    while (std::getline(in, line)) {
        // A long iCalendar line is folded, and its continuations begin with a blank, so they have
        // to go together with the property above them.
        if (line.rfind(" ", 0) == 0 && skipping)
            continue;
        skipping = line.rfind("X-CHIMEWARDEN-", 0) == 0;
        // getline removes only the LF. The CR is still at the end of the line, so the added LF
        // restores the CRLF ending.
        if (!skipping)
            out += line + "\n";
    }
    return out;
}

// Many periodical alarms: each kind with several intervals, starts on every weekday and around
// month ends, weekday sets, counts and end dates.
std::vector<Alarm> ManyPeriodicals()
{
    // Each pairing of 7 starts and 4 intervals gives 1 daily, 6 weekly, 8 monthly and 1 yearly
    // alarm: 7 * 4 * 16 = 448 in all.
    std::vector<Alarm> alarms;
    const int intervals[] = {1, 2, 3, 5};
    for (int startDay = 0; startDay < 7; ++startDay) {
        // Steps of five days from Monday 25 January 2027 reach 24 February. As 5 and 7 share no
        // factor, the seven starts meet each weekday once.
        const DateTime start = DateTime(2027, 1, 25, 0, 0, 0) + TimeSpan(static_cast<double>(startDay * 5));
        for (const int n : intervals) {
            alarms.push_back(Make(8, 0, "daily", PeriodFlag::Daily, start, n));
            // With an interval above 1 the dates depend on which day begins the week. Sunday
            // alone, Saturday alone and sets from both sides of the week's edge expose a rule that
            // counts weeks differently from OccursOn.
            for (const uint32_t days : {kMonday, kSaturday | kMonday, PeriodFlag::Sunday | kThursday,
                                        PeriodFlag::WeekdayMask, kSaturday, PeriodFlag::Sunday}) {
                Alarm weekly = Make(8, 0, "weekly", PeriodFlag::Weekly | days, start, n);
                if (n == 3) {
                    weekly.endType = EndAfterEventsType;
                    // The count goes in twice, here and as the argument that gives the end date
                    // below; the two have to be the same number.
                    weekly.eventCount = 4;
                    weekly.end = EndAfterEvents(PeriodWeekly, weekly.start, n, 4);
                }
                alarms.push_back(weekly);
            }
            // Some months lack days 29 to 31. Counted from the end these days move with the
            // month's length: 29 is the 3rd of a 31-day month but the 2nd of a 30-day one.
            for (const int monthDay : {1, 29, 30, 31}) {
                for (const bool fromEnd : {false, true}) {
                    Alarm monthly =
                        Make(8, 0, "monthly", PeriodFlag::Monthly | (fromEnd ? PeriodFlag::FromMonthEnd : 0u),
                             start, n);
                    monthly.monthDay = monthDay;
                    if (n == 2) {
                        monthly.endType = EndAfterEventsType;
                        monthly.eventCount = 7;
                        monthly.end = EndAfterEvents(PeriodMonthly, monthly.start, n, 7, {monthDay, fromEnd});
                    } else if (n == 5) {
                        monthly.endType = EndOnDate;
                        // A start on 25 January 2027 gives 4 April 2029 here. Five-month steps
                        // from that January pass June, November, April, September and February,
                        // none of which has 31 days.
                        monthly.end = (start + TimeSpan(800.0)).AtTime(0, 0, 1);
                    }
                    alarms.push_back(monthly);
                }
            }
            Alarm yearly = Make(8, 0, "yearly", PeriodFlag::Yearly, start, n);
            // 29 February exists only in leap years, and the year 2024 lies before every start.
            // The other intervals put the date 80, 120 or 200 days after the start.
            yearly.date = n == 1 ? DateTime(2024, 2, 29, 0, 0, 0) : start + TimeSpan(40.0 * n);
            alarms.push_back(yearly);
        }
    }
    return alarms;
}
} // namespace

TEST(CalendarRoundTrip, OurImportOfOurExportGivesTheSameAlarms)
{
    const auto dated = DatedSamples();
    const auto periodical = PeriodicalSamples();
    const CalendarExport exported = ExportCalendar(dated, periodical, {"Europe/Berlin", Noon()});
    ASSERT_TRUE(exported.warnings.empty()) << exported.warnings.front();
    ASSERT_EQ(exported.eventCount, static_cast<int>(dated.size() + periodical.size()));

    const CalendarImport imported = ImportCalendar(exported.text, ImportOptions());
    ASSERT_TRUE(imported.ok) << imported.error;
    EXPECT_TRUE(imported.warnings.empty());
    EXPECT_EQ(imported.expandedOccurrences, 0);
    ASSERT_EQ(imported.datedAlarms.size(), dated.size());
    // Alarms are compared by position, so the import has to keep the order in which the export
    // wrote them.
    for (size_t i = 0; i < dated.size(); ++i) {
        EXPECT_EQ(imported.datedAlarms[i].date, dated[i].date);
        EXPECT_EQ(Fields(imported.datedAlarms[i].alarm), Fields(dated[i].alarm));
    }
    ASSERT_EQ(imported.periodicalAlarms.size(), periodical.size());
    for (size_t i = 0; i < periodical.size(); ++i)
        EXPECT_EQ(Fields(imported.periodicalAlarms[i]), Fields(periodical[i]));
}

TEST(CalendarRoundTrip, TheRulesAloneGiveTheSameDatesAndTimes)
{
    // Another program keeps the standard properties and drops ours: the rule must carry the dates.
    const auto periodical = PeriodicalSamples();
    const CalendarExport exported = ExportCalendar({}, periodical, {"Europe/Berlin", Noon()});
    CalendarImportOptions options = ImportOptions();
    const CalendarImport imported = ImportCalendar(WithoutOwnProperties(exported.text), options);
    ASSERT_TRUE(imported.ok) << imported.error;
    EXPECT_EQ(imported.expandedOccurrences, 0);
    ASSERT_EQ(imported.periodicalAlarms.size(), periodical.size());
    for (size_t i = 0; i < periodical.size(); ++i) {
        const Alarm& ours = periodical[i];
        const Alarm& back = imported.periodicalAlarms[i];
        SCOPED_TRACE(ours.text);
        EXPECT_EQ(back.time, ours.time);
        EXPECT_EQ(back.text, ours.text);
        EXPECT_EQ(back.flags, options.presetting.flags); // our actions travel only in our properties
        const DateTime from = ours.start - TimeSpan(10.0);
        // The range opens ten days before the start, to catch dates that come too early, and its
        // 3294 days run past the samples' end dates, the latest being 14 July 2035.
        const DateTime to = from + TimeSpan(9 * 366.0);
        EXPECT_EQ(OurDates(back, from, to), OurDates(ours, from, to));
    }
}

TEST(CalendarExport, EachRuleGivesExactlyOurDatesByLibicalsExpansion)
{
    // Some of the alarms end before their first date (the 31st from the month end every five
    // months); those are left out with a warning, every other one is written.
    const std::vector<Alarm> alarms = ManyPeriodicals();
    std::vector<Alarm> occurring;
    for (const Alarm& alarm : alarms)
        if (!OurDates(alarm, alarm.start, alarm.start + TimeSpan(10 * 366.0)).empty())
            occurring.push_back(alarm);
    // Without an alarm that never occurs, the checks on the warnings would test nothing.
    ASSERT_LT(occurring.size(), alarms.size());
    const CalendarExport exported = ExportCalendar({}, alarms, {"America/New_York", Noon()});
    EXPECT_EQ(exported.warnings.size(), alarms.size() - occurring.size());
    for (const std::string& warning : exported.warnings)
        EXPECT_NE(warning.find("never occurs"), std::string::npos) << warning;

    calendar_detail::ComponentPtr calendar(icalparser_parse_string(exported.text.c_str()));
    const auto events = Events(calendar.get());
    // Left-out alarms have no event, so event i can be paired with occurring[i] only when the
    // counts agree.
    ASSERT_EQ(events.size(), occurring.size());
    for (size_t i = 0; i < occurring.size(); ++i) {
        // The start is at 00:00:01, and so is this bound. RuleDates drops midnight of the bound's
        // own day while OurDates asks about that day; the week before the start keeps occurrences
        // away from this edge.
        const DateTime from = occurring[i].start - TimeSpan(7.0);
        const DateTime to = from + TimeSpan(6 * 366.0);
        ASSERT_EQ(RuleDates(events[i], from, to), OurDates(occurring[i], from, to))
            << Fields(occurring[i]) << "\n"
            << icalcomponent_as_ical_string(events[i]);
    }
}

TEST(CalendarExport, AlarmsNoRuleGivesAreLeftOutWithAWarningNamingThem)
{
    const DateTime start(2027, 1, 4, 0, 0, 0);
    Alarm noWeekday = Make(9, 0, "No weekday", PeriodFlag::Weekly, start);
    Alarm badDay = Make(9, 0, "Day 32", PeriodFlag::Monthly, start);
    badDay.monthDay = 32;
    Alarm endsEarly = Make(9, 0, "Ends early", PeriodFlag::Monthly, DateTime(2027, 1, 20, 0, 0, 0));
    // 10 January lies before the start and 10 February after the end on 5 February, so no date is
    // left.
    endsEarly.monthDay = 10;
    endsEarly.endType = EndOnDate;
    endsEarly.end = DateTime(2027, 2, 5, 0, 0, 1);
    // Comes last, to show that the export goes on after the alarms it leaves out.
    Alarm fine = Make(9, 0, "Fine", PeriodFlag::Daily, start);

    const CalendarExport exported =
        ExportCalendar({}, {noWeekday, badDay, endsEarly, fine}, {"Europe/Berlin", Noon()});
    EXPECT_EQ(exported.eventCount, 1);
    ASSERT_EQ(exported.warnings.size(), 3u);
    EXPECT_NE(exported.warnings[0].find("No weekday"), std::string::npos) << exported.warnings[0];
    EXPECT_NE(exported.warnings[0].find("never occurs"), std::string::npos);
    EXPECT_NE(exported.warnings[1].find("Day 32"), std::string::npos) << exported.warnings[1];
    EXPECT_NE(exported.warnings[2].find("Ends early"), std::string::npos) << exported.warnings[2];
}

TEST(CalendarExport, TimesCarryTheZoneAndItsDefinition)
{
    const CalendarExport berlin = ExportCalendar(DatedSamples(), {}, {"Europe/Berlin", Noon()});
    EXPECT_NE(berlin.text.find("DTSTART;TZID=Europe/Berlin:20270309T070500"), std::string::npos)
        << berlin.text;
    EXPECT_NE(berlin.text.find("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"), std::string::npos);
    EXPECT_NE(berlin.text.find("TRIGGER:PT0S"), std::string::npos);
    EXPECT_NE(berlin.text.find("ACTION:DISPLAY"), std::string::npos);

    // No zone name: UTC times through the C library's local time.
    const char* saved = std::getenv("TZ");
    // setenv may overwrite the memory that getenv pointed to, so the value is copied first.
    // Afterwards the pointer only tells whether TZ was set at all.
    const std::string before = saved ? saved : "";
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    const CalendarExport unknown = ExportCalendar(DatedSamples(), {}, {"", Noon()});
    // TZ belongs to the whole process, so it is put back before the checks, and tzset has to
    // follow each change for the C library to notice it.
    saved ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_EQ(unknown.text.find("VTIMEZONE"), std::string::npos);
    // Tokyo is nine hours ahead of UTC, so 07:05 on 9 March is 22:05 on 8 March in UTC.
    EXPECT_NE(unknown.text.find("DTSTART:20270308T220500Z"), std::string::npos) << unknown.text;
}
