// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm list window: list types, rows, new, edit, remove, help and the export.
#include "core/store_test_env.h"
#include "help_capture.h"
#include "modal_script.h"
#include "support/sample_alarms.h"

#include "core/lists/alarm_list_rows.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"
#include "ui/dialogs/alarm_list_dialog.h"
#include "ui/dialogs/export_dialog.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

using namespace sample_alarms;

namespace {

// A listed alarm; a periodical one was added on 1 January 2024.
Alarm ListAlarm(int h, int m, const std::string& text, uint32_t period = 0)
{
    // The 1 January date goes into once-only alarms as well, but the list dates those by the file
    // they lie in: "dentist" below is shown as 03/09/07.
    return MakeAlarm(h, m, text, period, Day(2024, 1, 1));
}

// The alarm dialog: notes what it was given, then does what the test says.
struct FakeEditor : AlarmEditor
{
    // Declines by default, like a cancelled dialog; a test that expects a change sets its own
    // function.
    std::function<bool(Alarm&, DateTime&)> act = [](Alarm&, DateTime&) { return false; };
    // Copies taken before act runs, so they hold what the flow offered and not what the test made
    // of it.
    std::vector<Alarm> given;
    std::vector<DateTime> selectedWhenAsked;
    // EditAlarm reads through this pointer, so it has to be set before the first edit; SetUp does
    // that.
    const AlarmStore* store = nullptr;
    bool EditAlarm(Alarm& record, DateTime& date, bool) override
    {
        given.push_back(record);
        // The date is noted at the moment of the call, which lets a test check that it was
        // selected before the editor opened.
        selectedWhenAsked.push_back(store->SelectedDate());
        // act gets the caller's own references: its changes to the alarm and the date reach the
        // flow, and its result stands for OK or Cancel.
        return act(record, date);
    }
};

// Runs the list window on real files in a test folder, with only the alarm dialog replaced. A test
// first writes its alarms with Put or PutPeriodicals, then calls Open, and only then uses the
// helpers that read or click the list.
class ListDialogTest : public ::testing::Test
{
protected:
    // Wednesday 13 March 2024, 10:00.
    StoreTestEnv env;
    FakeEditor editor;
    AlarmStore store{*env.options, env.clock};
    AlarmEditFlow editFlow{store, &editor};
    int alarmsChanging = 0;
    AlarmFileIndex collection{*env.options, env.clock};
    std::vector<DateTime> shownDates;
    const QColor dialogColor{227, 235, 253};
    RecordingOpener opener;
    // Declared after the store, the flow, the file index and the opener it is built with, so it is
    // destroyed before them.
    std::unique_ptr<AlarmListDialog> dialog;
    // These three point into the dialog, which owns the widgets. They are null until Open has run.
    QComboBox* type = nullptr;
    QTreeView* list = nullptr;
    QPushButton* remove = nullptr;

