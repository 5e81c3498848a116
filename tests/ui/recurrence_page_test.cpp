// SPDX-License-Identifier: GPL-3.0-or-later
// recurrence_page_test.cpp - the Period page: start and end snapping, counts and end dates, limits,
// the weekly and monthly sub-pages and the summary line.
#include "dialog_test_helpers.h"

#include "core/model/alarm.h"
#include "core/model/recurrence.h"
#include "ui/dialogs/dialog_dates.h"
#include "ui/dialogs/recurrence_page.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {
// Works the Period page through its widgets and checks both what it shows and what Save writes
// into the alarm record. A test fills the record if the alarm already exists, opens the page with
// a date and a type, edits, and then saves. Start, end, interval and count depend on each other:
// with EndOnDate the count follows the end date, and with EndAfterEventsType the end date follows
// the count. Weekly periods run from Sunday to Saturday and monthly ones over whole months, so
// dates shown often differ from dates entered.
DateTime On(int y, int m, int d)
{
    // One second past midnight is the time of day at which the page stores start and end, so saved
    // values can be compared directly.
    return DateTime(y, m, d, 0, 0, 1);
}

// The record is declared before the page and so outlives it, as the page works on it until the
// end.
class PeriodPageTest : public ::testing::Test
{
protected:
    // The record must be filled before this call. isNew decides whether the page starts from the
    // given date or keeps what the record holds.
    void Open(const DateTime& date, int type, bool isNew = true)
    {
        page = std::make_unique<RecurrencePage>(date, record, isNew, type, kDialogColor);
        page->show();
    }
    template <class T> T* Get(const char* name) { return Child<T>(*page, name); }
    // The user replaces the text of a box by typing.
    void Type(const char* box, const char* text)
    {
        auto* edit = Get<QLineEdit>(box);
        // Real key presses are used because QLineEdit does not emit textEdited for setText. An
        // empty text leaves the box empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    QDate Shown(const char* field) { return Get<QDateEdit>(field)->date(); }

    Alarm record{9, 0};
    std::unique_ptr<RecurrencePage> page;
};

struct CountCase
{
    const char* interval;
    const char* count;
};

class DailyCountTest : public PeriodPageTest, public ::testing::WithParamInterface<CountCase>
{
};

// From 1 to 10 January, every day gives 10 events and every second day gives 5: the 1st, 3rd, 5th,
// 7th and 9th.
TEST_P(DailyCountTest, CountsTheEventsUpToTheEndDate)
{
    Open(On(2024, 1, 1), PeriodDaily);
    Choose(Get<QComboBox>("endList"), EndOnDate);
    Get<QDateEdit>("endDate")->setDate(QDate(2024, 1, 10));
    Type("everyEdit", GetParam().interval);
    EXPECT_EQ(Get<QLineEdit>("countEdit")->text(), QString::fromLatin1(GetParam().count));
    page->Save();
    EXPECT_EQ(record.endType, EndOnDate);
    EXPECT_EQ(record.start, On(2024, 1, 1));
    // The saved end stays on the date picked, even when the last event falls a day earlier.
    EXPECT_EQ(record.end, On(2024, 1, 10));
    EXPECT_EQ(record.eventCount, atoi(GetParam().count));
}

INSTANTIATE_TEST_SUITE_P(Intervals, DailyCountTest,
                         ::testing::Values(CountCase{"1", "10"}, CountCase{"2", "5"}));

TEST_F(PeriodPageTest, NewWeeklyAlarmCoversTheWeekOfItsDate)
{
    Open(On(2024, 3, 13), PeriodWeekly); // a Wednesday
    EXPECT_EQ(Shown("startDate"), QDate(2024, 3, 10));
    EXPECT_EQ(Shown("endDate"), QDate(2024, 3, 16));
    // Day boxes count from 0 for Sunday, so Wednesday is 3 and must be the one box ticked.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(Get<QCheckBox>(QStringLiteral("weekDay%1").arg(day).toLatin1().constData())->isChecked(),
                  day == 3);

    Choose(Get<QComboBox>("endList"), EndAfterEventsType);
    // Three weeks from Sunday 10 March end on the Saturday of the third week, 30 March.
    Type("countEdit", "3");
    EXPECT_EQ(Shown("endDate"), QDate(2024, 3, 30)); // the start plus 20 days

