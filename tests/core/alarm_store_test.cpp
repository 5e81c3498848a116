// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm store and its edit flow: new day, months, searches, additions, deletions, editing
// and the texts.
#include "core/lists/command_file.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"
#include "store_test_env.h"
#include "support/sample_alarms.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sample_alarms;

namespace {

// Drives an alarm store and its edit flow against files in the environment's folder, with the
// clock standing at 10:00 on Wednesday 13 March 2024. Most tests put alarm files in place, let
// Init load them, change something through the store or the flow, and then compare the lists in
// memory with the files read back. The fake editor plays the user: its replaceable function alters
// the record and date it is handed and answers OK or Cancel. The fake view collects error messages
// and mark refreshes. Files and profile entries have to be written before the Init or NewDay meant
// to see them.
struct FakeView : StoreView
{
    // The flow raises filed through the callback given to it in the fixture, markRefreshes counts
    // calls of the override below. A cancelled edit has to leave filed at 0.
    int filed = 0, markRefreshes = 0;
    std::vector<std::pair<std::string, std::string>> errors;
    void RefreshCalendarMarks() override { ++markRefreshes; }
    void ShowErrorMessage(const std::string& text, const std::string& caption) override
    {
        errors.emplace_back(text, caption);
    }
};

// The alarm dialog: records what it was given and acts as the test says.
struct FakeEditor : AlarmEditor
{
    // Stands for what the user does in the dialog. True is OK and false is Cancel; the record and
    // the date come by reference, so a test can alter them and still cancel. The default confirms
    // without a change.
    std::function<bool(Alarm&, DateTime&)> act = [](Alarm&, DateTime&) { return true; };
    int calls = 0;
    DateTime givenDate;
    bool givenNew = false;
    bool EditAlarm(Alarm& record, DateTime& date, bool isNew) override
    {
        ++calls;
        // Taken before act runs, so it holds the date the flow offered and not the one a test puts
        // in its place.
        givenDate = date;
        givenNew = isNew;
        return act(record, date);
    }
};

// Members are built in the order they are declared: the store needs the options and clock of env,
// and the flow needs the store and the editor. Moving store or flow further up would hand them
// objects not yet constructed.
class StoreTest : public ::testing::Test
{
protected:
    // Wednesday 13 March 2024, 10:00.
    StoreTestEnv env;
    FakeView view;
    FakeEditor editor;
    // The options are shared with env, so a test that changes env.options->dataFolder later on
    // redirects the store's files too.
    AlarmStore store{*env.options, env.clock};
    AlarmEditFlow flow{store, &editor, [this] { ++view.filed; }};

    void Put(const std::string& name, const std::vector<Alarm>& alarms)
    {
        // An ASSERT needs a function returning void, and its failure leaves only this helper; the
        // calling test runs on.
        ASSERT_TRUE(env.files->SaveFile(alarms, env.Path(name)));
    }
    // Loads the file afresh, past the store, so a comparison shows what was written and not what
    // the store remembers. The result of the load is not checked; tests that expect a file to be
    // gone ask Exists.
    std::vector<Alarm> Read(const std::string& name)
    {
        std::vector<Alarm> alarms;
        env.files->LoadFile(alarms, env.Path(name), env.clock.Now());
        return alarms;
    }
    bool Exists(const std::string& name) { return std::filesystem::exists(env.Path(name)); }
    void Init() { store.Init(&view); }
    // The day was already begun, so Init keeps the periodical done bits.
    void MarkDayBegun() { env.profile.WriteString("Options", "StartingDate", "03/13/2024"); }
    // Compares the day alone, because the selected date can carry a time: after Init it is
    // 10:00:00 on 13 March, while dates made with Day stand at midnight.
    void ExpectSelectedDay(int y, int mo, int d)
    {
        EXPECT_EQ(store.SelectedDate().GetYear(), y);
        EXPECT_EQ(store.SelectedDate().GetMonth(), mo);
        EXPECT_EQ(store.SelectedDate().GetDay(), d);
    }
};

} // namespace

TEST_F(StoreTest, FileNamesCarryTheDate)
{
    // The time of day, 17:45 here, does not enter the name, and month and day are padded to two
    // digits.
    EXPECT_EQ(AlarmFiles::FileName(DateTime(2007, 3, 9, 17, 45, 0)), "BA_2007_03_09.alm");
    EXPECT_EQ(env.files->PeriodicalFilePath(), env.Path("Templates.alm"));
}

TEST_F(StoreTest, NewDayClearsPeriodicalDoneBitsOncePerCalendarDay)
{
    // The profile has no StartingDate yet, so Init takes this start for a new day and clears the
    // done bit, in memory and in the file.
    Alarm daily = MakeAlarm(8, 0, "daily", PeriodFlag::Daily);
    daily.flags |= AlarmFlag::Done;
    Put("Templates.alm", {daily});

    Init();
    EXPECT_FALSE(store.Periodicals().at(0).IsDone());
    EXPECT_FALSE(Read("Templates.alm").at(0).IsDone());
    EXPECT_EQ(env.profile.Raw("Options", "StartingDate"), "03/13/2024");
    EXPECT_EQ(store.SelectedDate(), DateTime(2024, 3, 13, 10, 0, 0));

    // A done bit set during the day has to survive another NewDay on the same date, or an alarm
    // that rang would ring again after a restart.
    store.PeriodicalAt(0).flags |= AlarmFlag::Done;
    store.SavePeriodicals();
    store.NewDay(); // same day again, as after a restart
    EXPECT_TRUE(store.Periodicals().at(0).IsDone());

    // Five seconds past midnight is a new calendar day: the bit goes, the profile gets the new
    // date and the selection moves along.
    env.clock.Set(DateTime(2024, 3, 14, 0, 0, 5));
    store.NewDay();
    EXPECT_FALSE(store.Periodicals().at(0).IsDone());
    EXPECT_FALSE(Read("Templates.alm").at(0).IsDone());
    EXPECT_EQ(env.profile.Raw("Options", "StartingDate"), "03/14/2024");
    ExpectSelectedDay(2024, 3, 14);
}

