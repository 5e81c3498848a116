// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm list's rows: what each list type holds, in which order, its cell texts, and the
// command file of the export.
#include "core/lists/alarm_list_rows.h"
#include "core/lists/command_file.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"
#include "store_test_env.h"
#include "support/sample_alarms.h"

#include <gtest/gtest.h>

using namespace sample_alarms;

namespace {

// Ties a list type and one dated alarm to the cell texts expected from left to right. These cases
// go straight to the static Cells, so they need no files and no store. The fixtures below instead
// write alarm files, let AlarmListRows fill itself from the store and the file index, and then
// read the rows back.
struct CellCase
{
    const char* name;
    int type;
    DatedAlarm row;
    std::vector<std::string> cells;
    // GoogleTest finds this overload through the argument's type and prints the case name in its
    // output, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class ListCellsTest : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(ListCellsTest, ShowsEachColumnOfTheRow)
{
    // Whole vectors are compared, so the number of columns is checked too: three for target dates
    // and for a single date, four for periodicals.
    EXPECT_EQ(AlarmListRows::Cells(GetParam().type, GetParam().row), GetParam().cells);
}

// Years show two digits, so 9999 ends in 99 and 100 in 00. A periodical takes its date cell from
// the alarm and not from the row: with row date 1 January and alarm date 14 March, monthly gives
// mm/14/yy and yearly 03/14/yy. In the last case each line break character becomes one space, so
// "\r\n" leaves two.
INSTANTIATE_TEST_SUITE_P(
    Rows, ListCellsTest,
    ::testing::Values(CellCase{"TargetDateOfMarch9th2007",
                               AllTargetDateAlarms,
                               {Day(2007, 3, 9), MakeAlarm(7, 5, "Dentist")},
                               {"03/09/07", "07:05", "Dentist"}},
                      CellCase{"TargetDateBefore2000",
                               AllTargetDateAlarms,
                               {Day(1990, 11, 2), MakeAlarm(7, 5, "Old")},
                               {"11/02/90", "07:05", "Old"}},
                      CellCase{"TargetDateOfTheLastYear",
                               AllTargetDateAlarms,
                               {Day(9999, 12, 31), MakeAlarm(7, 5, "Far")},
                               {"12/31/99", "07:05", "Far"}},
                      CellCase{"TargetDateOfTheFirstYear",
                               AllTargetDateAlarms,
                               {Day(100, 1, 1), MakeAlarm(7, 5, "Early")},
                               {"01/01/00", "07:05", "Early"}},
                      CellCase{"MonthlyShowsOnlyTheDay",
                               AllPeriodicalAlarms,
                               {Day(2024, 1, 1), MakeAlarm(9, 0, "Rent", PeriodFlag::Monthly, Day(2024, 3, 14))},
                               {"mm/14/yy", "09:00", "Monthly", "Rent"}},
                      CellCase{
                          "YearlyShowsMonthAndDay",
                          AllPeriodicalAlarms,
                          {Day(2024, 1, 1), MakeAlarm(9, 0, "Birthday", PeriodFlag::Yearly, Day(2024, 3, 14))},
                          {"03/14/yy", "09:00", "Yearly", "Birthday"}},
                      CellCase{"Daily",
                               AllPeriodicalAlarms,
                               {Day(2024, 1, 1), MakeAlarm(6, 30, "Run", PeriodFlag::Daily)},
                               {"Daily", "06:30", "Daily", "Run"}},
                      CellCase{"WeeklyWithInterval",
                               AllPeriodicalAlarms,
                               {Day(2024, 1, 1),
                                [] {
                                    // The lambda is called on the spot because the interval is set
                                    // as a field after MakeAlarm. An interval of 2 turns the type
                                    // cell into "Weekly*2".
                                    Alarm msg = MakeAlarm(18, 0, "Bins", PeriodFlag::Weekly | kFriday);
                                    msg.interval = 2;
                                    return msg;
                                }()},
                               {"Weekly", "18:00", "Weekly*2", "Bins"}},
                      CellCase{"TwoLinesOnOneRow",
                               ThisDateAlarms,
                               {Day(2024, 3, 13), MakeAlarm(23, 59, "Tea\nnow\r\nplease")},
                               {"23:59", "Once", "Tea now  please"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class ListRowsTest : public ::testing::Test
{
protected:
    // Wednesday 13 March 2024, 10:00.
    StoreTestEnv env;
    // Members are built in the order of declaration, and both the store and the file index take
    // the options and clock of env, so env has to stay above them.
    AlarmStore store{*env.options, env.clock};
    AlarmFileIndex collection{*env.options, env.clock};
    AlarmListRows rows;

    // The store accepts a null view here; these tests look at rows and not at calendar refreshes
    // or error messages.
    void SetUp() override { store.Init(nullptr); }
    // Replaces the file of that date behind the store's back. The store shows the new content
    // after the date is selected again, and the list after the next fill.
    void Put(const DateTime& date, const std::vector<Alarm>& msgs)
    {
        // A failed ASSERT returns from this helper alone; the calling test carries on and is still
        // reported as failed.
        ASSERT_TRUE(env.files->SaveFile(msgs, env.files->DateFilePath(date)));
    }
    void PutPeriodicals(const std::vector<Alarm>& msgs)
    {
        ASSERT_TRUE(env.files->SaveFile(msgs, env.files->PeriodicalFilePath()));
        // The store holds the periodicals in memory since Init, so a file written afterwards has
        // to be loaded before a fill can list it.
        store.LoadPeriodicals();
    }
    std::vector<std::string> Column(size_t column)
    {
        // Reads the cells in the present row order, so one call checks order and text together. A
        // column the list type lacks makes at() throw, which fails the test.
        std::vector<std::string> texts;
        for (size_t row = 0; row < rows.Rows().size(); ++row)
            texts.push_back(rows.Cells(row).at(column));
        return texts;
    }
    void Fill(int type)
    {
        // The type comes first because it decides what the fill collects. Setting it also drops a
        // chosen sort column, so a test of a lasting order must call rows.Fill directly.
        rows.SetType(type);
        rows.Fill(store, collection);
    }
};

TEST_F(ListRowsTest, ThisDateMixesTheDateAlarmsWithThePeriodicalsOccurringOnItByTime)
{
    Put(Day(2024, 3, 13), {MakeAlarm(14, 0, "late"), MakeAlarm(8, 30, "early")});
    PutPeriodicals({MakeAlarm(10, 0, "wednesdays", PeriodFlag::Weekly | kWednesday, Day(2024, 1, 1)),
                    MakeAlarm(9, 0, "fridays", PeriodFlag::Weekly | kFriday, Day(2024, 1, 1)),
                    MakeAlarm(0, 15, "daily", PeriodFlag::Daily, Day(2024, 1, 1))});
    // Init selected this day before its file existed; selecting it again reads the two alarms just
    // written.
    store.SelectDate(Day(2024, 3, 13));
    Fill(ThisDateAlarms);
    // The 13th is a Wednesday, so the Friday alarm at 09:00 is left out, and the two remaining
    // periodicals are merged with the two date alarms by time.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"00:15", "08:30", "10:00", "14:00"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Daily", "Once", "Weekly", "Once"}));

    store.SelectDate(Day(2024, 3, 15)); // a Friday without date alarms
    Fill(ThisDateAlarms);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"daily", "fridays"}));
}

TEST_F(ListRowsTest, AllTargetDatesAreByDateThenTimeAndIncludeFilesWrittenSinceTheLastListing)
{
    Put(Day(2024, 3, 13), {MakeAlarm(14, 0, "b"), MakeAlarm(8, 0, "a")});
    // The scan runs before the files of 2007 and 2025 exist, so the fill below passes only if it
    // looks for new files itself.
    collection.ScanFiles();
    Put(Day(2007, 3, 9), {MakeAlarm(23, 0, "old")});
    Put(Day(2025, 1, 2), {MakeAlarm(1, 0, "next year")});
    PutPeriodicals({MakeAlarm(5, 0, "never listed here", PeriodFlag::Daily, Day(2024, 1, 1))});
    Fill(AllTargetDateAlarms);
    // The order follows the real date and not the cell text: as text, "01/02/25" would come before
    // "03/09/07".
    EXPECT_EQ(Column(0), (std::vector<std::string>{"03/09/07", "03/13/24", "03/13/24", "01/02/25"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"old", "a", "b", "next year"}));
    // The row keeps the full date beside its two-digit text, so the century is not lost to whoever
    // uses the row.
    EXPECT_EQ(rows.Rows()[0].date, Day(2007, 3, 9));

    // A time of three digits, as a damaged file can hold, goes by its text too.
    Put(Day(2007, 3, 9), {MakeAlarm(23, 0, "late"), MakeAlarm(100, 0, "hundred"), MakeAlarm(3, 0, "early")});
    // Compared as text, "03:00" < "100:00" < "23:00", so "hundred" lands in the middle; compared
    // as a number of hours it would be last of its day.
    Fill(AllTargetDateAlarms);
    EXPECT_EQ(Column(1).front(), "03:00");
    EXPECT_EQ(Column(2), (std::vector<std::string>{"early", "hundred", "late", "a", "b", "next year"}));
}

TEST_F(ListRowsTest, AllPeriodicalsGoDailyWeeklyMonthlyYearly)
{
    PutPeriodicals({MakeAlarm(7, 0, "yearly", PeriodFlag::Yearly, Day(2024, 3, 14)),
                    MakeAlarm(7, 0, "monthly", PeriodFlag::Monthly, Day(2024, 3, 14)),
                    MakeAlarm(23, 0, "daily late", PeriodFlag::Daily, Day(2024, 1, 1)),
                    MakeAlarm(6, 0, "weekly", PeriodFlag::Weekly | kFriday, Day(2024, 1, 1)),
                    MakeAlarm(5, 0, "daily early", PeriodFlag::Daily, Day(2024, 1, 1))});
    // This alarm has the earliest time of the test, so it would be easy to spot if date alarms
    // leaked into the periodical list.
    Put(Day(2024, 3, 13), {MakeAlarm(4, 0, "a date alarm")});
    Fill(AllPeriodicalAlarms);
    // The kind of period outranks the time: the daily alarm at 23:00 stays ahead of the weekly one
    // at 06:00. Time decides within a kind.
    EXPECT_EQ(Column(3),
              (std::vector<std::string>{"daily early", "daily late", "weekly", "monthly", "yearly"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Daily", "Daily", "Weekly", "mm/14/yy", "03/14/yy"}));

    // The index counts rows as they are listed now, so 1 is "daily late".
    rows.RemoveAt(1);
    rows.RemoveAt(99); // out of range: nothing
    EXPECT_EQ(Column(3), (std::vector<std::string>{"daily early", "weekly", "monthly", "yearly"}));
}

// A sort request with the messages expected from top to bottom. Column -1 stands for the list's
// own order.
struct SortCase
{
    const char* name;
    int type;
    int column;
    bool descending;
    std::vector<std::string> messages;
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
};

// ListRowsTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ListSortTest : public ListRowsTest, public ::testing::WithParamInterface<SortCase>
{
protected:
    // Rows whose own order differs from the order of each column, with ties in every column.
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the store's Init has to be run from
        // here, before the periodicals are loaded.
        ListRowsTest::SetUp();
        Put(Day(2023, 12, 31), {MakeAlarm(9, 0, "banana"), MakeAlarm(7, 0, "Cherry")});
        Put(Day(2024, 1, 2), {MakeAlarm(9, 0, "apple"), MakeAlarm(8, 0, "Banana")});
        PutPeriodicals({MakeAlarm(7, 0, "Yearly", PeriodFlag::Yearly, Day(2024, 2, 3)),
                        MakeAlarm(6, 0, "monthly 20th", PeriodFlag::Monthly, Day(2024, 1, 20)),
                        MakeAlarm(7, 0, "monthly 5th", PeriodFlag::Monthly, Day(2024, 3, 5)),
                        MakeAlarm(23, 0, "daily", PeriodFlag::Daily, Day(2024, 1, 1)),
                        MakeAlarm(6, 0, "weekly", PeriodFlag::Weekly | kFriday, Day(2024, 1, 1))});
    }
};

// Own orders: target dates Cherry, banana, Banana, apple; periodicals daily, weekly,
// monthly 5th, monthly 20th, Yearly.
TEST_P(ListSortTest, ByAColumnWithTiesInTheOwnOrder)
{
    Fill(GetParam().type);
    // Ties keep the own order even when descending: times descending give banana and apple, both
    // 09:00, with the 2023 one still first.
    rows.SortBy(GetParam().column, GetParam().descending);
    std::vector<std::string> messages;
    for (const DatedAlarm& row : rows.Rows())
        messages.push_back(row.alarm.text);
    EXPECT_EQ(messages, GetParam().messages);

    // The order holds through a fill, until the type changes.
    Put(Day(2024, 1, 2), {MakeAlarm(9, 0, "apple"), MakeAlarm(8, 0, "Banana")});
    // Filling without SetType is what keeps the sort. The file was rewritten with the same two
    // alarms, so count and first row must not change.
    rows.Fill(store, collection);
    EXPECT_EQ(rows.Rows().size(), messages.size());
    EXPECT_EQ(rows.Rows().front().alarm.text, messages.front());
    EXPECT_EQ(rows.SortColumn(), GetParam().column);
    // Setting the type resets the sort even when it is the type already in use.
    rows.SetType(GetParam().type);
    EXPECT_EQ(rows.SortColumn(), -1);
}

// Dates sort by value: 2 January 2024 is later than 31 December 2023 although "12/31" is the
// greater text. Periodical types sort by their names, so monthly goes before weekly, unlike in the
// own order. Monthly dates count by day of month, so the 5th precedes the 20th although its alarm
// carries the later full date.
INSTANTIATE_TEST_SUITE_P(
    Rows, ListSortTest,
    ::testing::Values(
        SortCase{"DatesDescendingAcrossTheYear",
                 AllTargetDateAlarms,
                 0,
                 true,
                 {"Banana", "apple", "Cherry", "banana"}},
        SortCase{
            "TimesWithTiesByDate", AllTargetDateAlarms, 1, false, {"Cherry", "Banana", "banana", "apple"}},
        SortCase{"TimesDescendingTiesStillByDate",
                 AllTargetDateAlarms,
                 1,
                 true,
                 {"banana", "apple", "Banana", "Cherry"}},
        SortCase{
            "MessagesInEitherCase", AllTargetDateAlarms, 2, false, {"apple", "banana", "Banana", "Cherry"}},
        SortCase{
            "BackToTheOwnOrder", AllTargetDateAlarms, -1, false, {"Cherry", "banana", "Banana", "apple"}},
        SortCase{"PeriodicalDatesWithoutTheirTimes",
                 AllPeriodicalAlarms,
                 0,
                 false,
                 {"daily", "weekly", "monthly 5th", "monthly 20th", "Yearly"}},
        SortCase{"PeriodicalTypes",
                 AllPeriodicalAlarms,
                 2,
                 false,
                 {"daily", "monthly 5th", "monthly 20th", "weekly", "Yearly"}},
        SortCase{"PeriodicalTimes",
                 AllPeriodicalAlarms,
                 1,
                 false,
                 {"weekly", "monthly 20th", "monthly 5th", "Yearly", "daily"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CommandFile, HoldsExactlyTheVersionLine)
{
    StoreTestEnv env;
    const std::string path = env.Path("ChimeWarden.cmd");
    // The version line is 26 bytes long, so a write that did not truncate would leave some of the
    // 200 filler bytes behind and fail the comparison.
    WriteBytes(path, std::vector<uint8_t>(200, 'x')); // an older, longer file is replaced
    ASSERT_TRUE(WriteCommandFile(path, *env.options));
    const std::string expected = "QFAlarm_Cmd_Version: 5.0\r\n";
    EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>(expected.begin(), expected.end()));
    EXPECT_EQ(CommandFileText(12, 3), "QFAlarm_Cmd_Version: 12.3\r\n");

    // A missing folder makes the write return false, and the folder is not created as a side
    // effect.
    EXPECT_FALSE(WriteCommandFile(env.Path("missing/folder/ChimeWarden.cmd"), *env.options));
    EXPECT_FALSE(std::filesystem::exists(env.Path("missing")));
}

} // namespace