    // A start moved by the user goes back to its Sunday, an end forward to its Saturday.
    Choose(Get<QComboBox>("endList"), EndOnDate);
    // 3 April 2024 is a Wednesday, and its week begins in the month before.
    Get<QDateEdit>("startDate")->setDate(QDate(2024, 4, 3));
    EXPECT_EQ(Shown("startDate"), QDate(2024, 3, 31));
    Get<QDateEdit>("endDate")->setDate(QDate(2024, 4, 17));
    EXPECT_EQ(Shown("endDate"), QDate(2024, 4, 20));
    // From 31 March to 20 April is 21 days, which is three whole weeks.
    EXPECT_EQ(Get<QLineEdit>("countEdit")->text(), QStringLiteral("3"));
}

TEST_F(PeriodPageTest, DailyEndBeforeTheStartMovesToTheStart)
{
    Open(On(2024, 3, 13), PeriodDaily);
    // The end is set while the page is not yet in EndOnDate mode. Choosing that mode afterwards
    // must correct the date, though the date itself does not change again.
    Get<QDateEdit>("endDate")->setDate(QDate(2024, 3, 1));
    Choose(Get<QComboBox>("endList"), EndOnDate);
    EXPECT_EQ(Shown("endDate"), QDate(2024, 3, 13));
    // Start and end on the same day count as one event, not zero.
    EXPECT_EQ(Get<QLineEdit>("countEdit")->text(), QStringLiteral("1"));
}

TEST_F(PeriodPageTest, CountAboveTheLimitIsCut)
{
    Open(On(2024, 3, 13), PeriodDaily);
    Choose(Get<QComboBox>("endList"), EndAfterEventsType);
    // Typed digit by digit, so the limit is passed only with the last zero, and the box is then
    // rewritten in place.
    Type("countEdit", "2000000");
    EXPECT_EQ(Get<QLineEdit>("countEdit")->text(), QStringLiteral("1000000"));
    page->Save();
    EXPECT_EQ(record.eventCount, 1000000);
    // The end must come from the cut count; the two million typed must leave no trace in it.
    EXPECT_EQ(record.end, DayAt0001(EndAfterEvents(PeriodDaily, On(2024, 3, 13), 1, 1000000)));
}

// textAfter is the text once it has been read, since ReadNumber may rewrite its argument.
struct NumberCase
{
    const char* text;
    int value;
    const char* textAfter;
};

class ReadNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(ReadNumberTest, ReadsLeadingDigitsWithinOneToAMillion)
{
    // A named variable is needed because the text is passed by reference and can be changed.
    QString text = QString::fromLatin1(GetParam().text);
    EXPECT_EQ(RecurrencePage::ReadNumber(text), GetParam().value);
    EXPECT_EQ(text, QString::fromLatin1(GetParam().textAfter));
}

// Text without leading digits, and "0", read as 1 but stay as typed, so a user can empty the box
// and go on typing. Only a number above the limit is replaced in the text. The twenty nines do not
// fit a 64-bit integer and must still be cut to 1000000 and not wrap round.
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberTest,
                         ::testing::Values(NumberCase{"", 1, ""}, NumberCase{"0", 1, "0"},
                                           NumberCase{"-5", 1, "-5"}, NumberCase{"abc", 1, "abc"},
                                           NumberCase{"12abc", 12, "12abc"}, NumberCase{" 7", 7, " 7"},
                                           NumberCase{"1000000", 1000000, "1000000"},
                                           NumberCase{"1000001", 1000000, "1000000"},
                                           NumberCase{"99999999999999999999", 1000000, "1000000"}));

// opened sets the month whose length limits the day; saved is the day expected in the record.
struct MonthDayCase
{
    DateTime opened;
    const char* typed;
    bool fromEnd;
    int saved;
};

class MonthlyDayTest : public PeriodPageTest, public ::testing::WithParamInterface<MonthDayCase>
{
};

TEST_P(MonthlyDayTest, DayIsCutToTheMonthTheDialogOpenedIn)
{
    Open(GetParam().opened, PeriodMonthly);
    // A monthly period starts on the first of its month, whichever day the page was opened on.
    EXPECT_EQ(Shown("startDate"), QDate(GetParam().opened.GetYear(), GetParam().opened.GetMonth(), 1));
    EXPECT_TRUE(Get<QRadioButton>("fromBeginRadio")->isChecked());
    Type("dayEdit", GetParam().typed);
    // Clicked after typing, so the day has to survive the change of direction.
    if (GetParam().fromEnd)
        Get<QRadioButton>("beforeEndRadio")->click();
    page->Save();
    EXPECT_EQ(record.monthDay, GetParam().saved);
    EXPECT_EQ((record.periodFlags & PeriodFlag::FromMonthEnd) != 0, GetParam().fromEnd);
}