// The first day change of a start may wait until the window shows. Until then the files tell of
// the day before, and whatever reads or writes the periodicals writes the new day first.
TEST_F(StoreTest, AHeldDayChangeIsWrittenWhenAskedOrWithThePeriodicalsNextSavedOrRead)
{
    Alarm daily = MakeAlarm(8, 0, "daily", PeriodFlag::Daily);
    daily.flags |= AlarmFlag::Done;
    // The four ways by which a held day change reaches the disk. Only the second one also sets a
    // done bit, after the day change has cleared it in memory.
    const struct
    {
        const char* what;
        std::function<void()> then;
    } cases[] = {
        {"asked", [&] { store.WriteHeldDayChange(); }},
        {"saved after a ring",
         [&] {
             store.PeriodicalAt(0).flags |= AlarmFlag::Done;
             store.SavePeriodicals();
         }},
        {"read again", [&] { store.LoadPeriodicals(); }},
        {"a new day", [&] { store.NewDay(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same store serves all rounds, so each one puts back the done alarm and yesterday's
        // date. Init then finds a day change, clears the bit in memory and, with WhenAsked, leaves
        // file and profile as they were.
        Put("Templates.alm", {daily});
        env.profile.WriteString("Options", "StartingDate", "03/12/2024");
        store.Init(&view, AlarmStore::DayChangeWrite::WhenAsked);
        EXPECT_FALSE(store.Periodicals().at(0).IsDone());
        EXPECT_TRUE(Read("Templates.alm").at(0).IsDone()) << "not yet written";
        EXPECT_EQ(env.profile.Raw("Options", "StartingDate"), "03/12/2024");

        c.then();
        // The ring belongs to the new day, so its bit must end up in the file. In the other cases
        // the bit of the day before must be gone, also when the periodicals are read again from a
        // file that still had it.
        const bool rang = std::string(c.what) == "saved after a ring";
        EXPECT_EQ(store.Periodicals().at(0).IsDone(), rang);
        EXPECT_EQ(Read("Templates.alm").at(0).IsDone(), rang);
        EXPECT_EQ(env.profile.Raw("Options", "StartingDate"), "03/13/2024");
        // A second write must do nothing. If it cleared the bits once more, the ring just saved
        // would be lost.
        store.WriteHeldDayChange(); // nothing held any more
        EXPECT_EQ(Read("Templates.alm").at(0).IsDone(), rang);
    }
}

TEST_F(StoreTest, MonthsMoveWithAFixed28DayFebruary)
{
    struct Case
    {
        DateTime from;
        int delta;
        int y, m, d;
    };
    // The day is cut to the length of the month arrived at, with February counted as 28 days: 31
    // May gives 30 June, 31 March gives 28 February, while 31 December keeps its day in January.
    // Stepping over the turn of the year changes the year too.
    const Case cases[] = {
        {Day(2024, 1, 31), 1, 2024, 2, 28}, // also in a leap year
        {Day(2023, 1, 31), 1, 2023, 2, 28},
        {Day(2024, 1, 15), -1, 2023, 12, 15},
        {Day(2024, 12, 31), 1, 2025, 1, 31},
        {Day(2024, 3, 31), -1, 2024, 2, 28},
        {DateTime(2024, 5, 31, 13, 30, 0), 1, 2024, 6, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.Format());
        store.SelectDate(c.from);
        if (c.delta > 0)
            store.NextMonth();
        else
            store.PrevMonth();
        // A step also drops the time of day: from 31 May 13:30 the selection lands on 30 June
        // 00:00.
        EXPECT_EQ(store.SelectedDate(), DateTime(c.y, c.m, c.d, 0, 0, 0));
    }
}

TEST_F(StoreTest, MonthsStopAtTheFirstAndLastValidMonth)
{
    // December 9999 and January 100 are the ends. A step beyond them is refused and leaves the
    // selection untouched, including its 10:30; a step that succeeds sets midnight, which is how
    // the expectations tell the two apart.
    const DateTime last(9999, 12, 15, 10, 30, 0), first(100, 1, 20, 10, 30, 0);
    store.SelectDate(last);
    store.NextMonth();
    EXPECT_EQ(store.SelectedDate(), last);
    store.PrevMonth();
    EXPECT_EQ(store.SelectedDate(), Day(9999, 11, 15));

    store.SelectDate(first);
    store.PrevMonth();
    EXPECT_EQ(store.SelectedDate(), first);
    store.NextMonth();
    EXPECT_EQ(store.SelectedDate(), Day(100, 2, 20));
}

TEST_F(StoreTest, SelectingADateLoadsItsAlarms)
{
    // The file belongs to 1 April, so neither 31 March nor 30 April, where the month step lands,
    // may show its alarm.
    Put("BA_2024_04_01.alm", {MakeAlarm(8, 0, "april")});
    store.SelectDate(DateTime(2024, 3, 31, 0, 0, 0));
    EXPECT_TRUE(store.DateAlarms().empty());
    store.NextMonth(); // 30 April
    EXPECT_TRUE(store.DateAlarms().empty());
    store.SelectDate(Day(2024, 4, 1));
    ASSERT_EQ(store.DateAlarms().size(), 1u);
    EXPECT_EQ(store.DateAlarms()[0].text, "april");
}

TEST_F(StoreTest, FindsTheLastDateAlarmWithinSevenMinutes)
{
    // The times are added in the order given, and expected is an index in that order, with -1 for
    // none found.
    struct Case
    {
        std::vector<std::pair<int, int>> times;
        int h, m;
        int expected;
    };
    // In the first two rows both alarms are six minutes away and index 1 wins in either order, so
    // it is the position in the list that decides and not the time. 23:58 and 0:02 are four
    // minutes apart on a clock face, yet they do not match.
    const Case cases[] = {
        {{{9, 54}, {10, 6}}, 10, 0, 1},
        {{{10, 6}, {9, 54}}, 10, 0, 1},
        {{{10, 8}}, 10, 0, -1},
        {{{10, 7}, {9, 52}}, 10, 0, 0}, // seven minutes is near, eight is not
        {{{23, 58}}, 0, 2, -1},         // no wrap past midnight
        {{}, 10, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.times));
        // Selecting the date loads its alarms again. Nothing was saved for 20 March, so the
        // unsaved alarms of the round before vanish and the indices start at 0.
        store.SelectDate(Day(2024, 3, 20));
        for (auto [h, m] : c.times)
            store.AddDateAlarm(MakeAlarm(h, m));
        EXPECT_EQ(store.FindDateAlarmNear(c.h, c.m), c.expected);
    }
}

TEST_F(StoreTest, FindsOnlyPeriodicalsThatOccurOnTheSelectedDate)
{
    store.AddPeriodical(MakeAlarm(10, 0, "thursdays", PeriodFlag::Weekly | kThursday));
    store.AddPeriodical(MakeAlarm(10, 30, "daily", PeriodFlag::Daily));
    store.SelectDate(Day(2024, 3, 20)); // a Wednesday
    // The weekly alarm has exactly the time asked for but does not occur on a Wednesday, and the
    // daily one at 10:30 is too far from 10:00. At 10:25 the daily one is five minutes off, and
    // the answer is its index among all periodicals, not among those of the day.
    EXPECT_EQ(store.FindPeriodicalNear(10, 0), -1);
    EXPECT_EQ(store.FindPeriodicalNear(10, 25), 1);
    store.SelectDate(Day(2024, 3, 21));
    EXPECT_EQ(store.FindPeriodicalNear(10, 0), 0);
}

TEST_F(StoreTest, AdditionsMarkAlarmsThatArePastAsDone)
{
    struct Case
    {
        const char* name;
        uint32_t period;
        DateTime selected;
        int h, m;
        bool done;
    };
    // For a date alarm, date and time together are compared with now. For a periodical the done
    // bit speaks of today's ring: a daily one for 9:00 is done even when filed from tomorrow, as
    // is one due at 10:00 with the clock at 10:00. A Thursday alarm does not ring on this
    // Wednesday, so it stays open.
    const Case cases[] = {
        {"today, earlier", 0, Day(2024, 3, 13), 9, 0, true},
        {"today, later", 0, Day(2024, 3, 13), 11, 0, false},
        {"yesterday", 0, Day(2024, 3, 12), 23, 0, true},
        {"tomorrow", 0, Day(2024, 3, 14), 1, 0, false},
        {"daily, today earlier", PeriodFlag::Daily, Day(2024, 3, 13), 9, 0, true},
        {"daily, today later", PeriodFlag::Daily, Day(2024, 3, 13), 11, 0, false},
        {"daily from tomorrow, already rung today", PeriodFlag::Daily, Day(2024, 3, 14), 9, 0, true},
        {"daily from tomorrow, due this minute", PeriodFlag::Daily, Day(2024, 3, 14), 10, 0, true},
        {"thursdays from tomorrow", PeriodFlag::Weekly | kThursday, Day(2024, 3, 14), 9, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.SelectDate(c.selected);
        const Alarm alarm = MakeAlarm(c.h, c.m, "", c.period);
        if (c.period) {
            store.AddPeriodical(alarm);
            EXPECT_EQ(store.Periodicals().back().IsDone(), c.done);
            // A periodical added to the store takes the selected date as its own.
            EXPECT_EQ(store.Periodicals().back().date, c.selected);
        } else {
            store.AddDateAlarm(alarm);
            EXPECT_EQ(store.DateAlarms().back().IsDone(), c.done);
        }
    }
}

TEST_F(StoreTest, DeletionsSaveAndKeepTodayInStepWithTheSelectedDate)
{
    const Alarm a = MakeAlarm(8, 0, "a"), b = MakeAlarm(12, 0, "b");
    const Alarm daily = MakeAlarm(8, 5, "d", PeriodFlag::Daily);
    Put("BA_2024_03_13.alm", {a, b});
    Put("Templates.alm", {daily});
    Init();
    ASSERT_EQ(store.TodayAlarms().size(), 2u);

    // The record is found by equality, and the deletion is saved at once. The selected day is
    // today, so the separate list of today's alarms has to lose it as well, or the alarm could
    // still ring.
    store.Delete(b);
    EXPECT_EQ(Read("BA_2024_03_13.alm"), std::vector<Alarm>{a});
    EXPECT_EQ(store.TodayAlarms(), std::vector<Alarm>{a});
    EXPECT_GT(view.markRefreshes, 0);

    store.Delete(MakeAlarm(8, 0, "not stored"));
    EXPECT_EQ(store.DateAlarms().size(), 1u);

    // 8:03 is near both alarms, three minutes from the date alarm at 8:00 and two from the daily
    // one at 8:05. The date alarm still goes first, and as the last of its day it takes its file
    // with it.
    store.DeleteAt(8, 3); // the date alarm comes first
    EXPECT_FALSE(Exists("BA_2024_03_13.alm"));
    EXPECT_TRUE(store.TodayAlarms().empty());
    EXPECT_EQ(store.Periodicals().size(), 1u);
    store.DeleteAt(8, 3);
    EXPECT_FALSE(Exists("Templates.alm"));
    // With nothing left to find, a deletion changes nothing and reports no error.
    store.DeleteAt(8, 3);
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(StoreTest, SavingTodaysAlarmsRefreshesTheSelectedTodayList)
{
    Put("BA_2024_03_13.alm", {MakeAlarm(9, 0, "rang")});
    Init();
    // Today's alarms and those of the selected date are two lists, even when both are the same
    // day. The bit is set in the first only, and saving has to carry it over to the second.
    store.TodayAlarmAt(0).flags |= AlarmFlag::Done; // as the heartbeat marks it
    store.SaveTodayAlarms();
    EXPECT_TRUE(Read("BA_2024_03_13.alm").at(0).IsDone());
    EXPECT_TRUE(store.DateAlarms().at(0).IsDone());
}

TEST_F(StoreTest, AFileThatCannotBeWrittenIsReportedAndMemoryKept)
{
    // The folder does not exist. Just one error is expected, from the save, so Init finding no
    // files there is no error.
    env.options->dataFolder = env.Path("missing/deeper/");
    Init();
    store.AddDateAlarm(MakeAlarm(11, 0, "kept"));
    store.SaveDateAlarms();
    ASSERT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.errors[0].first, "Persisting File open Error!");
    EXPECT_EQ(view.errors[0].second, "Chime Warden Plus");
    // The failed save must not drop the alarm from memory, which is then the only place that has
    // it.
    ASSERT_EQ(store.DateAlarms().size(), 1u);
    EXPECT_EQ(store.DateAlarms()[0].text, "kept");
}

TEST_F(StoreTest, NewAlarmConfirmedIsFiledUnderTheSelectedDate)
{
    Init();
    // Only the text is changed here; the time 9:00 comes from the position passed to EditAt, and
    // the date offered is the selected one.
    editor.act = [](Alarm& alarm, DateTime&) {
        alarm.text = "new";
        return true;
    };
    const Alarm result = flow.EditAt(9, 0, true);
    EXPECT_TRUE(editor.givenNew);
    EXPECT_EQ(editor.givenDate, store.SelectedDate());
    EXPECT_EQ(result.text, "new");
    EXPECT_EQ(result.time, TimeOfDay(9, 0));
    EXPECT_FALSE(result.IsDone()); // returned as the dialog left it, before filing
    const auto stored = Read("BA_2024_03_13.alm");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0].IsDone()); // 9:00 had passed
    // The selected date is today, so filing has to bring the list of today's alarms up to date
    // too.
    EXPECT_EQ(store.TodayAlarms(), stored);
    EXPECT_EQ(view.filed, 1);
}

TEST_F(StoreTest, ANewAlarmStartsFromThePresettingOnTheDayItIsMade)
{
    env.profile.WriteInt("MsgPresetting", "nFlags", 0x246);
    env.profile.WriteString("MsgPresetting", "sSoundFile", "bell.wav");
    Init();
    Alarm given;
    // Keeps a copy of the record as the dialog receives it and then cancels, since only the preset
    // values are of interest and nothing needs filing.
    editor.act = [&given](Alarm& alarm, DateTime&) {
        given = alarm;
        return false;
    };
    flow.EditAt(9, 0, true);
    EXPECT_EQ(given.time, TimeOfDay(9, 0));
    EXPECT_EQ(given.flags, 0x246u);
    EXPECT_EQ(given.soundFile, "bell.wav");
    // The start is one second past midnight of the current day, not the 9:00 at which the alarm
    // rings.
    EXPECT_EQ(given.start, DateTime(2024, 3, 13, 0, 0, 1));
}

TEST_F(StoreTest, CancelPutsAnExistingPeriodicalBackUntouched)
{
    Alarm first = MakeAlarm(10, 0, "first", PeriodFlag::Daily);
    first.flags |= AlarmFlag::Done;
    first.date = Day(2024, 3, 1);
    Put("Templates.alm", {first, MakeAlarm(14, 0, "second", PeriodFlag::Daily)});
    // Read before Init, so the comparison at the end covers both the start and the cancelled edit:
    // neither may change a byte of the file. That needs the day marked as begun, or Init would
    // clear the done bit and write.
    const auto before = ReadBytes(env.Path("Templates.alm"));
    MarkDayBegun();
    Init();
    const DateTime selected = store.SelectedDate();

    // Changes both the record and the date before cancelling, so the test fails if the flow lets
    // either one reach the store.
    editor.act = [](Alarm& alarm, DateTime& date) {
        alarm.text = "changed";
        date = Day(2030, 1, 1);
        return false;
    };
    // 10:02 is near enough to the alarm at 10:00. A stored periodical is offered with its own
    // date, 1 March, and not with the selected one.
    flow.EditAt(10, 2, false);
    EXPECT_FALSE(editor.givenNew);
    EXPECT_EQ(editor.givenDate, Day(2024, 3, 1)); // its own date
    ASSERT_EQ(store.Periodicals().size(), 2u);
    EXPECT_EQ(store.Periodicals()[0].text, "first");
    EXPECT_TRUE(store.Periodicals()[0].IsDone());
    EXPECT_EQ(store.Periodicals()[0].date, Day(2024, 3, 1));
    EXPECT_EQ(ReadBytes(env.Path("Templates.alm")), before);
    EXPECT_EQ(store.SelectedDate(), selected);
    EXPECT_EQ(view.filed, 0);
}

TEST_F(StoreTest, ATargetDateAlarmMadeWeeklyLeavesItsDayFile)
{
    Put("BA_2024_03_13.alm", {MakeAlarm(15, 0, "a")});
    Init();
    // Only the period changes; the flow has to see from it that the record now belongs among the
    // periodicals.
    editor.act = [](Alarm& alarm, DateTime&) {
        alarm.periodFlags = PeriodFlag::Weekly | kFriday;
        return true;
    };
    flow.EditAt(15, 0, false);
    // It was the only alarm of its day, so moving it out removes the day file.
    EXPECT_FALSE(Exists("BA_2024_03_13.alm"));
    const auto periodicals = Read("Templates.alm");
    ASSERT_EQ(periodicals.size(), 1u);
    EXPECT_EQ(periodicals[0].text, "a");
    // A date alarm turned periodical takes the selected date with its time, the 10:00 that Init
    // set from the clock.
    EXPECT_EQ(periodicals[0].date, DateTime(2024, 3, 13, 10, 0, 0));
    ExpectSelectedDay(2024, 3, 15); // on to the first Friday
    EXPECT_TRUE(store.TodayAlarms().empty());
}

TEST_F(StoreTest, APeriodicalMadeATargetDateAlarmGoesToTheFileOfItsDate)
{
    Alarm daily = MakeAlarm(10, 0, "p", PeriodFlag::Daily);
    daily.date = Day(2024, 3, 13);
    Put("Templates.alm", {daily});
    Init();
    // With no period flags the record is a date alarm again. It leaves the periodicals, whose file
    // goes with its last alarm, and is filed under the date it carried, here today.
    editor.act = [](Alarm& alarm, DateTime&) {
        alarm.periodFlags = 0;
        return true;
    };
    flow.EditAt(10, 0, false);
    EXPECT_FALSE(Exists("Templates.alm"));
    const auto stored = Read("BA_2024_03_13.alm");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text, "p");
    EXPECT_EQ(store.TodayAlarms(), stored);
}