    void SetUp() override
    {
        editor.store = &store;
        store.Init(nullptr);
    }
    // Writes the day's file and then has the store load again, so that memory follows the disk.
    // The store loads for its selected date, so a test with alarms on several days selects the one
    // it wants afterwards. A failed ASSERT leaves only this helper, not the calling test.
    void Put(const DateTime& date, const std::vector<Alarm>& alarms)
    {
        ASSERT_TRUE(env.files->SaveFile(alarms, env.files->DateFilePath(date)));
        store.LoadDateAlarms();
    }
    void PutPeriodicals(const std::vector<Alarm>& alarms)
    {
        ASSERT_TRUE(env.files->SaveFile(alarms, env.files->PeriodicalFilePath()));
        store.LoadPeriodicals();
    }
    // Builds the window from the present state of the store and looks up its widgets by object
    // name. The callback stands in for the main window: it notes the date the list asks for and
    // selects it in the store.
    void Open()
    {
        dialog =
            std::make_unique<AlarmListDialog>(*env.options, store, editFlow, collection, opener.Desktop(),
                                              dialogColor, [this](const DateTime& date) {
                                                  shownDates.push_back(date);
                                                  store.SelectDate(date);
                                              });
        QObject::connect(dialog.get(), &AlarmListDialog::alarmsChanging, [this] { ++alarmsChanging; });
        // The window has to be shown, because the mouse helpers need rows that are laid out with
        // real positions.
        dialog->show();
        type = dialog->findChild<QComboBox*>(QStringLiteral("listType"));
        list = dialog->findChild<QTreeView*>(QStringLiteral("alarmList"));
        remove = dialog->findChild<QPushButton*>(QStringLiteral("removeButton"));
        ASSERT_TRUE(type && list && remove);
    }
    void Click(const char* name)
    {
        auto* button = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // The user picks a list type in the box.
    void ChooseType(int index)
    {
        type->setCurrentIndex(index);
        // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so it
        // is sent by hand.
        emit type->activated(index);
    }
    QStringList Headers() const
    {
        QStringList texts;
        for (int i = 0; i < list->model()->columnCount(); ++i)
            texts << list->model()->headerData(i, Qt::Horizontal).toString();
        return texts;
    }
    // Reads the cells through the view's model from top to bottom, so the result also shows the
    // current sort order.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < Rows(); ++row)
            texts << list->model()->index(row, column).data().toString();
        return texts;
    }
    int Rows() const { return list->model()->rowCount(); }
    int Columns() const { return list->model()->columnCount(); }
    // visualRect gives viewport coordinates, which is why the mouse events go to the viewport and
    // not to the list itself.
    QPoint RowCentre(int row) const { return list->visualRect(list->model()->index(row, 0)).center(); }
    bool IsSelected(int row) const { return list->selectionModel()->isRowSelected(row); }
    void Select(std::initializer_list<int> rows)
    {
        // The loop only adds rows, so the old selection has to be cleared first. The Rows flag
        // extends column 0 to the whole row, which isRowSelected requires.
        list->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Sends the context menu event directly with its local and global position. sendEvent returns
    // only after the event is handled, so the script for the menu has to be ready beforehand.
    void RightClick(const QPoint& pos)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list->viewport(), &event);
    }
    QString Caption() const { return dialog->findChild<QLabel*>(QStringLiteral("dateCaption"))->text(); }
};

TEST_F(ListDialogTest, OpensOnThisDateWithItsAlarmsAndTheWeeklyOnesOfTheDayByTime)
{
    // The later alarm is stored first, so the expected order can only come from sorting by time.
    Put(Day(2024, 3, 13), {ListAlarm(14, 0, "late"), ListAlarm(8, 30, "early\r\nsecond line")});
    // 13 March 2024 is a Wednesday, so the first alarm falls on the shown day. The second has the
    // Sunday bit moved up five places, which is Friday, and must not be listed.
    PutPeriodicals({ListAlarm(10, 0, "every wednesday", PeriodFlag::Weekly | kWednesday),
                    ListAlarm(9, 0, "every friday", PeriodFlag::Weekly | (PeriodFlag::Sunday << 5))});
    store.SelectDate(Day(2024, 3, 13));
    Open();

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Alarm List"));
    // No item is current when the window opens; the placeholder names the type that is shown.
    EXPECT_EQ(type->currentIndex(), -1);
    EXPECT_EQ(type->placeholderText(), QStringLiteral("This Date Alarms"));
    ASSERT_EQ(type->count(), 3);
    EXPECT_EQ(type->itemText(1), QStringLiteral("All Target Date Alarms"));
    EXPECT_EQ(type->itemText(2), QStringLiteral("All Periodical Alarms"));
    EXPECT_EQ(Headers(), (QStringList{"Time", "Type", "Message"}));
    EXPECT_EQ(list->columnWidth(0), 70);
    EXPECT_EQ(list->columnWidth(1), 70);
    EXPECT_EQ(Column(0), (QStringList{"08:30", "10:00", "14:00"}));
    EXPECT_EQ(Column(1), (QStringList{"Once", "Weekly", "Once"}));
    // The line break is two characters, CR and LF, and each becomes a space, hence the two spaces
    // in the first message.
    EXPECT_EQ(Column(2), (QStringList{"early  second line", "every wednesday", "late"}));
    // The month's name comes from the system locale, so the check holds in any language.
    EXPECT_EQ(Caption(), QLocale::system().monthName(3) + QStringLiteral(" 13, 2024"));
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

    // Choosing the type already shown rebuilds nothing: the selection stays.
    Select({1});
    // Row 1 is the weekly alarm: Remove is enabled for a periodical row in this list as well.
    EXPECT_TRUE(remove->isEnabled());
    ChooseType(0);
    EXPECT_TRUE(IsSelected(1));
}