// 31 becomes 29 in February 2024, a leap year, and 28 in February 2023, but stays in March. Zero
// and an empty box are both saved as 1.
INSTANTIATE_TEST_SUITE_P(Days, MonthlyDayTest,
                         ::testing::Values(MonthDayCase{On(2024, 2, 10), "31", false, 29},
                                           MonthDayCase{On(2023, 2, 10), "31", false, 28},
                                           MonthDayCase{On(2024, 3, 10), "31", true, 31},
                                           MonthDayCase{On(2024, 3, 10), "0", false, 1},
                                           MonthDayCase{On(2024, 3, 10), "", true, 1}));

TEST_F(PeriodPageTest, BusinessDaysKeepsSundayAndAddsMondayToFriday)
{
    // Sunday is not a business day, so its tick shows whether the button adds to the choice or
    // replaces it.
    record.periodFlags = PeriodFlag::Weekly | PeriodFlag::Sunday;
    Open(On(2024, 3, 13), PeriodWeekly, false);
    Get<QPushButton>("businessDaysButton")->click();
    page->Save();
    // The day bits follow each other from Sunday, so Sunday shifted by 6 is Saturday. The result
    // is every day but Saturday.
    EXPECT_EQ(record.periodFlags,
              PeriodFlag::Weekly | (PeriodFlag::WeekdayMask & ~(PeriodFlag::Sunday << 6)));
}

TEST_F(PeriodPageTest, SummaryAndControlsFollowTheType)
{
    const char* controls[] = {"startsLabel", "startDate",  "everyLabel", "everyEdit",
                              "unitText",    "endsLabel",  "endList",    "onLabel",
                              "endDate",     "afterLabel", "countEdit",  "eventsText"};
    // The month name comes from the system's locale, so the expected text is built in the same way
    // and not fixed in English.
    const QString yearly = QStringLiteral("  Occurs yearly on ") +
                           QLocale::system().monthName(3, QLocale::LongFormat) + QStringLiteral(" 05.");
    struct Case
    {
        int type;
        QString summary;
        bool controlsShown, noteShown, weeklyShown, monthlyShown;
    } cases[] = {{PeriodWeekly, "  Occurs weekly.", true, true, true, false},
                 {PeriodOnce, "  Occurs once.", false, false, false, false},
                 {PeriodDaily, "  Occurs daily.", true, false, false, false},
                 {PeriodMonthly, "  Occurs monthly.", true, true, false, true},
                 {PeriodYearly, yearly, false, false, false, false}};
    record.periodFlags = PeriodFlag::Weekly | PeriodFlag::Sunday;
    Open(On(2024, 3, 5), PeriodWeekly, false);
    // One page goes through all the types, and those with and without controls alternate. Widgets
    // hidden for one type must therefore come back for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        page->SetOccursType(c.type);
        EXPECT_EQ(Get<QLabel>("summaryText")->text(), c.summary);
        EXPECT_TRUE(Get<QLabel>("summaryText")->isVisible());
        // isVisible also needs a shown parent, which is why Open shows the page.
        for (const char* name : controls)
            EXPECT_EQ(Get<QWidget>(name)->isVisible(), c.controlsShown) << name;
        EXPECT_EQ(Get<QLabel>("noteText")->isVisible(), c.noteShown);
        // The kinds without repeat controls say what they do instead.
        EXPECT_EQ(Get<QLabel>("hintText")->isVisible(), !c.controlsShown);
        EXPECT_EQ(Get<QPushButton>("businessDaysButton")->isVisible(), c.weeklyShown);
        EXPECT_EQ(Get<QLineEdit>("dayEdit")->isVisible(), c.monthlyShown);
    }
}

