// The alarm list's rows: what each list type holds, in which order, its cell texts, and the
// command file of the export.
#include "lists/alarm_list_rows.h"
#include "lists/command_file.h"
#include "model/alarm_files.h"
#include "model/alarm_store.h"
#include "store_test_env.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kWednesday = PeriodFlag::Sunday << 3;
constexpr uint32_t kFriday = PeriodFlag::Sunday << 5;

CMsg Alarm(int h, int m, const std::string& text, uint32_t period = 0, COleDateTime date = {})
{
    CMsg msg(h, m);
    msg.sText = text;
    msg.nPeriodFlags = period;
    if (period)
        msg.dtDate = date;
    return msg;
}

COleDateTime Day(int y, int mo, int d)
{
    return COleDateTime(y, mo, d, 0, 0, 0);
}

struct CellCase
{
    const char* name;
    int type;
    CMsgWithDate row;
    std::vector<std::string> cells;
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class ListCellsTest : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(ListCellsTest, ShowsEachColumnOfTheRow)
{
    EXPECT_EQ(CAlarmListRows::Cells(GetParam().type, GetParam().row), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ListCellsTest,
    ::testing::Values(CellCase{"TargetDateOfMarch9th2007",
                               AllTargetDateAlarms,
                               {Day(2007, 3, 9), Alarm(7, 5, "Dentist")},
                               {"03/09/07", "07:05", "Dentist"}},
                      CellCase{"TargetDateBefore2000",
                               AllTargetDateAlarms,
                               {Day(1990, 11, 2), Alarm(7, 5, "Old")},
                               {"11/02/90", "07:05", "Old"}},
                      CellCase{"TargetDateOfTheLastYear",
                               AllTargetDateAlarms,
                               {Day(9999, 12, 31), Alarm(7, 5, "Far")},
                               {"12/31/99", "07:05", "Far"}},
                      CellCase{"TargetDateOfTheFirstYear",
                               AllTargetDateAlarms,
                               {Day(100, 1, 1), Alarm(7, 5, "Early")},
                               {"01/01/00", "07:05", "Early"}},
                      CellCase{"MonthlyShowsOnlyTheDay",
                               AllPeriodicalAlarms,
                               {Day(2024, 1, 1), Alarm(9, 0, "Rent", PeriodFlag::Monthly, Day(2024, 3, 14))},
                               {"mm/14/yy", "09:00", "Monthly", "Rent"}},
                      CellCase{
                          "YearlyShowsMonthAndDay",
                          AllPeriodicalAlarms,
                          {Day(2024, 1, 1), Alarm(9, 0, "Birthday", PeriodFlag::Yearly, Day(2024, 3, 14))},
                          {"03/14/yy", "09:00", "Yearly", "Birthday"}},
                      CellCase{"Daily",
                               AllPeriodicalAlarms,
                               {Day(2024, 1, 1), Alarm(6, 30, "Run", PeriodFlag::Daily)},
                               {"Daily", "06:30", "Daily", "Run"}},
                      CellCase{"WeeklyWithInterval",
                               AllPeriodicalAlarms,
                               {Day(2024, 1, 1),
                                [] {
                                    CMsg msg = Alarm(18, 0, "Bins", PeriodFlag::Weekly | kFriday);
                                    msg.nInterval = 2;
                                    return msg;
                                }()},
                               {"Weekly", "18:00", "Weekly*2", "Bins"}},
                      CellCase{"TwoLinesOnOneRow",
                               ThisDateAlarms,
                               {Day(2024, 3, 13), Alarm(23, 59, "Tea\nnow\r\nplease")},
                               {"23:59", "Once", "Tea now  please"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class ListRowsTest : public ::testing::Test
{
protected:
    // Wednesday 13 March 2024, 10:00.
    StoreTestEnv env;
    AlarmStore store;
    CDateMsgCollection collection;
    CAlarmListRows rows;

    void SetUp() override { store.Init(nullptr); }
    void Put(const COleDateTime& date, const std::vector<CMsg>& msgs)
    {
        ASSERT_TRUE(AlarmFiles::SaveFile(msgs, AlarmFiles::DateFilePath(date)));
    }
    void PutPeriodicals(const std::vector<CMsg>& msgs)
    {
        ASSERT_TRUE(AlarmFiles::SaveFile(msgs, AlarmFiles::PeriodicalFilePath()));
        store.LoadPeriodicals();
    }
    std::vector<std::string> Column(size_t column)
    {
        std::vector<std::string> texts;
        for (size_t row = 0; row < rows.Rows().size(); ++row)
            texts.push_back(rows.Cells(row).at(column));
        return texts;
    }
    void Fill(int type)
    {
        rows.SetType(type);
        rows.Fill(store, collection);
    }
};

TEST_F(ListRowsTest, ThisDateMixesTheDateAlarmsWithThePeriodicalsOccurringOnItByTime)
{
    Put(Day(2024, 3, 13), {Alarm(14, 0, "late"), Alarm(8, 30, "early")});
    PutPeriodicals({Alarm(10, 0, "wednesdays", PeriodFlag::Weekly | kWednesday, Day(2024, 1, 1)),
                    Alarm(9, 0, "fridays", PeriodFlag::Weekly | kFriday, Day(2024, 1, 1)),
                    Alarm(0, 15, "daily", PeriodFlag::Daily, Day(2024, 1, 1))});
    store.SelectDate(Day(2024, 3, 13));
    Fill(ThisDateAlarms);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"00:15", "08:30", "10:00", "14:00"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Daily", "Once", "Weekly", "Once"}));

    store.SelectDate(Day(2024, 3, 15)); // a Friday without date alarms
    Fill(ThisDateAlarms);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"daily", "fridays"}));
}

TEST_F(ListRowsTest, AllTargetDatesAreByDateThenTimeAndIncludeFilesWrittenSinceTheLastListing)
{
    Put(Day(2024, 3, 13), {Alarm(14, 0, "b"), Alarm(8, 0, "a")});
    collection.ScanFiles();
    Put(Day(2007, 3, 9), {Alarm(23, 0, "old")});
    Put(Day(2025, 1, 2), {Alarm(1, 0, "next year")});
    PutPeriodicals({Alarm(5, 0, "never listed here", PeriodFlag::Daily, Day(2024, 1, 1))});
    Fill(AllTargetDateAlarms);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"03/09/07", "03/13/24", "03/13/24", "01/02/25"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"old", "a", "b", "next year"}));
    EXPECT_EQ(rows.Rows()[0].date, Day(2007, 3, 9));
}

