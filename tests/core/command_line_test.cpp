// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: its words, the alarms `add` makes, and the ids, JSON and table of `list`.
#include "core/commands/alarm_listing.h"
#include "core/commands/alarm_request.h"
#include "core/commands/command_line.h"
#include "core/model/recurrence.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {
// Spaces split the line and single quotes only switch splitting off and on: they are dropped, and
// quoted text joins whatever touches it. So `--text 'Stand-up, room 2'` becomes the two words
// `--text` and `Stand-up, room 2`. An empty pair of quotes yields no word at all, so a case that
// needs an empty value has to write it as `--weekly=`.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (const char c : line) {
        if (c == '\'') {
            // A run of spaces ends one word and then meets an empty one, which is skipped, so
            // double spaces add nothing to the list.
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word has no space after it to push it, so it is added here.
    if (!word.empty())
        words.push_back(word);
    return words;
}

struct UsageCase
{
    const char* name;
    const char* line;
    // Matched as a substring, so the rest of the message can be reworded without touching the
    // cases.
    const char* error; // a part of the message
};

// Holds no state; the suite needs a class of its own to carry the UsageCase parameter.
class CommandLineUsage : public testing::TestWithParam<UsageCase>
{
};

TEST_P(CommandLineUsage, RejectsWithOneClearLine)
{
    // A rejected line must leave the command empty and put the reason in error. The check for a
    // line break keeps the message to a single line of terminal output.
    const ParsedCommand parsed = parseCommandLine(Words(GetParam().line));
    EXPECT_FALSE(parsed.command);
    EXPECT_NE(parsed.error.find(GetParam().error), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
}

// Several cases sit right at a limit: 24:00 is one minute past the last valid time, 2027 is not a
// leap year and so has no 29 February, and no month has a day 32. `--weekly=` has a value that is
// empty and must be refused as a bad list of days, while `--text` as the last word has no value
// and must get the other message.
INSTANTIATE_TEST_SUITE_P(
    Errors, CommandLineUsage,
    testing::Values(
        UsageCase{"NoTime", "add", "needs a time"}, UsageCase{"BadTime", "add 24:00", "not a time"},
        UsageCase{"TimeWithoutMinutes", "add 7", "not a time"},
        UsageCase{"BadDate", "add 07:00 --date 2027-02-29", "not a date"},
        UsageCase{"TwoKinds", "add 07:00 --daily --yearly", "exclude each other"},
        UsageCase{"UntilAndCount", "add 07:00 --daily --until 2027-01-01 --count 3", "exclude each other"},
        UsageCase{"UnknownDay", "add 07:00 --weekly mon,funday", "not a list of days"},
        UsageCase{"EmptyDays", "add 07:00 --weekly=", "not a list of days"},
        UsageCase{"MonthDay32", "add 07:00 --monthly 32", "not a day of the month"},
        UsageCase{"EveryOnOnce", "add 07:00 --every 2", "need --daily"},
        UsageCase{"YearlyEvery", "add 07:00 --yearly --every 2", "yearly alarm takes no"},
        UsageCase{"UntilBeforeDate", "add 07:00 --daily --date 2027-03-01 --until 2027-02-01", "before"},
        UsageCase{"OddSnooze", "add 07:00 --snooze 7", "not a snooze"},
        UsageCase{"SoundAndNoSound", "add 07:00 --sound a.wav --no-sound", "exclude each other"},
        UsageCase{"MissingValue", "add 07:00 --text", "needs a value"},
        UsageCase{"Twice", "add 07:00 --text a --text b", "given twice"},
        UsageCase{"FlagWithValue", "add 07:00 --daily=yes", "takes no value"},
        UsageCase{"UnknownOption", "list --all", "unknown option --all for list"},
        UsageCase{"ExtraWord", "show now", "unexpected argument \"now\""},
        UsageCase{"NoId", "delete", "needs an alarm id"}, UsageCase{"NoFile", "export-ics", "needs a file"},
        UsageCase{"BadAllDay", "import-ics a.ics --all-day-at noon", "not a time"},
        UsageCase{"UnknownCommand", "ring", "unknown command \"ring\""}),
    CaseName);

TEST(CommandLine, ReadsEveryOptionOfAdd)
{
    // Both ways of giving a value are mixed on purpose, `--date=2027-01-04` with an equals sign
    // and `--text` with a separate word, and the hour has a single digit.
    const ParsedCommand parsed = parseCommandLine(
        Words("add 7:05 --date=2027-01-04 --text 'Stand-up, room 2' --weekly mon,wed,fri --every 2 "
              "--count 10 --sound /tmp/bell.wav --speak --run /usr/bin/true --snooze 15 --if-overdue"));
    // A failed parse has to stop the test here, because the next line reaches into the command.
    ASSERT_TRUE(parsed.command) << parsed.error;
    const AddRequest& add = parsed.command->add;
    EXPECT_EQ(parsed.command->kind, CommandKind::Add);
    EXPECT_EQ(add.time, TimeOfDay(7, 5));
    EXPECT_EQ(add.date, (CalendarDate{2027, 1, 4}));
    EXPECT_EQ(add.text, "Stand-up, room 2");
    EXPECT_EQ(add.repeat, RepeatKind::Weekly);
    // Monday is bit 1, Wednesday bit 3 and Friday bit 5, so the mask is 2 + 8 + 32 = 42.
    EXPECT_EQ(add.weekdays, 0b0101010u); // mon, wed, fri with bit 0 Sunday
    EXPECT_EQ(add.every, 2);
    EXPECT_EQ(add.count, 10);
    EXPECT_EQ(add.sound, "/tmp/bell.wav");
    EXPECT_TRUE(add.speak);
    EXPECT_EQ(add.run, "/usr/bin/true");
    EXPECT_EQ(add.snoozeMinutes, 15);
    EXPECT_TRUE(add.ifOverdue);
}

TEST(CommandLine, ReadsScopesAndTheOtherCommands)
{
    // Meant for lines that must parse: the command is taken out without a check, so a line that
    // may be rejected belongs in the usage cases above.
    const auto parse = [](const char* line) { return *parseCommandLine(Words(line)).command; };
    EXPECT_EQ(parse("list").scope, AlarmScope::All);
    EXPECT_EQ(parse("list --dated --json").scope, AlarmScope::Dated);
    EXPECT_TRUE(parse("list --dated --json").json);
    EXPECT_EQ(parse("list --date 2027-05-01").date, (CalendarDate{2027, 5, 1}));
    EXPECT_EQ(parse("export-ics out.ics --periodical").scope, AlarmScope::Periodical);
    EXPECT_EQ(parse("export-ics out.ics").file, "out.ics");
    EXPECT_EQ(parse("delete p-0badf00d").id, "p-0badf00d");
    const Command import = parse("import-ics in.ics --allow-actions --all-day-at 08:30");
    EXPECT_TRUE(import.allowActions);
    EXPECT_EQ(import.allDayAt, TimeOfDay(8, 30));
    EXPECT_EQ(parse("--version").kind, CommandKind::Version);
    EXPECT_EQ(parse("--help").kind, CommandKind::Help);
    // An empty list, the bare word StartUp and an option with a single dash are left to the normal
    // start of the program. Other bare words and options with two dashes count as commands.
    EXPECT_FALSE(isCommandLine({}));
    EXPECT_FALSE(isCommandLine({"StartUp"}));
    EXPECT_FALSE(isCommandLine({"-platform", "offscreen"}));
    EXPECT_TRUE(isCommandLine({"list"}));
    EXPECT_TRUE(isCommandLine({"lst"})); // a mistyped command is reported, not taken for a start
    EXPECT_TRUE(isCommandLine({"--version"}));
}

// Occurrences of the built alarm in a range of days, as "YYYY-MM-DD".
std::vector<std::string> Occurrences(const Alarm& alarm, const DateTime& from, int days)
{
    std::vector<std::string> dates;
    for (int i = 0; i < days; ++i) {
        // Steps by whole days, so `from` should be a midnight. The range leaves out its end: 70
        // days from 2027-01-01 run up to and including 2027-03-11.
        const DateTime day = from + TimeSpan(i, 0, 0, 0);
        if (alarm.OccursOn(day))
            dates.push_back(formatCalendarDate(calendarDateOf(day)));
    }
    return dates;
}

struct BuildCase
{
    const char* name;
    const char* line;
    // The list must be complete for that range: a date too many fails the case just as a missing
    // one does.
    std::vector<std::string> dates; // in the 70 days from 2027-01-01
};

class AddBuildsAlarm : public testing::TestWithParam<BuildCase>
{
};

// Takes the whole path of `add`: the words are parsed into a request, the request is built into an
// alarm, and the alarm is then asked day by day whether it occurs. A case can therefore fail in
// the parser, the builder or the recurrence rules; the two ASSERT lines print the message of the
// first two.
TEST_P(AddBuildsAlarm, RingsOnTheDatesAsked)
{
    const DateTime now(2027, 1, 1, 12, 0, 0);
    const ParsedCommand parsed = parseCommandLine(Words(GetParam().line));
    ASSERT_TRUE(parsed.command) << parsed.error;
    // The presetting is left at its defaults, so the dates follow from the request and `now`
    // alone.
    const BuiltAlarm built = buildAlarm(parsed.command->add, AlarmPresetting{}, now);
    ASSERT_TRUE(built.alarm) << built.error;
    ASSERT_TRUE(built.alarm->periodical);
    EXPECT_EQ(Occurrences(built.alarm->alarm, DateTime(2027, 1, 1, 0, 0, 0), 70), GetParam().dates);
}

// For weekly alarms the count is of weeks, not of single rings: two weeks with two days each give
// four dates, and the first, 2027-01-04, even lies before the start date given. Monthly 31 rings
// once because February has no such day and 31 March is outside the range. Counting from the
// month's end starts at 1 for the last day, so 2 means 30 January and 27 February.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AddBuildsAlarm,
    testing::Values(BuildCase{"DailyCount",
                              "add 07:00 --daily --date 2027-01-03 --every 2 --count 3",
                              {"2027-01-03", "2027-01-05", "2027-01-07"}},
                    BuildCase{"DailyUntil",
                              "add 07:00 --daily --date 2027-01-30 --until 2027-02-01",
                              {"2027-01-30", "2027-01-31", "2027-02-01"}},
                    // 2027-01-06 is a Wednesday: weeks count from its Sunday, 2027-01-03.
                    BuildCase{"WeeklyEveryOther",
                              "add 07:00 --weekly mon,fri --date 2027-01-06 --every 2 --count 2",
                              {"2027-01-04", "2027-01-08", "2027-01-18", "2027-01-22"}},
                    BuildCase{"MonthlyDay", "add 07:00 --monthly 31 --date 2027-01-01", {"2027-01-31"}},
                    BuildCase{"MonthlyFromEnd",
                              "add 07:00 --monthly-from-end 2 --date 2027-01-10",
                              {"2027-01-30", "2027-02-27"}},
                    BuildCase{"Yearly", "add 07:00 --yearly --date 2027-02-14", {"2027-02-14"}}),
    CaseName);