TEST_F(PeriodPageTest, ExistingMonthlyAlarmKeepsItsStartDayAndEnd)
{
    record.periodFlags = PeriodFlag::Monthly;
    // The alarm's date, the 13th, differs from its monthly day, the 20th, so taking the day from
    // the date would be noticed.
    record.date = DateTime(2024, 3, 13, 0, 0, 0);
    record.start = On(2024, 1, 1);
    record.monthDay = 20;
    record.endType = EndAfterEventsType;
    record.eventCount = 3;
    record.end = On(2024, 3, 31);
    // Copied before the page opens, because Save writes into the same record.
    const Alarm before = record;
    Open(record.date, PeriodMonthly, false);
    EXPECT_EQ(Get<QLineEdit>("dayEdit")->text(), QStringLiteral("20"));
    page->Save();
    EXPECT_EQ(record.start, before.start);
    EXPECT_EQ(record.end, before.end);
    EXPECT_EQ(record.monthDay, 20);
    // January, February and March each have a 20th, so three events agree with the stored end of
    // 31 March.
    EXPECT_EQ(record.eventCount, 3);
}

TEST_F(PeriodPageTest, ChangingTheTypeKeepsEndAndCountTogether)
{
    Open(On(2024, 3, 10), PeriodDaily); // a Sunday
    Choose(Get<QComboBox>("endList"), EndAfterEventsType);
    Type("countEdit", "3");
    EXPECT_EQ(Shown("endDate"), QDate(2024, 3, 12));
    // The count is kept and the end worked out anew: three days ended on 12 March, three weeks end
    // on 30 March.
    page->SetOccursType(PeriodWeekly);
    EXPECT_EQ(Shown("endDate"), QDate(2024, 3, 30));
}