TEST_F(ListDialogTest, EachTypeHasItsColumnsAndRows)
{
    Put(Day(2007, 3, 9), {ListAlarm(7, 5, "dentist")});
    Put(Day(2024, 3, 13), {ListAlarm(8, 0, "today")});
    PutPeriodicals({ListAlarm(9, 0, "rent", PeriodFlag::Monthly), ListAlarm(6, 0, "run", PeriodFlag::Daily)});
    store.SelectDate(Day(2024, 3, 13));
    Open();

    ChooseType(AllTargetDateAlarms);
    EXPECT_EQ(dialog->Type(), AllTargetDateAlarms);
    EXPECT_EQ(Headers(), (QStringList{"Date", "Time", "Message"}));
    // Both day files are found whatever date is selected, the older first: 9 March 2007 reads
    // 03/09/07.
    EXPECT_EQ(Column(0), (QStringList{"03/09/07", "03/13/24"}));
    EXPECT_EQ(Column(2), (QStringList{"dentist", "today"}));

    ChooseType(AllPeriodicalAlarms);
    EXPECT_EQ(Headers(), (QStringList{"Date", "Time", "Type", "Message"}));
    // The monthly alarm was added on 1 January, so it recurs on day 1 and shows as mm/01/yy. The
    // daily one has no date to show.
    EXPECT_EQ(Column(0), (QStringList{"Daily", "mm/01/yy"}));
    EXPECT_EQ(Column(3), (QStringList{"run", "rent"}));
    EXPECT_EQ(list->columnWidth(2), 70);

    ChooseType(ThisDateAlarms);
    EXPECT_EQ(Headers(), (QStringList{"Time", "Type", "Message"}));
    // The daily alarm at 06:00 comes before the one at 08:00. The monthly one is left out, as the
    // 13th is not its day.
    EXPECT_EQ(Column(2), (QStringList{"run", "today"}));
}