// The presetting fills what the request leaves out, and the request wins where both speak. The
// same presetting serves both builds, so the differences between them come from the options alone.
TEST(AddBuildsAlarm, OneOffTakesTodayThePresettingAndTheRequestsActions)
{
    AlarmPresetting presetting;
    presetting.text = "Preset text";
    presetting.soundFile = "/preset.wav";
    const DateTime now(2027, 1, 1, 12, 0, 0);
    const BuiltAlarm plain = buildAlarm(parseCommandLine(Words("add 13:00")).command->add, presetting, now);
    ASSERT_TRUE(plain.alarm) << plain.error;
    EXPECT_FALSE(plain.alarm->periodical);
    // Without `--date` the alarm gets the day of `now` with its time cut to midnight; the ringing
    // time is kept in the alarm itself.
    EXPECT_EQ(plain.alarm->date, DateTime(2027, 1, 1, 0, 0, 0));
    EXPECT_EQ(plain.alarm->alarm.text, "Preset text");
    EXPECT_EQ(plain.alarm->alarm.soundFile, "/preset.wav");
    EXPECT_TRUE(plain.alarm->alarm.flags & AlarmFlag::PlaySound);

    // `--no-sound` must clear the PlaySound flag although the presetting names a sound file, and
    // `--run` must set its flag as well as the path.
    const BuiltAlarm quiet =
        buildAlarm(parseCommandLine(Words("add 13:00 --text Tea --no-sound --run /bin/true")).command->add,
                   presetting, now);
    ASSERT_TRUE(quiet.alarm);
    EXPECT_EQ(quiet.alarm->alarm.text, "Tea");
    EXPECT_FALSE(quiet.alarm->alarm.flags & AlarmFlag::PlaySound);
    EXPECT_TRUE(quiet.alarm->alarm.flags & AlarmFlag::RunFile);
    EXPECT_EQ(quiet.alarm->alarm.runFile, "/bin/true");
}

