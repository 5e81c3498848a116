// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar import of files shaped as calendar programs write them: zones, UTC, all-day events,
// relative triggers, folded lines, recurring meetings; malformed files; and the actions a file may
// not bring in without consent.
#include "platform/calendar/calendar_export.h"
#include "platform/calendar/calendar_import.h"
#include "platform/calendar/system_time_zone.h"

#include "calendar/sample_alarms.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A function, not a global: a date made during static initialisation could precede the epoch constant
// the date arithmetic reads.
DateTime Now()
{
    return DateTime(2026, 12, 16, 0, 0, 0);
}

CalendarImportOptions Options()
{
    // Berlin is one hour ahead of UTC in winter and two in summer, so a time left unconverted
    // shows up as a wrong hour. The fixed now keeps the year that recurring events are written out
    // for the same on every run. Sounds under /home/user/ are accepted as they are.
    CalendarImportOptions options;
    options.timeZone = "Europe/Berlin";
    options.now = Now();
    options.presetting.soundFile = "/usr/share/chime-warden/Media/tada.wav";
    options.safeFolders = {"/home/user/"};
    return options;
}

// A calendar around the given lines, with CRLF line ends as the format wants.
std::string Calendar(const std::string& body)
{
    // END:VCALENDAR follows the body directly, so the body has to end with a line break of its
    // own.
    std::string text =
        "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//Samples//EN\n" + body + "END:VCALENDAR\n";
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

std::string When(const DatedAlarm& dated)
{
    // The day comes from the dated entry and the clock time from its alarm, so a mistake in either
    // one changes the string. The first ten characters of the formatted date are the day, as in
    // 2027-03-10.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%s %02d:%02d", dated.date.Format().substr(0, 10).c_str(),
                  dated.alarm.time.hour, dated.alarm.time.minute);
    return buffer;
}

// The TZID is not an IANA name, but the block carries its own rules: UTC-5 from the first Sunday
// in November and UTC-4 from the second Sunday in March. In 2027 the March change falls on the
// 14th.
const char* kEasternZone = R"(BEGIN:VTIMEZONE
TZID:Eastern Standard Time
BEGIN:STANDARD
DTSTART:16011104T020000
RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11
TZOFFSETFROM:-0400
TZOFFSETTO:-0500
END:STANDARD
BEGIN:DAYLIGHT
DTSTART:16010311T020000
RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3
TZOFFSETFROM:-0500
TZOFFSETTO:-0400
END:DAYLIGHT
END:VTIMEZONE
)";
} // namespace