// One way of making a new alarm: the list type it starts from, what the editor does with the
// alarm, the warnings expected and the type shown afterwards.
struct SwitchCase
{
    const char* name;
    int from;
    std::function<bool(Alarm&, DateTime&)> editor;
    QStringList messages;
    int to;
    // GoogleTest calls this to print the parameter; without it a failure would show the bytes of
    // the struct.
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class ListSwitchTest : public ListDialogTest, public ::testing::WithParamInterface<SwitchCase>
{
};

// The list moves to the other type only if the accepted alarm would not appear in the present one.
// An alarm of the same kind, or a cancelled editor, leaves the type alone and brings no message.
TEST_P(ListSwitchTest, NewAlarmOfTheOtherKindSwitchesTheListWithAWarning)
{
    Open();
    ChooseType(GetParam().from);
    editor.act = GetParam().editor;
    ModalScript script;
    // An answer is queued only where a warning is expected, so that no step is left over in the
    // other cases.
    if (!GetParam().messages.isEmpty())
        script.Answer(QMessageBox::Ok);
    Click("newButton");

    EXPECT_EQ(script.seen, GetParam().messages);
    EXPECT_EQ(dialog->Type(), GetParam().to);
    // The window's own type and the box must agree after the switch, as the box was not touched by
    // the user.
    EXPECT_EQ(type->currentIndex(), GetParam().to);
    // The periodical list has Date, Time, Type and Message; the other two do without one of these.
    EXPECT_EQ(Headers().size(), GetParam().to == AllPeriodicalAlarms ? 4 : 3);
    // The editor is asked once even when it cancels, and front() needs that entry.
    ASSERT_EQ(editor.given.size(), 1u);
    const Alarm& given = editor.given.front();
    // Noon is proposed in either list, although the clock stands at 10:00.
    EXPECT_EQ(given.time, TimeOfDay(12, 0));
    // In the periodical list a new alarm starts as a daily one from now.
    EXPECT_EQ(given.periodFlags, GetParam().from == AllPeriodicalAlarms ? PeriodFlag::Daily : 0u);
    if (GetParam().from == AllPeriodicalAlarms) {
        EXPECT_EQ(given.date, DateTime(2024, 3, 13, 10, 0, 0));
    }
}

// Turns the offered once-only alarm into a daily one and accepts it.
const auto kMakeDaily = [](Alarm& alarm, DateTime&) {
    alarm.periodFlags = PeriodFlag::Daily;
    alarm.date = Day(2024, 3, 13);
    return true;
};
// Flags of 0 mean a once-only alarm. Offered from the periodical list this changes the kind;
// offered from the target dates the flags are 0 already, so it serves as the "same kind" case too.
const auto kMakeOnce = [](Alarm& alarm, DateTime&) {
    alarm.periodFlags = 0;
    return true;
};
// Both switches with their warnings, then the three cases in which the type stays. The last
// argument makes each name part of the test's name, so the names must be unique and contain only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ListDialog, ListSwitchTest,
    ::testing::Values(SwitchCase{"DailyFromTargetDates",
                                 AllTargetDateAlarms,
                                 kMakeDaily,
                                 {QString::fromLatin1(AlarmListDialog::kToPeriodicalWarning)},
                                 AllPeriodicalAlarms},
                      SwitchCase{"OnceFromPeriodicals",
                                 AllPeriodicalAlarms,
                                 kMakeOnce,
                                 {QString::fromLatin1(AlarmListDialog::kToTargetDateWarning)},
                                 AllTargetDateAlarms},
                      SwitchCase{"SameKindStays", AllTargetDateAlarms, kMakeOnce, {}, AllTargetDateAlarms},
                      SwitchCase{"CancelledInTargetDatesStays",
                                 AllTargetDateAlarms,
                                 [](Alarm&, DateTime&) { return false; },
                                 {},
                                 AllTargetDateAlarms},
                      SwitchCase{"CancelledInPeriodicalsStays",
                                 AllPeriodicalAlarms,
                                 [](Alarm&, DateTime&) { return false; },
                                 {},
                                 AllPeriodicalAlarms}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ListDialogTest, NewAlarmIsListedAndFiled)
{
    Open();
    ChooseType(AllTargetDateAlarms);
    editor.act = [](Alarm& alarm, DateTime& date) {
        alarm.text = "new one";
        // The editor moves the alarm to another day through the reference, so it must be filed
        // under 2 April and not under the selected 13 March.
        date = Day(2024, 4, 2);
        return true;
    };
    Click("newButton");
    ASSERT_EQ(editor.given.size(), 1u);
    EXPECT_EQ(editor.given[0].time, TimeOfDay(12, 0));
    EXPECT_EQ(editor.given[0].start, DateTime(2024, 3, 13, 0, 0, 1)); // a new alarm starts today
    EXPECT_EQ(Column(0), (QStringList{"04/02/24"}));
    EXPECT_EQ(Column(2), (QStringList{"new one"}));
    // The caption follows the new alarm's date and writes the day with two digits.
    EXPECT_EQ(Caption(), QLocale::system().monthName(4) + QStringLiteral(" 02, 2024"));
}

TEST_F(ListDialogTest, DoubleClickEditsTheRowOnItsOwnDate)
{
    Put(Day(2024, 5, 20), {ListAlarm(7, 0, "first")});
    Put(Day(2024, 6, 1), {ListAlarm(8, 0, "second")});
    // The selected day is neither of the alarms' days, so the edit below can succeed only if the
    // row's own date is selected first.
    store.SelectDate(Day(2024, 3, 13));
    Open();
    ChooseType(AllTargetDateAlarms);
    editor.act = [](Alarm& alarm, DateTime&) {
        alarm.text = "changed";
        return true;
    };
    // Rows are in order of date, so row 1 is the alarm of 1 June.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowCentre(1));

    ASSERT_EQ(editor.given.size(), 1u);
    EXPECT_EQ(editor.given[0].text, "second");
    EXPECT_EQ(editor.selectedWhenAsked[0], Day(2024, 6, 1)); // the row's date was shown first
    EXPECT_EQ(alarmsChanging, 1); // the clock face lets go of the mark it highlights
    EXPECT_EQ(Column(2), (QStringList{"first", "changed"}));
    std::vector<Alarm> saved;
    // Read from that day's file, to show that the change was saved and not just displayed.
    env.files->LoadFile(saved, env.files->DateFilePath(Day(2024, 6, 1)), env.clock.Now());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].text, "changed");

    // Beside the rows a double click edits nothing.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 3));
    EXPECT_EQ(editor.given.size(), 1u);
}