TEST_F(StoreTest, ANewDateMovesATargetDateAlarmToAnotherFile)
{
    Put("BA_2024_03_13.alm", {MakeAlarm(15, 0, "moving"), MakeAlarm(16, 0, "staying")});
    Init();
    editor.act = [](Alarm&, DateTime& date) {
        date = Day(2024, 3, 20);
        return true;
    };
    const Alarm moved = flow.EditAt(15, 0, false);
    EXPECT_EQ(moved.text, "moving");
    // The old file is written again without the moved alarm. If only the new file were saved, the
    // alarm would come back on its old day.
    EXPECT_EQ(Read("BA_2024_03_13.alm"), std::vector<Alarm>{MakeAlarm(16, 0, "staying")});
    const auto stored = Read("BA_2024_03_20.alm");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text, "moving");
    EXPECT_FALSE(stored[0].IsDone());
    // The selection follows the alarm to 20 March, while today's list stays with 13 March and
    // keeps the one alarm left there.
    EXPECT_EQ(store.SelectedDate(), Day(2024, 3, 20));
    EXPECT_EQ(store.TodayAlarms().size(), 1u);
}

TEST_F(StoreTest, AConfirmedWeeklyAlarmSelectsItsFirstDayFromTheSelectedDate)
{
    struct Case
    {
        const char* name;
        uint32_t days;
        int day;
    };
    // The search begins with the selected day itself, so Wednesday stays on the 13th. With two
    // days set the nearer one counts, and Monday is found in the next week, on the 18th. With no
    // day set there is nothing to find, and the selection ends 14 days on, at the 27th.
    const Case cases[] = {
        {"Wednesday", PeriodFlag::Sunday << 3, 13},
        {"Friday", kFriday, 15},
        {"Monday and Friday", (PeriodFlag::Sunday << 1) | kFriday, 15},
        {"Monday", PeriodFlag::Sunday << 1, 18},
        {"no day", 0, 27},
    };
    Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before moved the selection, and the expected days count from the 13th.
        store.SelectDate(Day(2024, 3, 13));
        editor.act = [&](Alarm& alarm, DateTime&) {
            alarm.periodFlags = PeriodFlag::Weekly | c.days;
            return true;
        };
        flow.EditAt(9, 0, true);
        ExpectSelectedDay(2024, 3, c.day);
    }
}