TEST_F(ListRowsTest, AllPeriodicalsGoDailyWeeklyMonthlyYearly)
{
    PutPeriodicals({Alarm(7, 0, "yearly", PeriodFlag::Yearly, Day(2024, 3, 14)),
                    Alarm(7, 0, "monthly", PeriodFlag::Monthly, Day(2024, 3, 14)),
                    Alarm(23, 0, "daily late", PeriodFlag::Daily, Day(2024, 1, 1)),
                    Alarm(6, 0, "weekly", PeriodFlag::Weekly | kFriday, Day(2024, 1, 1)),
                    Alarm(5, 0, "daily early", PeriodFlag::Daily, Day(2024, 1, 1))});
    Put(Day(2024, 3, 13), {Alarm(4, 0, "a date alarm")});
    Fill(AllPeriodicalAlarms);
    EXPECT_EQ(Column(3),
              (std::vector<std::string>{"daily early", "daily late", "weekly", "monthly", "yearly"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Daily", "Daily", "Weekly", "mm/14/yy", "03/14/yy"}));

    rows.RemoveAt(1);
    rows.RemoveAt(99); // out of range: nothing
    EXPECT_EQ(Column(3), (std::vector<std::string>{"daily early", "weekly", "monthly", "yearly"}));
}

TEST(CommandFile, HoldsExactlyTheVersionLine)
{
    StoreTestEnv env;
    const std::string path = env.Path("ChimeWarden.cmd");
    WriteBytes(path, std::vector<uint8_t>(200, 'x')); // an older, longer file is replaced
    ASSERT_TRUE(WriteCommandFile(path));
    const std::string expected = "QFAlarm_Cmd_Version: 5.0\r\n";
    EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>(expected.begin(), expected.end()));
    EXPECT_EQ(CommandFileText(12, 3), "QFAlarm_Cmd_Version: 12.3\r\n");

    EXPECT_FALSE(WriteCommandFile(env.Path("missing/folder/ChimeWarden.cmd")));
    EXPECT_FALSE(std::filesystem::exists(env.Path("missing")));
}

} // namespace