// Whatever end date the user picks, the page keeps at least one event before it.
TEST_F(PeriodPageTest, AnEndBeforeTheFirstEventMovesToTheFirstEventsEnd)
{
    // The first event's period gives the earliest end: the day itself, the Saturday of its week or
    // the last day of its month. 5 March lies after the monthly start on the 1st and is still too
    // early.
    struct Case
    {
        int type;
        QDate picked, end;
    };
    const Case cases[] = {{PeriodDaily, QDate(2024, 3, 2), QDate(2024, 3, 13)},
                          {PeriodWeekly, QDate(2024, 3, 2), QDate(2024, 3, 16)},
                          {PeriodMonthly, QDate(2024, 2, 20), QDate(2024, 3, 31)},
                          {PeriodMonthly, QDate(2024, 3, 5), QDate(2024, 3, 31)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Save in the round before changed the record, so each case begins with a fresh one.
        record = Alarm(9, 0);
        Open(On(2024, 3, 13), c.type);
        Choose(Get<QComboBox>("endList"), EndOnDate);
        Get<QDateEdit>("endDate")->setDate(c.picked);
        EXPECT_EQ(Shown("endDate"), c.end);
        EXPECT_EQ(Get<QLineEdit>("countEdit")->text(), QStringLiteral("1"));
        page->Save();
        EXPECT_EQ(record.eventCount, 1);
        EXPECT_EQ(record.end, FromQDate(c.end, 0, 0, 1));
    }
}

TEST_F(PeriodPageTest, TheYearlySummaryIsShownWhole)
{
    Open(On(2024, 11, 25), PeriodYearly);
    // The narrowest size is where a long month name would be cut off first.
    page->resize(page->minimumSizeHint()); // as narrow as the dialog may make it
    // Layouts are normally redone later, by an event; activating it here makes the label's width
    // current before it is measured.
    page->layout()->activate();
    const auto* summary = Get<QLabel>("summaryText");
    EXPECT_GE(summary->width(), summary->fontMetrics().horizontalAdvance(summary->text()));
}

TEST_F(PeriodPageTest, AYearlyAlarmIsSavedWithoutAnEnd)
{
    record.periodFlags = PeriodFlag::Daily;
    record.start = On(2024, 3, 1);
    // An end date is stored at first, so the test shows that changing to yearly drops it.
    record.endType = EndOnDate;
    record.end = On(2024, 6, 30);
    Open(On(2024, 3, 1), PeriodDaily, false);
    page->SetOccursType(PeriodYearly);
    page->Save();
    EXPECT_EQ(record.endType, EndNever);
}

// A monthly alarm's events are the months it rings in: on the 31st, three of them take five
// months.
TEST_F(PeriodPageTest, MonthlyEventsAreTheMonthsItRingsIn)
{
    Open(On(2024, 1, 31), PeriodMonthly);
    EXPECT_EQ(Get<QLineEdit>("dayEdit")->text(), QStringLiteral("31"));
    Choose(Get<QComboBox>("endList"), EndAfterEventsType);
    Type("countEdit", "3");
    // January, March and May have a 31st; February and April are skipped. The end is the last day
    // of the third month that rings.
    EXPECT_EQ(Shown("endDate"), QDate(2024, 5, 31));
    Type("dayEdit", "15");
    // Every month has a 15th, so the third event is already in March.
    EXPECT_EQ(Shown("endDate"), QDate(2024, 3, 31));
    Get<QRadioButton>("beforeEndRadio")->click(); // the 15th from the end: 17 February has one
    EXPECT_EQ(Shown("endDate"), QDate(2024, 3, 31));

    // Back to the 31st from the beginning, this time to derive the count from the end date.
    Type("dayEdit", "31");
    Get<QRadioButton>("fromBeginRadio")->click();
    Choose(Get<QComboBox>("endList"), EndOnDate);
    Get<QDateEdit>("endDate")->setDate(QDate(2024, 7, 31));
    // January, March, May and July ring, so seven calendar months give a count of 4.
    EXPECT_EQ(Get<QLineEdit>("countEdit")->text(), QStringLiteral("4"));
    page->Save();
    EXPECT_EQ(record.monthDay, 31);
    EXPECT_EQ(record.eventCount, 4);
}

// An alarm that rang once and is made monthly rings on its own day; one made weekly from
// another kind counts its weeks from a Sunday.
TEST_F(PeriodPageTest, AnExistingAlarmTakesItsOwnDayAndASundayStartForANewKind)
{
    // Opened as an existing alarm that had no monthly day yet, so the page takes it from the date,
    // the 13th.
    Open(On(2024, 3, 13), PeriodOnce, false);
    page->SetOccursType(PeriodMonthly);
    EXPECT_EQ(Get<QLineEdit>("dayEdit")->text(), QStringLiteral("13"));
    EXPECT_TRUE(Get<QRadioButton>("fromBeginRadio")->isChecked());
    EXPECT_EQ(Shown("startDate"), QDate(2024, 3, 1));
    page->Save();
    EXPECT_EQ(record.monthDay, 13);
    EXPECT_EQ(record.periodFlags & PeriodFlag::FromMonthEnd, 0u);

    // The earlier Save changed the record, and it is set up again before the next page is opened.
    record = Alarm(9, 0);
    record.periodFlags = PeriodFlag::Daily;
    record.start = On(2024, 3, 13); // a Wednesday
    record.endType = EndOnDate;
    record.end = On(2024, 4, 24);
    Open(On(2024, 3, 13), PeriodDaily, false);
    // A daily alarm keeps its Wednesday start; the move to Sunday belongs to the change of type
    // below.
    EXPECT_EQ(Shown("startDate"), QDate(2024, 3, 13));
    page->SetOccursType(PeriodWeekly);
    EXPECT_EQ(Shown("startDate"), QDate(2024, 3, 10));
    EXPECT_EQ(Shown("endDate"), QDate(2024, 4, 27)); // the user's end, on its Saturday
    Type("everyEdit", "2");
    page->Save();
    EXPECT_EQ(record.start, On(2024, 3, 10));
    // Seven weeks lie between 10 March and 27 April. Every second one gives those starting on 10
    // March, 24 March, 7 April and 21 April.
    EXPECT_EQ(record.eventCount, 4);
}

// A new alarm whose date is changed before it is made weekly or monthly follows that date.
TEST_F(PeriodPageTest, ANewAlarmFollowsTheDateChosenInTheDialog)
{
    Open(On(2024, 3, 13), PeriodOnce);                   // a Wednesday
    // The date changes while the type is still PeriodOnce, so the page has to remember it for the
    // types chosen later.
    page->SetDialogDate(DateTime(2024, 3, 22, 0, 0, 0)); // a Friday
    page->SetOccursType(PeriodWeekly);
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(Get<QCheckBox>(QStringLiteral("weekDay%1").arg(day).toLatin1().constData())->isChecked(),
                  day == 5)
            << day;
    // The Sunday before 22 March, not 10 March, which would belong to the date the page was opened
    // with.
    EXPECT_EQ(Shown("startDate"), QDate(2024, 3, 17));
    // Goes on from the weekly state: the start must move to the first of the month and not stay on
    // the Sunday.
    page->SetOccursType(PeriodMonthly);
    EXPECT_EQ(Get<QLineEdit>("dayEdit")->text(), QStringLiteral("22"));
    page->Save();
    EXPECT_EQ(record.monthDay, 22);
    EXPECT_EQ(record.start, On(2024, 3, 1));
}
} // namespace