TEST_F(StoreTest, EditFindsTheEqualStoredRecord)
{
    Alarm weekly = MakeAlarm(7, 0, "gym", PeriodFlag::Weekly | (PeriodFlag::Sunday << 1));
    weekly.date = Day(2024, 3, 4);
    Put("Templates.alm", {weekly, MakeAlarm(20, 0, "other", PeriodFlag::Daily)});
    Init();

    // Same time as the stored weekly alarm, but not an equal record. Edit compares records and not
    // times, so it hands this one back unchanged and never opens the dialog.
    const Alarm stranger = MakeAlarm(7, 0, "not stored", PeriodFlag::Daily);
    EXPECT_EQ(flow.Edit(stranger, false).text, "not stored");
    EXPECT_EQ(editor.calls, 0);

    editor.act = [](Alarm& alarm, DateTime&) {
        alarm.text = "gym at seven";
        return true;
    };
    const Alarm result = flow.Edit(weekly, false);
    EXPECT_EQ(editor.givenDate, Day(2024, 3, 4));
    EXPECT_EQ(result.text, "gym at seven");
    const auto stored = Read("Templates.alm");
    ASSERT_EQ(stored.size(), 2u);
    // An edited record is taken out and added at the end, so indices held from before an edit may
    // point at another alarm.
    EXPECT_EQ(stored[0].text, "other");
    EXPECT_EQ(stored[1].text, "gym at seven");
    EXPECT_EQ(stored[1].date, Day(2024, 3, 4)); // still its own date
    ExpectSelectedDay(2024, 3, 18);             // on from where the user was to its first Monday
}