TEST(AddBuildsAlarm, RefusesATimeThatHasPassedAndAnEndBeforeTheFirstEvent)
{
    const DateTime now(2027, 1, 1, 12, 0, 0);
    const auto build = [&](const char* line) {
        return buildAlarm(parseCommandLine(Words(line)).command->add, {}, now);
    };
    EXPECT_NE(build("add 11:59").error.find("has already passed"), std::string::npos);
    EXPECT_TRUE(build("add 12:00").alarm); // the current minute still rings
    // February has no day 31, so the first event after the start would be 31 March, later than the
    // end. Such an alarm could not ring once and is refused.
    EXPECT_NE(build("add 07:00 --monthly 31 --date 2027-02-01 --until 2027-02-28").error.find("no event"),
              std::string::npos);
}

// An id is what a user copies from `list` into `delete`, so it has to stay the same between two
// runs of the program for as long as the alarm's own settings do.
TEST(AlarmListing, IdsSurviveRingingAndNameCopiesApart)
{
    Alarm alarm(7, 30);
    alarm.text = "Tea";
    const DateTime day(2027, 1, 5, 0, 0, 0);
    // The first argument takes dated alarms and the second repeating ones. Equal alarms would
    // share an id, so the second gets the suffix `-2` while the first keeps the plain form.
    const std::vector<ListedAlarm> before = listAlarms({{day, alarm}, {day, alarm}}, {});
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0].id.substr(0, 9), "20270105-");
    EXPECT_EQ(before[1].id, before[0].id + "-2");

    // These three fields change when an alarm rings or is snoozed. If they fed into the id, an id
    // listed before the ring would no longer find the alarm after it.
    Alarm rang = alarm;
    rang.flags |= AlarmFlag::Done;
    rang.lastRing = TimeOfDay(7, 30);
    rang.snoozeMinutes = 5;
    EXPECT_EQ(listAlarms({{day, rang}}, {})[0].id, before[0].id);

    // Text and day are part of what the id stands for, so changing either gives another id.
    Alarm edited = alarm;
    edited.text = "Coffee";
    EXPECT_NE(listAlarms({{day, edited}}, {})[0].id, before[0].id);
    EXPECT_NE(listAlarms({{day + TimeSpan(1, 0, 0, 0), alarm}}, {})[0].id, before[0].id);

    Alarm daily = alarm;
    daily.periodFlags = PeriodFlag::Daily;
    EXPECT_EQ(listAlarms({}, {daily})[0].id.substr(0, 2), "p-");
}