// A click on a column's title sorts by it, the next one the other way round; the selection
// stays on its alarms, and what is removed then is the selected alarm.
TEST_F(ListDialogTest, ClickOnAColumnTitleSortsByIt)
{
    // In the list's own order by date and time the rows are banana, cherry, Apple.
    Put(Day(2024, 3, 12), {ListAlarm(9, 0, "banana")});
    Put(Day(2024, 3, 13), {ListAlarm(7, 0, "cherry"), ListAlarm(8, 0, "Apple")});
    Open();
    ChooseType(AllTargetDateAlarms);
    QHeaderView* header = list->header();
    // Clicks five pixels into the title, at half its height. The position is asked for at each
    // click, so it also fits after the columns have changed.
    const auto clickTitle = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    // Until a title is clicked the rows keep their own order and no arrow is shown.
    EXPECT_FALSE(header->isSortIndicatorShown());
    Select({1}); // cherry

    clickTitle(2);
    EXPECT_EQ(Column(2), (QStringList{"Apple", "banana", "cherry"}));
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // Cherry moved from row 1 to row 2 and took the selection along; the next checks make sure
    // that row 1 did not stay selected as well.
    EXPECT_TRUE(IsSelected(2));
    EXPECT_FALSE(IsSelected(1));
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);

    clickTitle(2);
    EXPECT_EQ(Column(2), (QStringList{"cherry", "banana", "Apple"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // In descending order cherry is on top, still selected.
    EXPECT_TRUE(IsSelected(0));

    Select({1}); // banana
    ModalScript script;
    script.Answer(QMessageBox::Yes);
    Click("removeButton");
    // Row 1 is banana in the sorted view but cherry in the list's own order, so taking the row
    // number without the sorting would remove the wrong alarm.
    EXPECT_EQ(Column(2), (QStringList{"cherry", "Apple"}));
    // Removing fills the list again, and the chosen sort column and the column widths have to
    // survive that.
    EXPECT_EQ(header->sortIndicatorSection(), 2);
    EXPECT_EQ(list->columnWidth(0), 70);

    clickTitle(1); // by time, from the first click on another column
    // Cherry rings at 07:00 and Apple at 08:00, so the rows look as before; the order of the arrow
    // shows that a newly clicked column starts ascending.
    EXPECT_EQ(Column(2), (QStringList{"cherry", "Apple"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    clickTitle(1);
    EXPECT_EQ(Column(2), (QStringList{"Apple", "cherry"}));

    // Another type shows its own order again.
    ChooseType(AllPeriodicalAlarms);
    EXPECT_FALSE(header->isSortIndicatorShown());
}

// The arrow keys move the selection (and with it Remove's state); Enter is the dialog's OK, with
// or without a selected row.
TEST_F(ListDialogTest, ArrowKeysSelectAndEnterIsTheDialogsOk)
{
    Put(Day(2024, 3, 13), {ListAlarm(7, 0, "a"), ListAlarm(8, 0, "b")});
    Open();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    // Two presses end on row 1, the last of the two rows.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(IsSelected(1));
    EXPECT_TRUE(remove->isEnabled());
    QTest::keyClick(list, Qt::Key_Return);
    // Unlike a double click, Enter on a selected row does not open the editor.
    EXPECT_TRUE(editor.given.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ListDialogTest, ClickOnATargetDateRowShowsItsDate)
{
    Put(Day(2024, 5, 20), {ListAlarm(7, 0, "first")});
    Open();
    ChooseType(AllTargetDateAlarms);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(0));
    // Comparing the whole vector also shows that a single click asks for the date just once.
    EXPECT_EQ(shownDates, (std::vector<DateTime>{Day(2024, 5, 20)}));
    // The caption changes because the fixture's callback selected the date in the store.
    EXPECT_EQ(Caption(), QLocale::system().monthName(5) + QStringLiteral(" 20, 2024"));
    EXPECT_TRUE(remove->isEnabled());
}

// One menu command, given on a row or beside the rows, with the number of editor calls, the rows
// left and the texts of the windows seen.
struct ContextCase
{
    const char* name;
    bool onRow;
    const char* command;
    size_t edits;
    size_t rowsLeft;
    // The menu comes first and is noted as an empty text; a question that follows it is the second
    // entry.
    QStringList seen;
    friend void PrintTo(const ContextCase& c, std::ostream* os) { *os << c.name; }
};

class ListContextTest : public ListDialogTest, public ::testing::WithParamInterface<ContextCase>
{
};

TEST_P(ListContextTest, MenuCommandsActOnTheRowUnderThePointer)
{
    Put(Day(2024, 3, 13), {ListAlarm(7, 0, "a"), ListAlarm(8, 0, "b")});
    Open();
    // Row 0 is selected in every case, so the "beside rows" cases show that Edit and Delete go by
    // the pointer and not by the selection.
    Select({0});
    ModalScript script;
    script.Choose(QString::fromLatin1(GetParam().command));
    // The command is a plain char pointer, so one side is made a std::string to compare the text
    // and not the addresses. Beside the rows no question comes, so no answer is queued.
    if (GetParam().command == std::string("&Delete") && GetParam().onRow)
        script.Answer(QMessageBox::Yes);
    // The second point lies near the bottom of the viewport, below the two rows.
    RightClick(GetParam().onRow ? RowCentre(0) : QPoint(5, list->viewport()->height() - 3));

    EXPECT_TRUE(script.Done());
    EXPECT_EQ(script.seen, GetParam().seen);
    EXPECT_EQ(editor.given.size(), GetParam().edits);
    EXPECT_EQ(Rows(), static_cast<int>(GetParam().rowsLeft));
}

// New leaves two rows because the fake editor declines by default; only Delete on a row takes one
// away.
INSTANTIATE_TEST_SUITE_P(ListDialog, ListContextTest,
                         ::testing::Values(ContextCase{"NewAnywhere", false, "&New", 1, 2, {""}},
                                           ContextCase{"EditOnRow", true, "&Edit", 1, 2, {""}},
                                           ContextCase{"EditBesideRows", false, "&Edit", 0, 2, {""}},
                                           ContextCase{
                                               "DeleteOnRow",
                                               true,
                                               "&Delete",
                                               0,
                                               1,
                                               {"", QString::fromLatin1(AlarmListDialog::kDeleteQuestion)}},
                                           ContextCase{"DeleteBesideRows", false, "&Delete", 0, 2, {""}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ListDialogTest, ContextMenuOffersNewAsDefault)
{
    Open();
    QStringList texts;
    bool newIsDefault = false;
    ModalScript script;
    script.Then<QMenu>([&](QMenu* menu) {
        for (QAction* action : menu->actions())
            texts << action->text();
        // value(0) gives null for an empty menu where indexing would assert; the check of the
        // texts covers that case.
        newIsDefault = menu->defaultAction() == menu->actions().value(0);
        // The menu has to be closed here, or the right click below would not return.
        menu->close();
    });
    RightClick(QPoint(5, 5));
    // The empty text is the separator between the alarm commands and the calendar file commands.
    EXPECT_EQ(texts, (QStringList{"&New", "&Edit", "&Delete", "", "Export to calendar file...",
                                  "Import calendar file..."}));
    EXPECT_TRUE(newIsDefault);
}

// One removal of several rows: the list type, whether by key or button, the answer to the question
// and the messages left.
struct RemoveCase
{
    const char* name;
    int type;
    bool byKey;
    QMessageBox::StandardButton answer;
    QStringList rowsLeft;
    friend void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }
};

class ListRemoveTest : public ListDialogTest, public ::testing::WithParamInterface<RemoveCase>
{
};

// Rows of different dates and kinds are removed together after a single question, and the result
// is checked in the list and again in rows built afresh.
TEST_P(ListRemoveTest, AsksOnceForAllSelectedRows)
{
    // Three target-date alarms on two dates, one of them today's, and a daily one.
    Put(Day(2024, 3, 12), {ListAlarm(6, 0, "yesterday")});
    Put(Day(2024, 3, 13), {ListAlarm(7, 0, "a"), ListAlarm(8, 0, "b"), ListAlarm(9, 0, "c")});
    PutPeriodicals({ListAlarm(7, 30, "daily", PeriodFlag::Daily)});
    Open();
    ChooseType(GetParam().type);
    // This date: a, daily, b, c. All target dates: yesterday, a, b, c.
    Select({0, 1, 3});
    ModalScript script;
    // A single answer is queued for three rows, so a question for each row would not pass.
    script.Answer(GetParam().answer);
    if (GetParam().byKey) {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        Click("removeButton");
    }

    EXPECT_EQ(script.seen, QStringList{QString::fromLatin1(AlarmListDialog::kDeleteQuestion)});
    // Message is the last column in both types used here, so one expression reads it in either.
    EXPECT_EQ(Column(Columns() - 1), GetParam().rowsLeft);
    // What the list shows is what the files hold.
    AlarmListRows files;
    files.SetType(GetParam().type);
    // The rows for "this date" depend on the selected date, so it is set to 13 March again
    // whatever the removal left selected.
    store.SelectDate(Day(2024, 3, 13));
    // Fills a second set of rows from the store and the file index, independent of the one the
    // window keeps.
    files.Fill(store, collection);
    EXPECT_EQ(static_cast<int>(files.Rows().size()), GetParam().rowsLeft.size());
}

// With Yes, rows 0, 1 and 3 go. For this date these are a, daily and c; for all target dates
// yesterday, a and c. Both leave b. With No all four stay.
INSTANTIATE_TEST_SUITE_P(
    ListDialog, ListRemoveTest,
    ::testing::Values(RemoveCase{"ThisDateByButton", ThisDateAlarms, false, QMessageBox::Yes, {"b"}},
                      RemoveCase{"ThisDateByKey", ThisDateAlarms, true, QMessageBox::Yes, {"b"}},
                      RemoveCase{
                          "AllDatesOnTheirOwnDates", AllTargetDateAlarms, false, QMessageBox::Yes, {"b"}},
                      RemoveCase{"No", ThisDateAlarms, false, QMessageBox::No, {"a", "daily", "b", "c"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ListDialogTest, RemoveWithoutSelectionAsksNothing)
{
    Put(Day(2024, 3, 13), {ListAlarm(7, 0, "a")});
    Open();
    // No step is queued; the script is here to record any window that opens.
    ModalScript script;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    // The button is disabled without a selection, so click() has no effect; the key press before
    // it goes past the button and has to be ignored by the list.
    remove->click();
    EXPECT_TRUE(script.seen.isEmpty());
    EXPECT_EQ(Rows(), 1);
}

TEST_F(ListDialogTest, HelpButtonClearsTheSelectionAndF1KeepsIt)
{
    Put(Day(2024, 3, 13), {ListAlarm(7, 0, "a")});
    // Set up on the opener before Open hands the opener's desktop to the window.
    HelpCapture help(opener);
    Open();
    Select({0});
    QTest::keyClick(list, Qt::Key_F1);
    EXPECT_TRUE(IsSelected(0));
    Click("helpButton");
    EXPECT_FALSE(IsSelected(0));
    EXPECT_FALSE(remove->isEnabled());
    // Key and button open the same page, hence two equal entries; only the selection tells them
    // apart.
    EXPECT_EQ(help.Opened(), (QStringList{"ListDialogBox.htm", "ListDialogBox.htm"}));
}

TEST_F(ListDialogTest, ExportWritesTheVersionLineOrSaysWhyNot)
{
    Open();
    {
        // Each block has its own script, so the steps and seen texts of one export do not mix with
        // those of the next.
        ModalScript script;
        QString offered;
        script.Then<ExportDialog>([&](ExportDialog* exporter) {
            // The path is read before accept, to get the name the window proposes by itself.
            offered = exporter->Path();
            exporter->accept();
        });
        Click("exportButton");
        EXPECT_EQ(script.seen, QStringList{QStringLiteral("Export")});
        EXPECT_EQ(offered, QString::fromStdString(env.Path("ChimeWarden.cmd")));
        // No alarms were put into the store, so the version line is the whole file.
        const std::string expected = "QFAlarm_Cmd_Version: 5.0\r\n";
        // Bytes are compared so that the CR LF ending counts too.
        EXPECT_EQ(ReadBytes(env.Path("ChimeWarden.cmd")),
                  std::vector<uint8_t>(expected.begin(), expected.end()));
    }
    {
        // The folder does not exist, so the file cannot be opened for writing and the export has
        // to report it.
        const QString bad = QString::fromStdString(env.Path("no such folder/x.cmd"));
        ModalScript script;
        script.Then<ExportDialog>([&](ExportDialog* exporter) {
            exporter->SetPath(bad);
            exporter->accept();
        });
        script.Answer(QMessageBox::Ok);
        Click("exportButton");
        // Entry 0 is the export window and entry 1 the message. value() gives an empty text if no
        // message came, so the check fails without an index error.
        EXPECT_EQ(script.seen.value(1), QStringLiteral("File ") + bad + QStringLiteral(" open Error!"));
    }
    {
        ModalScript script;
        script.Then<ExportDialog>([&](ExportDialog* exporter) {
            // A valid path is set before Cancel, so a file would appear there if the export ran
            // all the same.
            exporter->SetPath(QString::fromStdString(env.Path("cancelled.cmd")));
            exporter->reject();
        });
        Click("exportButton");
        EXPECT_TRUE(script.Done());
        EXPECT_FALSE(std::filesystem::exists(env.Path("cancelled.cmd")));
    }
}

// Uses the export window by itself, without the list. The second block relies on the path chosen
// in the first.
TEST(ExportDialog, BrowseTakesAChosenNameAndKeepsThePathWhenCancelled)
{
    StoreTestEnv env;
    const QColor dialogColor(227, 235, 253);
    ExportDialog exporter(QString::fromStdString(env.options->dataFolder), dialogColor);
    EXPECT_EQ(exporter.windowTitle(), QStringLiteral("Export"));
    exporter.show();
    auto* browse = exporter.findChild<QPushButton*>(QStringLiteral("browseButton"));
    ASSERT_NE(browse, nullptr);
    const QString chosen = QString::fromStdString(env.Path("elsewhere.cmd"));

    {
        QStringList filters;
        QString folder;
        // Starts as the opposite of what is expected, so the check fails if the chooser never
        // opens.
        bool confirmsOverwrite = true;
        ModalScript script;
        script.Then<QFileDialog>([&](QFileDialog* chooser) {
            filters = chooser->nameFilters();
            // The folder is read before selectFile, which can move the chooser to another one.
            folder = chooser->directory().absolutePath();
            confirmsOverwrite = !chooser->testOption(QFileDialog::DontConfirmOverwrite);
            chooser->selectFile(chosen);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the chooser's own version still runs.
            static_cast<QDialog*>(chooser)->accept();
        });
        browse->click();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(filters, QStringList{QStringLiteral("Command files [*.cmd] (*.cmd)")});
        // Both sides go through QDir, so the same folder is compared in the same notation.
        EXPECT_EQ(folder, QDir(QString::fromStdString(env.folder.string())).absolutePath());
        EXPECT_FALSE(confirmsOverwrite);
        EXPECT_EQ(exporter.Path(), chosen);
    }
    {
        ModalScript script;
        script.Then<QFileDialog>([](QFileDialog* chooser) { chooser->reject(); });
        browse->click();
        EXPECT_TRUE(script.Done());
        // The path is still the one from the first block: a cancelled chooser neither clears it
        // nor brings back the initial one.
        EXPECT_EQ(exporter.Path(), chosen);
    }
}

} // namespace