// An alarm made on an earlier day is done for today only once today's time has come; editing
// it leaves the calendar where the user was.
TEST_F(StoreTest, EditingAPeriodicalMadeOnAnEarlierDayKeepsTodaysRing)
{
    struct Case
    {
        const char* name;
        uint32_t period;
        int h, m;
        bool doneBefore, doneAfter;
    };
    // After an edit the done bit is worked out anew from today's time. A daily alarm for 8:00 is
    // done whether it rang or not, one for 11:00 is still to come, and a Thursday alarm loses its
    // bit because it does not occur today.
    const Case cases[] = {
        {"daily, later today", PeriodFlag::Daily, 11, 0, false, false},
        {"daily, rung this morning", PeriodFlag::Daily, 8, 0, true, true},
        {"daily, this morning, not rung", PeriodFlag::Daily, 8, 0, false, true},
        {"Wednesdays, later today", PeriodFlag::Weekly | (PeriodFlag::Sunday << 3), 11, 0, false, false},
        {"Thursdays, earlier in the day", PeriodFlag::Weekly | kThursday, 8, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Alarm old = MakeAlarm(c.h, c.m, "old", c.period);
        old.date = Day(2024, 2, 21);
        old.start = DateTime(2024, 2, 18, 0, 0, 1);
        if (c.doneBefore)
            old.flags |= AlarmFlag::Done;
        Put("Templates.alm", {old});
        // Without this, Init would take the start for a new day and clear the done bit that
        // doneBefore has just put in the file.
        MarkDayBegun();
        Init();
        editor.act = [](Alarm& msg, DateTime&) {
            msg.text = "edited";
            return true;
        };
        // EditAt finds only periodicals that occur on the selected date. The Thursday alarm does
        // not on this Wednesday, so it has to be looked up as a record.
        if (old.OccursOn(store.SelectedDate()))
            flow.EditAt(c.h, c.m, false); // from its mark on the clock face
        else
            flow.Edit(old, false); // from the alarm list
        const auto stored = Read("Templates.alm");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].text, "edited");
        EXPECT_EQ(stored[0].IsDone(), c.doneAfter);
        EXPECT_EQ(stored[0].date, Day(2024, 2, 21));
        ExpectSelectedDay(2024, 3, (c.period & kThursday) ? 14 : 13);
    }
}