TEST(CalendarImport, OneOffEventsRingAtTheirLocalTime)
{
    struct Case
    {
        const char* name;
        std::string event;
        std::string expected; // local date and time in Berlin
        std::string text;
    };
    // The two Eastern cases lie on either side of the US change. On 10 March, 09:00 at UTC-5 is
    // 14:00 UTC and 15:00 in Berlin. On 17 March, 09:00 at UTC-4 is 13:00 UTC and 14:00 in Berlin,
    // which goes over to summer time only on the 28th. A floating time has no zone and counts as
    // local time. An all-day event without a reminder rings at 09:00, as Options leaves allDayAt
    // at its default.
    const Case cases[] = {
        {"zone from the file's VTIMEZONE", std::string(kEasternZone) + R"(BEGIN:VEVENT
UID:a
DTSTAMP:20261201T000000Z
DTSTART;TZID=Eastern Standard Time:20270310T090000
SUMMARY:Call New York
END:VEVENT
)",
         "2027-03-10 15:00", "Call New York"},
        {"same zone a week later, after the US clock change", std::string(kEasternZone) + R"(BEGIN:VEVENT
UID:b
DTSTAMP:20261201T000000Z
DTSTART;TZID=Eastern Standard Time:20270317T090000
SUMMARY:Call again
END:VEVENT
)",
         "2027-03-17 14:00", "Call again"},
        {"UTC in summer time", R"(BEGIN:VEVENT
UID:c
DTSTAMP:20261201T000000Z
DTSTART:20270610T070000Z
SUMMARY:UTC
END:VEVENT
)",
         "2027-06-10 09:00", "UTC"},
        {"floating time", R"(BEGIN:VEVENT
UID:d
DTSTAMP:20261201T000000Z
DTSTART:20270101T063000
SUMMARY:Floating
END:VEVENT
)",
         "2027-01-01 06:30", "Floating"},
        {"all-day event", R"(BEGIN:VEVENT
UID:e
DTSTAMP:20261201T000000Z
DTSTART;VALUE=DATE:20270704
DTEND;VALUE=DATE:20270705
SUMMARY:Picnic
END:VEVENT
)",
         "2027-07-04 09:00", "Picnic"},
        {"all-day event reminded the day before", R"(BEGIN:VEVENT
UID:f
DTSTAMP:20261201T000000Z
DTSTART;VALUE=DATE:20270704
SUMMARY:Picnic again
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Reminder
TRIGGER:-PT15H
END:VALARM
END:VEVENT
)",
         "2027-07-03 09:00", "Picnic again"},
        {"earliest of two relative triggers, one from the end", R"(BEGIN:VEVENT
UID:g
DTSTAMP:20261201T000000Z
DTSTART;TZID=Europe/Berlin:20270105T100000
DTEND;TZID=Europe/Berlin:20270105T110000
SUMMARY:Review
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Reminder
TRIGGER;RELATED=END:-PT5M
END:VALARM
BEGIN:VALARM
ACTION:AUDIO
TRIGGER:-PT15M
END:VALARM
END:VEVENT
)",
         "2027-01-05 09:45", "Review"},
        {"trigger at a fixed time", R"(BEGIN:VEVENT
UID:h
DTSTAMP:20261201T000000Z
DTSTART:20270105T100000Z
SUMMARY:Fixed
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Fixed
TRIGGER;VALUE=DATE-TIME:20270104T170000Z
END:VALARM
END:VEVENT
)",
         "2027-01-04 18:00", "Fixed"},
        {"folded lines, text from the alarm's description",
         "BEGIN:VEVENT\nUID:i\nDTSTAMP:20261201T000000Z\n"
         "DTSTART:20270201T080000\nBEGIN:VALARM\nACTION:DISPLAY\n"
         "DESCRIPTION:Zahnarzt \xE2\x80\x93 Kontr\n olle\\, dann\\n"
         "\n\tArbeit\nTRIGGER:PT0S\nEND:VALARM\nEND:VEVENT\n",
         "2027-02-01 08:00", "Zahnarzt \xE2\x80\x93 Kontrolle, dann\nArbeit"},
        {"to-do due", R"(BEGIN:VTODO
UID:j
DTSTAMP:20261201T000000Z
DUE;TZID=Europe/Berlin:20270301T170000
SUMMARY:Taxes
END:VTODO
)",
         "2027-03-01 17:00", "Taxes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarImport imported = ImportCalendar(Calendar(c.event), Options());
        ASSERT_TRUE(imported.ok) << imported.error;
        // An ASSERT, because the lines below read element 0; when it fails it leaves the whole
        // test, so the remaining cases do not run.
        ASSERT_EQ(imported.datedAlarms.size(), 1u);
        // Where the event has a reminder, its trigger sets the time instead of the start. An
        // all-day event starts at midnight, so 15 hours before 4 July is 09:00 on the 3rd. For the
        // 10:00 to 11:00 event, 5 minutes before the end is 10:55 and 15 minutes before the start
        // is 09:45, and the earlier one wins. The fixed trigger at 17:00 UTC is 18:00 in Berlin.
        EXPECT_EQ(When(imported.datedAlarms[0]), c.expected);
        // The summary goes before the reminder's description, which is used when there is no
        // summary. Unfolding drops the line break and the one space or tab after it, so "Kontr"
        // and "olle" join into one word; the escaped comma and the escaped line break become real
        // characters.
        EXPECT_EQ(imported.datedAlarms[0].alarm.text, c.text);
        EXPECT_TRUE(imported.periodicalAlarms.empty());
        // The message is built only when the expectation fails, so front() is called only when
        // there is a warning to show.
        EXPECT_TRUE(imported.warnings.empty()) << imported.warnings.front();
    }
}

