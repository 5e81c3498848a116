// SPDX-License-Identifier: GPL-3.0-or-later
// The month calendar under the mouse and the keyboard: double-clicks on grey days of the months
// before and after, the right-click menu, and the first and last days the program can hold.
#include "core/store_test_env.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/month_view.h"
#include "ui/skin/skin.h"

#include <QMenu>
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

    StoreTestEnv env;
    Skin skin{*env.options};
    LayoutEditing editing;
    MonthCalendar calendar{skin, editing, nullptr};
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

// The right-click menu's entries act once on the day right-clicked: "New Alarm" (the default)
// creates the alarm there, "Open List" lists that day; an entry without a fresh right click does
// nothing.
TEST_F(MonthCalendarTest, MenuEntriesActOnceOnTheDayRightClicked)
{
    calendar.SetSelectedDate(QDate(2027, 1, 15));
    const QList<QAction*> entries = calendar.Menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(calendar.Menu()->defaultAction(), entries[0]);
    const struct
    {
        QAction* entry;
        QDate clicked;
        int newAlarms, lists;
    } cases[] = {
        {entries[0], QDate(2027, 1, 20), 1, 0},
        {entries[1], QDate(2027, 1, 8), 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry->text().toStdString());
        QSignalSpy newAlarm(&calendar, &MonthCalendar::newAlarmOnDate);
        QSignalSpy list(&calendar, &MonthCalendar::listForDate);
        QTest::mouseClick(View(), Qt::RightButton, Qt::NoModifier, View()->CellRect(c.clicked).center());
        calendar.Menu()->hide();
        c.entry->trigger();
        c.entry->trigger(); // no right click since
        ASSERT_EQ(newAlarm.size(), c.newAlarms);
        ASSERT_EQ(list.size(), c.lists);
        EXPECT_EQ((c.newAlarms ? newAlarm : list).at(0).at(0).toDate(), c.clicked);
        EXPECT_FALSE(calendar.ClickedDate().isValid());
    }
}