TEST_F(StoreTest, APeriodicalMadeOnAPastSelectedDateRingsToday)
{
    Init();
    // The alarm is filed under 1 March, which is past, but done is judged by today's 11:00, which
    // is still ahead at 10:00. The selection stays on 1 March, since a daily alarm occurs there
    // too.
    store.SelectDate(Day(2024, 3, 1));
    editor.act = [](Alarm& msg, DateTime&) {
        msg.periodFlags = PeriodFlag::Daily;
        msg.start = DateTime(2024, 3, 1, 0, 0, 1);
        return true;
    };
    flow.EditAt(11, 0, true);
    const auto stored = Read("Templates.alm");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].IsDone());
    EXPECT_EQ(stored[0].date, Day(2024, 3, 1));
    ExpectSelectedDay(2024, 3, 1);
    // An alarm without text is listed as "No text".
    EXPECT_EQ(store.UpcomingText(), "11:00 No text");
}

// A rung alarm moved ahead rings again, whatever its new time of day; one moved into the
// past stays done.
TEST_F(StoreTest, AMovedAlarmIsDoneOnlyWhenItsNewDateAndTimeHavePassed)
{
    struct Case
    {
        const char* name;
        DateTime date;
        int h, m;
        const char* file;
        bool done;
    };
    // The alarm starts out done, so the bit must be cleared as well as set. Date and time count
    // together: 8:00 tomorrow is ahead although 8:00 is past today, and 23:00 yesterday is past
    // although 23:00 is still to come today.
    const Case cases[] = {
        {"tomorrow, earlier time", Day(2024, 3, 14), 8, 0, "BA_2024_03_14.alm", false},
        {"next month, earlier time", Day(2024, 4, 2), 7, 0, "BA_2024_04_02.alm", false},
        {"today, later", Day(2024, 3, 13), 11, 0, "BA_2024_03_13.alm", false},
        {"today, earlier", Day(2024, 3, 13), 9, 30, "BA_2024_03_13.alm", true},
        {"yesterday, later time", Day(2024, 3, 12), 23, 0, "BA_2024_03_12.alm", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the day files of earlier rounds, so the single alarm counted below comes from
        // this round's move.
        for (const char* name :
             {"BA_2024_03_12.alm", "BA_2024_03_13.alm", "BA_2024_03_14.alm", "BA_2024_04_02.alm"})
            std::filesystem::remove(env.Path(name));
        Alarm rung = MakeAlarm(9, 0, "rung");
        rung.flags |= AlarmFlag::Done;
        Put("BA_2024_03_13.alm", {rung});
        Init();
        editor.act = [&c](Alarm& msg, DateTime& date) {
            msg.time = TimeOfDay(c.h, c.m);
            date = c.date;
            return true;
        };
        flow.EditAt(9, 0, false);
        const auto stored = Read(c.file);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].IsDone(), c.done);
    }
}

TEST_F(StoreTest, UpcomingTextListsWhatIsStillToComeToday)
{
    Init();
    // With nothing to come, the text is a fixed caption and not empty.
    EXPECT_EQ(store.UpcomingText(), "Chime Warden");

    // Done but with snooze minutes set: such an alarm will ring again, so it stays in the list
    // under its original 09:00 with a mark behind its text.
    Alarm snoozing = MakeAlarm(9, 0, "snoozing");
    snoozing.flags |= AlarmFlag::Done;
    snoozing.snoozeMinutes = 5;
    Alarm done = MakeAlarm(8, 0, "done");
    done.flags |= AlarmFlag::Done;
    // The two equal alarms at 11:00 give one line.
    Put("BA_2024_03_13.alm", {MakeAlarm(11, 0, "later"), snoozing, done, MakeAlarm(11, 0, "later")});
    // Out of order on purpose, as the text is sorted by time. 09:30 is past and drops out although
    // it is not marked done, 10:00 is due this very minute and still counts, and the Thursday
    // alarm does not occur today.
    Put("Templates.alm",
        {MakeAlarm(12, 0, "noon", PeriodFlag::Daily), MakeAlarm(9, 30, "morning", PeriodFlag::Daily),
         MakeAlarm(12, 0, "thursdays", PeriodFlag::Weekly | kThursday),
         MakeAlarm(10, 0, "now", PeriodFlag::Daily)});
    MarkDayBegun();
    // Reads the files put in place after Init, although the date is unchanged.
    store.NewDay();
    EXPECT_EQ(store.UpcomingText(), "09:00 snoozing Z.z.z\r\n10:00 now\r\n11:00 later\r\n12:00 noon");
}