TEST(AlarmListing, JsonHoldsEveryFieldAndStaysValidForAnyText)
{
    Alarm weekly(6, 5);
    weekly.text = "Quote \" back\\slash\nnew line \x01 bad \xff byte \xc3\xa9";
    // Weekday flags follow each other from Sunday, so a shift by 1 gives Monday and by 5 Friday.
    weekly.periodFlags = PeriodFlag::Weekly | (PeriodFlag::Sunday << 1) | (PeriodFlag::Sunday << 5);
    weekly.interval = 2;
    // The end type decides which end field is filled: here count is 4 and until is null.
    weekly.endType = EndAfterEventsType;
    weekly.eventCount = 4;
    weekly.date = DateTime(2027, 1, 4, 0, 0, 0);
    weekly.flags = AlarmFlag::PlaySound | AlarmFlag::Speak;
    weekly.soundFile = "/a.wav";
    const std::string json = alarmsAsJson(listAlarms({}, {weekly}));
    // Each part pairs a name with its value and is searched for alone, so the order of the fields
    // is left open but the spacing within a pair is not.
    for (const char* part :
         {"\"date\":\"2027-01-04\"", "\"time\":\"06:05\"", "\"kind\":\"weekly\"", "\"interval\":2",
          "\"weekdays\":[\"mon\",\"fri\"]", "\"monthDay\":null", "\"fromMonthEnd\":false", "\"until\":null",
          "\"count\":4", "\"done\":false", "\"snoozeMinutes\":0", "\"sound\":\"/a.wav\"", "\"speak\":true",
          "\"run\":null",
          "\"text\":\"Quote \\\" back\\\\slash\\nnew line \\u0001 bad \xef\xbf\xbd byte \xc3\xa9\""})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
    EXPECT_EQ(alarmsAsJson({}), "[]\n");
}

TEST(AlarmListing, TableShowsOneLinePerAlarm)
{
    Alarm alarm(9, 0);
    // A line break in the text would split the row, so the table shows it as a space.
    alarm.text = "Two\nlines";
    const std::string table = alarmsAsTable(listAlarms({{DateTime(2027, 3, 1, 0, 0, 0), alarm}}, {}));
    EXPECT_NE(table.find("2027-03-01  09:00  once"), std::string::npos) << table;
    EXPECT_NE(table.find("Two lines\n"), std::string::npos) << table;
    EXPECT_EQ(alarmsAsTable({}), "No alarms.\n");
}
} // namespace