TEST(CalendarImport, AllDayEventsRingAtTheTimeGiven)
{
    CalendarImportOptions options = Options();
    // Must differ from the default of 09:00, or the test would pass even if the option were
    // ignored.
    options.allDayAt = TimeOfDay(7, 30);
    const CalendarImport imported = ImportCalendar(
        Calendar("BEGIN:VEVENT\nUID:a\nDTSTAMP:20261201T000000Z\nDTSTART;VALUE=DATE:20270704\nEND:VEVENT\n"),
        options);
    ASSERT_EQ(imported.datedAlarms.size(), 1u);
    EXPECT_EQ(When(imported.datedAlarms[0]), "2027-07-04 07:30");
}

TEST(CalendarImport, RulesAnAlarmGivesBecomePeriodicalAlarms)
{
    struct Case
    {
        const char* name;
        std::string start;
        std::string rule;
        uint32_t periodFlags;
        int interval;
        int monthDay;
        int endType;
        std::string time;
    };
    // The weekday flags are neighbouring bits that start at Sunday, so Monday is one shift up,
    // Wednesday three and Friday five.
    const uint32_t monday = PeriodFlag::Sunday << 1, wednesday = PeriodFlag::Sunday << 3,
                   friday = PeriodFlag::Sunday << 5, sunday = PeriodFlag::Sunday;
    // Each rule has to fit the fields of a single alarm. BYMONTHDAY=-1 turns into day 1 together
    // with FromMonthEnd, that is, the first day counted from the end. COUNT and UNTIL select the
    // end type, and a rule with neither never ends. The birthday starts in 1980, long before now,
    // and still becomes a yearly alarm rather than a list of dates.
    const Case cases[] = {
        {"weekdays", "DTSTART;TZID=Europe/Berlin:20261102T093000", "FREQ=WEEKLY;BYDAY=MO,WE,FR",
         PeriodFlag::Weekly | monday | wednesday | friday, 1, 1, EndNever, "09:30"},
        {"every other week across the week start", "DTSTART;TZID=Europe/Berlin:20261102T093000",
         "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;WKST=MO", PeriodFlag::Weekly | monday | sunday, 2, 1, EndNever,
         "09:30"},
        {"same with Sunday weeks", "DTSTART;TZID=Europe/Berlin:20261102T093000",
         "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,SU;WKST=SU", PeriodFlag::Weekly | monday | sunday, 2, 1, EndNever,
         "09:30"},
        {"last day of the month", "DTSTART:20261130T170000", "FREQ=MONTHLY;BYMONTHDAY=-1",
         PeriodFlag::Monthly | PeriodFlag::FromMonthEnd, 1, 1, EndNever, "17:00"},
        {"quarterly on the 5th, ten times", "DTSTART:20270105T080000", "FREQ=MONTHLY;INTERVAL=3;COUNT=10",
         PeriodFlag::Monthly, 3, 5, EndAfterEventsType, "08:00"},
        {"birthday", "DTSTART;VALUE=DATE:19800229", "FREQ=YEARLY", PeriodFlag::Yearly, 1, 1, EndNever,
         "09:00"},
        {"every day until a UTC time", "DTSTART;TZID=Europe/Berlin:20270101T230000",
         "FREQ=DAILY;UNTIL=20270110T220000Z", PeriodFlag::Daily, 1, 1, EndOnDate, "23:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarImport imported =
            ImportCalendar(Calendar("BEGIN:VEVENT\nUID:r\nDTSTAMP:20261201T000000Z\n" + c.start +
                                    "\nRRULE:" + c.rule + "\nSUMMARY:Rule\nEND:VEVENT\n"),
                           Options());
        ASSERT_TRUE(imported.ok) << imported.error;
        ASSERT_EQ(imported.periodicalAlarms.size(), 1u);
        const Alarm& alarm = imported.periodicalAlarms[0];
        EXPECT_EQ(alarm.periodFlags, c.periodFlags);
        EXPECT_EQ(alarm.interval, c.interval);
        // The day of the month is compared for monthly rules only; the 1 in the other rows is a
        // filler.
        if (c.periodFlags & PeriodFlag::Monthly) {
            EXPECT_EQ(alarm.monthDay, c.monthDay);
        }
        EXPECT_EQ(alarm.endType, c.endType);
        char time[8];
        std::snprintf(time, sizeof time, "%02d:%02d", alarm.time.hour, alarm.time.minute);
        EXPECT_EQ(time, c.time);
        // Zero shows that the rule was taken over as a rule and not written out as dated alarms.
        EXPECT_EQ(imported.expandedOccurrences, 0);
    }
}

TEST(CalendarImport, ARuleEndingOnAUtcTimeEndsOnTheRightLocalDay)
{
    // 23:00 Berlin is 22:00 UTC in winter: UNTIL 20270110T220000Z takes 10 January in, not 11.
    const CalendarImport imported =
        ImportCalendar(Calendar("BEGIN:VEVENT\nUID:r\nDTSTAMP:20261201T000000Z\nDTSTART;TZID=Europe/Berlin:"
                                "20270101T230000\nRRULE:FREQ=DAILY;UNTIL=20270110T220000Z\nEND:VEVENT\n"),
                       Options());
    ASSERT_EQ(imported.periodicalAlarms.size(), 1u);
    const Alarm& alarm = imported.periodicalAlarms[0];
    // UNTIL includes its own moment, and the ring on the 10th falls exactly on it. Asking OccursOn
    // tests the days that result, whatever form the end is stored in.
    EXPECT_TRUE(alarm.OccursOn(DateTime(2027, 1, 10, 0, 0, 0)));
    EXPECT_FALSE(alarm.OccursOn(DateTime(2027, 1, 11, 0, 0, 0)));
}

TEST(CalendarImport, RecurringEventsNoAlarmRuleGivesBecomeTheirNextOccurrences)
{
    // A weekly meeting with one date struck out and one moved: one-off alarms for a year from now.
    const CalendarImport meeting = ImportCalendar(Calendar(R"(BEGIN:VEVENT
UID:meeting
DTSTAMP:20261201T000000Z
DTSTART;TZID=Europe/Berlin:20261102T100000
RRULE:FREQ=WEEKLY;BYDAY=MO
EXDATE;TZID=Europe/Berlin:20261228T100000
SUMMARY:Team meeting
END:VEVENT
BEGIN:VEVENT
UID:meeting
DTSTAMP:20261201T000000Z
RECURRENCE-ID;TZID=Europe/Berlin:20270104T100000
DTSTART;TZID=Europe/Berlin:20270105T110000
SUMMARY:Team meeting (moved)
END:VEVENT
)"),
                                                  Options());
    ASSERT_TRUE(meeting.ok) << meeting.error;
    // A weekly rule alone would fit a periodical alarm, as the weekday case above shows. The
    // struck and the moved date are what make this meeting a list of dates.
    EXPECT_TRUE(meeting.periodicalAlarms.empty());
    // One, although the file has two VEVENTs: the second shares the UID and carries a
    // RECURRENCE-ID, so it replaces a single Monday and is not expanded itself.
    EXPECT_EQ(meeting.expandedEvents, 1);
    // Mondays from 21 December 2026 to 13 December 2027 are 52; less the struck and the moved one.
    EXPECT_EQ(meeting.expandedOccurrences, 50);
    std::vector<std::string> times;
    for (const DatedAlarm& dated : meeting.datedAlarms)
        times.push_back(When(dated) + " " + dated.alarm.text);
    // The 50 occurrences and the moved meeting, which is a dated alarm but is not counted as an
    // occurrence.
    ASSERT_EQ(times.size(), 51u);
    EXPECT_EQ(times[0], "2026-12-21 10:00 Team meeting");
    // 28 December is struck out and 4 January is moved, so the Monday after 21 December is the
    // 11th.
    EXPECT_EQ(times[1], "2027-01-11 10:00 Team meeting");
    EXPECT_EQ(times[49], "2027-12-13 10:00 Team meeting");
    // The list is not sorted by date: the moved meeting stands behind all occurrences of the rule,
    // although it rings before most of them.
    EXPECT_EQ(times[50], "2027-01-05 11:00 Team meeting (moved)");

    // Rules with parts our alarms lack; the first Friday of each month, hourly for a few hours.
    const CalendarImport setPos =
        ImportCalendar(Calendar("BEGIN:VEVENT\nUID:p\nDTSTAMP:20261201T000000Z\nDTSTART:20260102T080000\n"
                                "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1\nEND:VEVENT\n"
                                "BEGIN:VEVENT\nUID:h\nDTSTAMP:20261201T000000Z\nDTSTART:20270301T080000\n"
                                "RRULE:FREQ=HOURLY;INTERVAL=4;COUNT=3\nEND:VEVENT\n"),
                       Options());
    ASSERT_TRUE(setPos.ok) << setPos.error;
    EXPECT_TRUE(setPos.warnings.empty());
    EXPECT_EQ(setPos.expandedEvents, 2);
    // BYSETPOS=1 takes the first of the Monday to Friday dates in each month. December 2026 had
    // its own on the 1st, before now, so January to December 2027 remain and give 12. The hourly
    // rule gives 08:00, 12:00 and 16:00 on one day.
    EXPECT_EQ(setPos.expandedOccurrences, 12 + 3);
    EXPECT_EQ(When(setPos.datedAlarms[0]), "2027-01-01 08:00");
    // The first event fills indexes 0 to 11, so the hourly one starts at 12 and its third and last
    // ring is at 14.
    EXPECT_EQ(When(setPos.datedAlarms[12]), "2027-03-01 08:00");
    EXPECT_EQ(When(setPos.datedAlarms[14]), "2027-03-01 16:00");
}

TEST(CalendarImport, EventsWithExtraDatesOnlyBecomeThoseDates)
{
    // There is no RRULE here. The start counts as a date of its own and RDATE adds two more, so
    // three dates come up before the limit on how far ahead they may lie is applied.
    const CalendarImport imported =
        ImportCalendar(Calendar("BEGIN:VEVENT\nUID:d\nDTSTAMP:20261201T000000Z\nDTSTART:20270105T080000\n"
                                "RDATE:20270110T080000,20280110T080000\nSUMMARY:Dates\nEND:VEVENT\n"),
                       Options());
    ASSERT_TRUE(imported.ok) << imported.error;
    ASSERT_EQ(imported.datedAlarms.size(), 2u); // the third lies more than 366 days ahead
    EXPECT_EQ(When(imported.datedAlarms[0]), "2027-01-05 08:00");
    EXPECT_EQ(When(imported.datedAlarms[1]), "2027-01-10 08:00");
    // Dates from RDATE count as expanded occurrences just like those from a rule, and the start is
    // among them.
    EXPECT_EQ(imported.expandedOccurrences, 2);
}

TEST(CalendarImport, RulesWhosePartsNeverMeetEndWithoutAlarms)
{
    // The 30th of February, hourly or yearly: libical would search for it without end.
    for (const char* rule :
         {"FREQ=HOURLY;BYMONTH=2;BYMONTHDAY=30", "FREQ=DAILY;BYMONTH=4;BYMONTHDAY=31;COUNT=3",
          "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30"}) {
        SCOPED_TRACE(rule);
        // The start in 2000 puts many years before now, and none of them holds a matching day.
        // COUNT=3 does not end such a search either, since it counts matches and there are none.
        const CalendarImport imported =
            ImportCalendar(Calendar(std::string("BEGIN:VEVENT\nUID:n\nDTSTAMP:20261201T000000Z\n"
                                                "DTSTART:20000101T080000\nRRULE:") +
                                    rule + "\nEND:VEVENT\n"),
                           Options());
        // A rule that never matches is not an error in the file: the import succeeds and the event
        // simply yields no alarm.
        ASSERT_TRUE(imported.ok) << imported.error;
        EXPECT_TRUE(imported.datedAlarms.empty());
        EXPECT_TRUE(imported.periodicalAlarms.empty());
    }
}

TEST(CalendarImport, AMalformedFileImportsNothingAndSaysWhere)
{
    struct Case
    {
        const char* name;
        std::string text;
        // The line the error is reported on, counted from 1; an empty text has no line and reports
        // 0.
        int line;
    };
    const std::string event =
        "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20270101T080000\r\nSUMMARY:ok\r\nEND:VEVENT\r\n";
    const Case cases[] = {
        {"a value that is no date",
         "BEGIN:VCALENDAR\r\n" + event +
             "BEGIN:VEVENT\r\nDTSTART:2027013\r\n"
             "END:VEVENT\r\nEND:VCALENDAR\r\n",
         8},
        {"a line that is no property", "BEGIN:VCALENDAR\r\n" + event + "just some words\r\nEND:VCALENDAR\r\n",
         7},
        {"an END that closes the wrong component",
         "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nEND:VTODO\r\nEND:VCALENDAR\r\n", 3},
        {"cut off", "BEGIN:VCALENDAR\r\n" + event, 7},
        {"not a calendar", "Hello\r\n", 1},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarImport imported = ImportCalendar(c.text, Options());
        EXPECT_FALSE(imported.ok);
        // Some cases have a well-formed event ahead of the faulty line. It must not come through
        // either: a file is imported whole or not at all.
        EXPECT_TRUE(imported.datedAlarms.empty());
        EXPECT_TRUE(imported.periodicalAlarms.empty());
        EXPECT_EQ(imported.errorLine, c.line) << imported.error;
        EXPECT_FALSE(imported.error.empty());
    }
}

TEST(CalendarImport, ActionsAndForeignPathsAreDroppedUnlessAllowed)
{
    Alarm risky(8, 0);
    risky.text = "Risky";
    // Two flags that merely notify and two that act on the computer, so the test can tell which
    // kind is removed.
    risky.flags = AlarmFlag::PlaySound | AlarmFlag::ShowMessage | AlarmFlag::RunFile | AlarmFlag::ShutDown;
    risky.soundFile = "/etc/shadow";
    // Starts with the accepted folder but leaves it through "..", so comparing the beginning of
    // the path would not be enough to refuse it.
    risky.musicFile = "/home/user/../other/song.mp3";
    risky.runFile = "/tmp/evil.sh";
    Alarm mine(9, 0);
    mine.text = "Mine";
    mine.soundFile = "/home/user/Music/chime.wav";
    // Going through the exporter gives the flags and paths the spelling the importer reads, so
    // this test does not depend on how they are written in the file. The order is kept: index 0
    // below is the risky alarm and index 1 the other.
    const std::string text =
        ExportCalendar({{DateTime(2027, 1, 1, 0, 0, 0), risky}, {DateTime(2027, 1, 1, 0, 0, 0), mine}}, {},
                       {"Europe/Berlin", Now()})
            .text;

    const CalendarImportOptions options = Options();
    const CalendarImport safe = ImportCalendar(text, options);
    ASSERT_TRUE(safe.ok) << safe.error;
    ASSERT_EQ(safe.datedAlarms.size(), 2u);
    const Alarm& dropped = safe.datedAlarms[0].alarm;
    EXPECT_EQ(dropped.flags, AlarmFlag::PlaySound | AlarmFlag::ShowMessage);
    EXPECT_EQ(dropped.runFile, "");
    // A refused sound is replaced by the preset one, so the alarm still has something to play. The
    // refused run file and music file have no replacement and become empty.
    EXPECT_EQ(dropped.soundFile, options.presetting.soundFile);
    EXPECT_EQ(dropped.musicFile, "");
    // Lies under the folder given in Options, so it is kept without consent, and this alarm adds
    // nothing to the dropped list.
    EXPECT_EQ(safe.datedAlarms[1].alarm.soundFile, "/home/user/Music/chime.wav");
    std::vector<std::string> described;
    for (const DroppedItem& item : safe.dropped) {
        EXPECT_EQ(item.alarm, "\"Risky\"");
        described.push_back(item.Describe());
    }
    // The comparison depends on the order: the actions come first, then the paths. The texts name
    // the refused path as it stood in the file, since the alarm itself no longer holds it.
    EXPECT_EQ(described, (std::vector<std::string>{"run the file /tmp/evil.sh", "power off the computer",
                                                   "play the sound /etc/shadow",
                                                   "keep the music file /home/user/../other/song.mp3"}));

    CalendarImportOptions allow = Options();
    // The one switch covers the paths as well as the actions: with it the foreign sound file comes
    // through too, and nothing is listed as dropped.
    allow.allowActions = true;
    const CalendarImport allowed = ImportCalendar(text, allow);
    EXPECT_TRUE(allowed.dropped.empty());
    EXPECT_EQ(allowed.datedAlarms[0].alarm.flags, risky.flags);
    EXPECT_EQ(allowed.datedAlarms[0].alarm.runFile, "/tmp/evil.sh");
    EXPECT_EQ(allowed.datedAlarms[0].alarm.soundFile, "/etc/shadow");
}

TEST(CalendarImport, CancelledEventsAndToDosWithoutDueTimeAreLeftOutWithAWarning)
{
    const CalendarImport imported = ImportCalendar(
        Calendar("BEGIN:VEVENT\nUID:a\nDTSTAMP:20261201T000000Z\nDTSTART:20270101T080000\nSTATUS:CANCELLED\n"
                 "SUMMARY:Off\nEND:VEVENT\nBEGIN:VTODO\nUID:b\nDTSTAMP:20261201T000000Z\nSUMMARY:"
                 "Someday\nEND:VTODO\n"),
        Options());
    // Leaving an entry out is not a failure, so ok stays true and the reason is found only in the
    // warnings.
    ASSERT_TRUE(imported.ok) << imported.error;
    EXPECT_TRUE(imported.datedAlarms.empty());
    ASSERT_EQ(imported.warnings.size(), 2u);
    // Warnings come in the order of the file and name the entry by its summary. Only this part of
    // the text is compared, so the words around it may change.
    EXPECT_NE(imported.warnings[0].find("\"Off\" is cancelled"), std::string::npos) << imported.warnings[0];
    EXPECT_NE(imported.warnings[1].find("\"Someday\" has no due time"), std::string::npos)
        << imported.warnings[1];
}

TEST(SystemTimeZone, NamesTheZoneTzGives)
{
    const char* saved = std::getenv("TZ");
    // Copied before the first setenv, which may invalidate the text that getenv returned. From
    // then on the pointer serves only to tell whether TZ was set.
    const std::string before = saved ? saved : "";
    // A plain name is returned as it is, the leading colon that POSIX allows is dropped, and a
    // path into the zoneinfo folder is cut down to the zone's name.
    const std::pair<const char*, const char*> cases[] = {{"Europe/Berlin", "Europe/Berlin"},
                                                         {":America/New_York", "America/New_York"},
                                                         {"/usr/share/zoneinfo/Asia/Tokyo", "Asia/Tokyo"}};
    for (const auto& [tz, name] : cases) {
        setenv("TZ", tz, 1);
        // An EXPECT lets the loop go on to the line that restores TZ; an ASSERT would return with
        // the changed zone still set for the tests that follow.
        EXPECT_EQ(SystemTimeZoneName(), name) << tz;
    }
    // An unset TZ and an empty one leave the same text in before, so the choice goes by the
    // pointer, and a variable that was unset is unset again.
    saved ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
}