// The text as the tray shows it: each "\r\n" as one line break.
std::string AsShown(std::string text)
{
    // The search goes on behind the line break just put in, so "\r\n\r\n" becomes two breaks and
    // not one.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

TEST_F(StoreTest, UpcomingTextForAShortDisplayIsTheWholeTextsLeadingLines)
{
    // Many short lines in no order, equal lines, equal minutes, line breaks in texts and times
    // that do not print as HH:MM, which sort apart from the others.
    std::vector<Alarm> today;
    // Gives hours from 11 to 22. Time and text repeat after 60 steps, so i = 1 and i = 61 both
    // give "18:13 x", and the 400 alarms hold many equal lines.
    for (int i = 0; i < 400; ++i)
        today.push_back(MakeAlarm(11 + (i * 7) % 12, (i * 13) % 60, i % 5 == 0 ? "\r\n" : "x"));
    // Shares its minute with the alarm of i = 0, whose text is a line break, and equals a
    // periodical below, so equal lines also meet across the two lists.
    today.push_back(MakeAlarm(11, 0, "x"));
    today.push_back(MakeAlarm(11, 0, "a"));
    today.push_back(MakeAlarm(-1, 5, "odd"));
    today.push_back(MakeAlarm(99, 0, "odd"));
    Put("BA_2024_03_13.alm", today);
    Put("Templates.alm",
        {MakeAlarm(10, 30, "y", PeriodFlag::Daily), MakeAlarm(11, 0, "x", PeriodFlag::Daily)});
    MarkDayBegun();
    Init();
    const std::string whole = store.UpcomingText();
    for (const size_t chars : {size_t{0}, size_t{7}, size_t{20}, size_t{127}, size_t{1000}, size_t{100000}}) {
        SCOPED_TRACE(chars);
        const std::string part = store.UpcomingText(chars);
        // The short text has to be a true beginning of the whole one and may end only where a line
        // break follows or the whole text ends.
        ASSERT_EQ(whole.compare(0, part.size(), part), 0);
        EXPECT_TRUE(part.size() == whole.size() || whole.compare(part.size(), 2, "\r\n") == 0);
        // The count is in characters as shown, with a line break as one, so the raw text may have
        // to be longer than chars to fill the display.
        EXPECT_EQ(AsShown(part).substr(0, chars), AsShown(whole).substr(0, chars));
    }
    // Without this, returning the whole text each time would pass the checks above.
    EXPECT_LT(store.UpcomingText(20).size(), whole.size() / 2);
    EXPECT_EQ(store.UpcomingText(100000), whole);
}

TEST_F(StoreTest, MarksAreTheDateAlarmsThenThePeriodicalsOfTheSelectedDate)
{
    Put("BA_2024_03_20.alm", {MakeAlarm(8, 0, "a"), MakeAlarm(9, 0, "")});
    Put("Templates.alm", {MakeAlarm(11, 0, "thursdays", PeriodFlag::Weekly | kThursday),
                          MakeAlarm(10, 0, "", PeriodFlag::Daily)});
    Init();
    store.SelectDate(Day(2024, 3, 20));
    auto marks = store.Marks();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].alarm.text, "a");
    EXPECT_FALSE(marks[0].periodical);
    // The index counts in the alarm's own list and not among the marks. The daily alarm below is
    // the third mark but has index 1, because the Thursday alarm before it in the file is left out
    // on a Wednesday.
    EXPECT_EQ(marks[1].index, 1);
    EXPECT_TRUE(marks[2].periodical);
    EXPECT_EQ(marks[2].index, 1);
    EXPECT_EQ(markText(marks[1].alarm), "09:00 Once\n No message.");
    EXPECT_EQ(markText(marks[2].alarm), "10:00 Daily\n No message.");
    EXPECT_EQ(markText(marks[0].alarm), "08:00 Once\n a");
}

