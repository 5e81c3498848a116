// The month calendar under the mouse and the keyboard: double-clicks on grey days of the months
// before and after, and the first and last days the program can hold.
#include "ui/controls/month_calendar.h"
#include "ui/controls/month_view.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class MonthCalendarTest : public ::testing::Test
{
protected:
    MonthCalendarTest()
    {
        calendar.resize(210, 178);
        calendar.show();
    }
    MonthView* View() const { return calendar.View(); }
    // What the view gets of a person's double-click: press, release, double-click, release.
    void DoubleClick(QPoint at)
    {
        QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(View(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(View(), Qt::LeftButton, Qt::NoModifier, at);
    }

    MonthCalendar calendar{nullptr};
};
} // namespace

// A double-click opens the new alarm on the day clicked, also on a grey day of the month before
// or after, though its first click already turned the calendar to that month.
TEST_F(MonthCalendarTest, DoubleClickCreatesTheAlarmOnTheDayClicked)
{
    const struct
    {
        QDate shown, clicked;
    } cases[] = {
        {QDate(2026, 12, 15), QDate(2027, 1, 8)},  // trailing grey day
        {QDate(2027, 1, 15), QDate(2026, 12, 28)}, // leading grey day
        {QDate(2027, 1, 15), QDate(2027, 1, 20)},  // a day of the month shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked.toString(Qt::ISODate).toStdString());
        calendar.SetSelectedDate(c.shown);
        const QRect cell = View()->CellRect(c.clicked);
        ASSERT_FALSE(cell.isEmpty());
        QSignalSpy newAlarm(&calendar, &MonthCalendar::newAlarmOnDate);
        QSignalSpy selected(&calendar, &MonthCalendar::dateSelected);
        DoubleClick(cell.center());
        ASSERT_EQ(newAlarm.size(), 1);
        EXPECT_EQ(newAlarm.at(0).at(0).toDate(), c.clicked);
        ASSERT_GE(selected.size(), 1);
        EXPECT_EQ(selected.last().at(0).toDate(), c.clicked);
        EXPECT_EQ(View()->SelectedDate(), c.clicked);
    }
}

// Days before 1 January 100 and after 31 December 9999 are not offered: they cannot be picked
// with the mouse or reached with the arrow keys.
TEST_F(MonthCalendarTest, NoDayBeyondTheFirstAndLastValidDays)
{
    const struct
    {
        QDate shown, outside;
        Qt::Key towardsIt;
    } cases[] = {
        {QDate(9999, 12, 31), QDate(10000, 1, 1), Qt::Key_Right},
        {QDate(100, 1, 1), QDate(99, 12, 31), Qt::Key_Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toString(Qt::ISODate).toStdString());
        calendar.SetSelectedDate(c.shown);
        const QRect cell = View()->CellRect(c.outside);
        ASSERT_FALSE(cell.isEmpty());
        EXPECT_FALSE(View()->DateAt(cell.center()).isValid());
        QSignalSpy selected(&calendar, &MonthCalendar::dateSelected);
        QSignalSpy newAlarm(&calendar, &MonthCalendar::newAlarmOnDate);
        DoubleClick(cell.center());
        View()->setFocus();
        QTest::keyClick(View(), c.towardsIt);
        EXPECT_EQ(selected.size(), 0);
        EXPECT_EQ(newAlarm.size(), 0);
        EXPECT_EQ(View()->SelectedDate(), c.shown);
    }
}