// The due list and the periodical alarms of a day are worked out once and kept: every change of
// the alarms, of the minute and of the day shows at once, within the same second.
TEST_F(StoreTest, DueListAndMarksFollowEveryChangeOfTheAlarms)
{
    Put("BA_2024_03_13.alm", {MakeAlarm(11, 0, "today")});
    Put("Templates.alm", {MakeAlarm(10, 0, "now", PeriodFlag::Daily),
                          MakeAlarm(12, 0, "thursdays", PeriodFlag::Weekly | kThursday)});
    MarkDayBegun();
    Init();
    // Joins the texts in mark order, so one comparison checks both which alarms are marked and
    // their order.
    const auto marked = [this] {
        std::string texts;
        for (const MarkedAlarm& mark : store.Marks())
            texts += mark.alarm.text + ";";
        return texts;
    };
    EXPECT_EQ(store.UpcomingText(), "10:00 now\r\n11:00 today");
    EXPECT_EQ(marked(), "today;now;");

    // Edited in the alarm dialog: the weekly alarm now rings on Wednesdays too.
    editor.act = [](Alarm& record, DateTime&) {
        // The weekday bits run from Sunday upwards, so one place below Thursday is Wednesday.
        record.periodFlags |= kThursday >> 1;
        return true;
    };
    flow.Edit(store.Periodicals().at(1), false);
    EXPECT_EQ(store.UpcomingText(), "10:00 now\r\n11:00 today\r\n12:00 thursdays");
    EXPECT_EQ(marked(), "today;now;thursdays;");
    EXPECT_EQ(store.FindPeriodicalNear(12, 0), 1);

    // Marked by the heartbeat, one of each kind.
    store.TodayAlarmAt(0).flags |= AlarmFlag::Done;
    store.SaveTodayAlarms();
    // The alarm is changed in place through the reference; the text asked for after the saves must
    // no longer list either of the two.
    store.PeriodicalAt(0).flags |= AlarmFlag::Done;
    store.SavePeriodicals();
    EXPECT_EQ(store.UpcomingText(), "12:00 thursdays");

    store.AddPeriodical(MakeAlarm(13, 0, "added", PeriodFlag::Daily));
    store.SavePeriodicals();
    EXPECT_EQ(store.UpcomingText(), "12:00 thursdays\r\n13:00 added");
    // Marks also show alarms that are done, so "today" and "now" stay here while the upcoming text
    // has dropped them.
    EXPECT_EQ(marked(), "today;now;thursdays;added;");
    store.Delete(store.Periodicals().at(1));
    EXPECT_EQ(store.UpcomingText(), "13:00 added");
    EXPECT_EQ(marked(), "today;now;added;");

    // Written by another program and read again.
    Put("Templates.alm", {MakeAlarm(12, 30, "written", PeriodFlag::Weekly | (kThursday >> 1))});
    store.LoadPeriodicals();
    EXPECT_EQ(store.UpcomingText(), "12:30 written");
    EXPECT_EQ(marked(), "today;written;");

    // The minute passes, then the day: Thursday's alarms are not Wednesday's.
    env.clock.Set(DateTime(2024, 3, 13, 12, 31, 0));
    EXPECT_EQ(store.UpcomingText(), "Chime Warden");
    Put("Templates.alm", {MakeAlarm(12, 30, "written", PeriodFlag::Weekly | (kThursday >> 1)),
                          MakeAlarm(9, 0, "thursdays", PeriodFlag::Weekly | kThursday)});
    store.LoadPeriodicals();
    // The selected day is still Wednesday, so the Thursday alarm just loaded is not marked yet.
    EXPECT_EQ(marked(), "today;written;");
    env.clock.Set(DateTime(2024, 3, 14, 8, 0, 0));
    store.NewDay();
    EXPECT_EQ(store.UpcomingText(), "09:00 thursdays");
    EXPECT_EQ(marked(), "thursdays;");
    // Going back must work out Wednesday's periodicals again instead of showing those kept for
    // Thursday.
    store.SelectDate(Day(2024, 3, 13));
    EXPECT_EQ(marked(), "today;written;");
}

TEST_F(StoreTest, SavesWriteThroughLinksAndKeepPermissions)
{
    namespace fs = std::filesystem;
    const fs::path elsewhere = env.folder / "elsewhere";
    fs::create_directories(elsewhere);
    // Today's file is a relative link into another folder, the periodical file an absolute one.
    Put("elsewhere/today.alm", {MakeAlarm(9, 0, "old")});
    // A relative target counts from the folder the link is in and not from the working directory,
    // so a save has to resolve it that way.
    fs::create_symlink("elsewhere/today.alm", env.Path("BA_2024_03_13.alm"));
    Put("elsewhere/templates.alm", {MakeAlarm(8, 0, "daily", PeriodFlag::Daily)});
    fs::create_symlink(elsewhere / "templates.alm", env.Path("Templates.alm"));
    fs::permissions(elsewhere / "today.alm", fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    MarkDayBegun();
    Init();

    store.AddDateAlarm(MakeAlarm(11, 0, "new"));
    store.SaveDateAlarms();
    // Replacing the file under the link's name would leave a plain file here and the old contents
    // in the other folder. The save has to reach the target and leave its permissions at read and
    // write for the owner.
    EXPECT_TRUE(fs::is_symlink(env.Path("BA_2024_03_13.alm")));
    EXPECT_EQ(Read("elsewhere/today.alm").size(), 2u);
    EXPECT_EQ(fs::status(elsewhere / "today.alm").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const Alarm daily = store.Periodicals().at(0);
    store.Delete(daily); // the last one: the file goes, the link stays
    EXPECT_TRUE(fs::is_symlink(env.Path("Templates.alm")));
    EXPECT_FALSE(fs::exists(elsewhere / "templates.alm"));
    // The link now points at nothing, and saving has to create the file at its target again.
    store.AddPeriodical(MakeAlarm(8, 30, "again", PeriodFlag::Daily));
    store.SavePeriodicals();
    EXPECT_TRUE(fs::is_symlink(env.Path("Templates.alm")));
    EXPECT_EQ(Read("elsewhere/templates.alm").size(), 1u);

    // The data folder itself a link.
    fs::create_directory_symlink(elsewhere, env.Path("linked"));
    // Changed while the store is in use; the next load and save already go through the linked
    // folder.
    env.options->dataFolder = env.Path("linked/");
    store.SelectDate(Day(2024, 3, 20));
    store.AddDateAlarm(MakeAlarm(12, 0, "via the folder link"));
    store.SaveDateAlarms();
    EXPECT_EQ(Read("elsewhere/BA_2024_03_20.alm").size(), 1u);
    EXPECT_TRUE(fs::is_symlink(env.Path("linked")));
}

TEST_F(StoreTest, TheCommandFileKeepsItsLinkAndPermissions)
{
    namespace fs = std::filesystem;
    const fs::path target = env.folder / "real.cmd";
    // The stream is a temporary and closes at the end of this statement, so the old contents are
    // on disk before the export replaces them.
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    fs::create_symlink(target, env.Path("export.cmd"));
    ASSERT_TRUE(WriteCommandFile(env.Path("export.cmd"), *env.options));
    EXPECT_TRUE(fs::is_symlink(env.Path("export.cmd")));
    const std::vector<uint8_t> bytes = ReadBytes(target.string());
    // The first 20 characters are the length of the expected heading, so the test does not depend
    // on the version that follows it.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).substr(0, 20), "QFAlarm_Cmd_Version:");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}
