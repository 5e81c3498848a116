// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's behaviour: date navigation, the past-date text, bold days, commands, exit.
#include "core/firing/busy_flag.h"
#include "core/firing/tick_schedule.h"
#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/settings.h"
#include "help_capture.h"
#include "modal_script.h"
#include "support/recording_editor.h"
#include "support/silent_actions.h"
#include "support/temp_skin_folder.h"
#include "ui/app/accessible_elements.h"
#include "ui/app/application.h"
#include "ui/app/main_window.h"
#include "ui/clockface/clock_face.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/month_view.h"
#include "ui/controls/skin_button.h"
#include "ui/controls/skin_text.h"
#include "ui/controls/skin_toggle_button.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Drives a real MainWindow with clicks, key presses and emitted signals, then checks the store's
// selected date, the calendar view, the heartbeat timer and the calls noted by the recording
// editor. SetUp puts the data folder inside the temporary skin folder; tests that need alarm files
// write them there and only then call Start, which sets the fixed clock and builds the window on
// it. Tests move time by setting that clock, so expected dates don't depend on the real day.
// TearDown drops the window first, while the settings, clock, editor and opener it was given still
// exist.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // File names are appended straight to dataFolder, so the closing slash has to be part of
        // the value.
        settings.dataFolder = (folder.Root() / "data").string() + "/";
        settings.boldDatesOn = 1;
    }
    // Leaves the window built but not shown; tests about visibility call show() themselves. The
    // clock is set first because the window takes its starting day from it.
    void Start(const DateTime& now)
    {
        clock.Set(now);
        window = std::make_unique<MainWindow>(settings, silent.actions, clock, opener.Desktop());
        window->SetAlarmEditor(&editor);
        // The busy flag belongs to the window, so the editor can be given it only after
        // construction. It lets each recorded call note whether the window was busy at that
        // moment.
        editor.busy = &window->Busy();
        window->Init(false);
    }
    void TearDown() override { window.reset(); }
    // Takes the name from the system locale, so the expected month captions hold whatever language
    // the machine uses.
    static QString Month(int month)
    {
        return QLocale::system().standaloneMonthName(month, QLocale::LongFormat);
    }
    DateTime Selected() const { return window->Store().SelectedDate(); }

    TempSkinSettings skin;
    // This reference and the next point into skin, which must therefore be declared before them.
    Settings& settings = skin.settings;
    TempSkinFolder& folder = skin.folder;
    FixedClock clock;
    RecordingEditor editor;
    SilentActions silent;
    RecordingOpener opener;
    std::unique_ptr<MainWindow> window;
};

// Clicks a button of the next modal dialog once it is up.
void AnswerNextDialog(const QString& button)
{
    // The zero delay only queues the answer. Call this before the action that opens the dialog:
    // that action blocks in the dialog's own event loop, and the queued answer runs there. The
    // button is found by object name, not by its label, and nothing happens if no modal window is
    // up.
    QTimer::singleShot(0, [button] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->findChild<QPushButton*>(button)->click();
    });
}

} // namespace

// February counts as 28 days in every year: 31 January 2008 goes to 28 February although 2008 is a
// leap year. The time of day is dropped to midnight, and December rolls over into January of the
// next year.
TEST_F(MainWindowTest, MonthButtonsMoveByOneMonthWithTheFixedFebruary)
{
    const struct
    {
        DateTime start;
        const char* button;
        DateTime expected;
        QString text;
    } cases[] = {
        {DateTime(2007, 1, 31, 10, 0, 0), "NextBtn", DateTime(2007, 2, 28, 0, 0, 0), Month(2) + "-2007"},
        {DateTime(2008, 1, 31, 10, 0, 0), "NextBtn", DateTime(2008, 2, 28, 0, 0, 0), Month(2) + "-2008"},
        {DateTime(2007, 12, 15, 10, 0, 0), "NextBtn", DateTime(2008, 1, 15, 0, 0, 0), Month(1) + "-2008"},
        {DateTime(2007, 3, 31, 10, 0, 0), "PrevBtn", DateTime(2007, 2, 28, 0, 0, 0), Month(2) + "-2007"},
    };
    for (const auto& c : cases) {
        Start(c.start);
        window->Button(c.button)->click();
        EXPECT_EQ(Selected(), c.expected) << c.start.Format();
        EXPECT_EQ(window->Text("MonthYearTxt")->Text(), c.text);
        EXPECT_EQ(window->Calendar()->View()->SelectedDate(),
                  QDate(c.expected.GetYear(), c.expected.GetMonth(), c.expected.GetDay()));
        // Without this, Start would build the next window while the old one still existed. The
        // framework's own TearDown after the last case then finds an empty pointer, which reset()
        // accepts.
        TearDown();
    }
}

TEST_F(MainWindowTest, PastDateTextFollowsTheSelectedDay)
{
    Start(DateTime(2007, 3, 9, 10, 0, 0));
    EXPECT_FALSE(window->PastWarningShown());
    // Emitting the view's signal takes the same path as a day picked by the user, without needing
    // the cell's position.
    emit window->Calendar()->View()->selectionChanged(QDate(2007, 3, 8));
    EXPECT_TRUE(window->PastWarningShown());
    // A day picked in the calendar is stored with the time 01:01:01, whereas Today below brings
    // back the clock's full 10:00:00.
    EXPECT_EQ(Selected(), DateTime(2007, 3, 8, 1, 1, 1));
    window->Button("TodayBtn")->click();
    EXPECT_FALSE(window->PastWarningShown());
    EXPECT_EQ(Selected(), DateTime(2007, 3, 9, 10, 0, 0));
}

TEST_F(MainWindowTest, CalendarMarksExactlyTheDaysWithAlarmFiles)
{
    clock.Set(DateTime(2007, 3, 9, 10, 0, 0));
    for (const auto& date :
         {DateTime(2007, 3, 3, 0, 0, 0), DateTime(2007, 3, 17, 0, 0, 0), DateTime(2007, 4, 3, 0, 0, 0)}) {
        Alarm alarm(23, 0);
        // The files must be on disk before Start, since the marks are expected as soon as the
        // window is initialised.
        ASSERT_TRUE(AlarmFiles(settings).SaveFile({alarm}, settings.dataFolder + AlarmFiles::FileName(date)));
    }
    Start(clock.Now());
    // Bit n-1 stands for day n: 3 March sets bit 2 (4) and 17 March bit 16 (65536), giving 65540.
    EXPECT_EQ(window->Calendar()->View()->BoldDays(), (1u << 2) | (1u << 16));

    settings.boldDatesOn = 0;
    // The setting is changed behind the window's back, so the marks have to be recomputed by hand;
    // the mask then drops to 0 although the files are still there.
    window->RecomputeBoldDates();
    EXPECT_EQ(window->Calendar()->View()->BoldDays(), 0u);
}

TEST_F(MainWindowTest, NewButtonAndCalendarOpenTheAlarmDialogWhileBusy)
{
    Start(DateTime(2007, 3, 9, 8, 0, 0));
    window->Button("NewBtn")->click();
    emit window->Calendar()->newAlarmOnDate(QDate(2007, 3, 20));
    ASSERT_EQ(editor.calls.size(), 2u);
    // New offers the hour after the clock's, here 08:00 to 09:00, on the selected day. A day
    // chosen in the calendar gets noon instead, whatever the clock says.
    EXPECT_EQ(editor.calls[0].time, TimeOfDay(9, 0));
    EXPECT_EQ(editor.calls[0].date.GetDay(), 9);
    EXPECT_EQ(editor.calls[1].time, TimeOfDay(12, 0));
    EXPECT_EQ(editor.calls[1].date.GetDay(), 20);
    for (const auto& call : editor.calls) {
        EXPECT_TRUE(call.isNew);
        // The value noted inside both calls is 1, so the first call's hold was released before the
        // second began.
        EXPECT_EQ(call.busy, 1);
    }
    EXPECT_FALSE(window->Busy().Busy());
}

TEST_F(MainWindowTest, HideShowAndTheExitQuestion)
{
    Start(DateTime(2007, 3, 9, 8, 0, 0));
    window->show();
    window->Button("HideBtn")->click();
    EXPECT_FALSE(window->isVisible());
    window->bringToFront();
    EXPECT_TRUE(window->isVisible());

    // One spy runs through all three answers, so its count shows that returning and hiding ask for
    // no exit and that only the last answer does.
    QSignalSpy exit(window.get(), &MainWindow::exitRequested);
    AnswerNextDialog(QStringLiteral("return"));
    window->Button("ExitBtn")->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(exit.count(), 0);

    AnswerNextDialog(QStringLiteral("hideProgram"));
    window->close(); // the close request asks the same question
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(exit.count(), 0);

    AnswerNextDialog(QStringLiteral("exitProgram"));
    emit window->Tray().exitRequested();
    EXPECT_EQ(exit.count(), 1);
    // Confirming the exit also takes the icon out of the tray.
    EXPECT_FALSE(window->Tray().IsAdded());
    EXPECT_FALSE(window->Busy().Busy());
}

TEST_F(MainWindowTest, EachButtonOpensItsOwnWindow)
{
    Start(DateTime(2007, 3, 9, 8, 0, 0));
    window->show();
    const struct
    {
        const char* button;
        QString opened; // a dialog by its title, a message box by its text
    } cases[] = {
        {"OptionsBtn", "Chime Warden: Options"},
        {"ListBtn", "Alarm List"},
        {"AboutBtn", "<b>Chime Warden Plus</b><br>Version 4.20"},
        {"ExitBtn", "Chime Warden: Exit warning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // With no steps queued, whatever opens is rejected and noted, which also lets click()
        // return from the dialog's loop. A new script for each button keeps the notes apart, so
        // the single entry compared below belongs to this button.
        ModalScript script; // closes the window it did not expect, noting it
        window->Button(c.button)->click();
        EXPECT_EQ(script.seen, QStringList{"unexpected: " + c.opened});
        // Rejecting the exit question counts as staying, so even the last case leaves the window
        // up.
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->Busy().Busy());
    }
    // Help opens no modal window; it goes through the opener, so it is captured there rather than
    // by the script.
    HelpCapture help(opener);
    window->Button("HelpBtn")->click();
    EXPECT_EQ(help.Opened(), QStringList{"index.htm"});
}

TEST_F(MainWindowTest, DialButtonsSetTheFaceAndLightOnlyThemselves)
{
    Start(DateTime(2007, 3, 9, 8, 0, 0));
    const struct
    {
        const char* button;
        int mode;
    } cases[] = {{"AmBtn", 0}, {"PmBtn", 1}, {"24Btn", 2}, {"PmBtn", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        window->RadioButton(c.button)->click();
        EXPECT_EQ(window->Scale()->Mode(), c.mode);
        // The names are compared as text, not as pointers, so exactly the clicked button is
        // expected to be on and the other two off.
        for (const char* other : {"AmBtn", "PmBtn", "24Btn"})
            EXPECT_EQ(window->RadioButton(other)->IsOn(), std::string(other) == c.button) << other;
    }
}

TEST_F(MainWindowTest, MinimizeButtonAndMinimizingHideTheWindow)
{
    Start(DateTime(2007, 3, 9, 8, 0, 0));
    window->show();
    window->Button("MinimizeBtn")->click();
    EXPECT_FALSE(window->isVisible());
    window->bringToFront();
    window->setWindowState(Qt::WindowMinimized);
    // The minimized state is handled through the event loop, so events are pumped for up to 100
    // rounds of 10 ms, about a second, stopping as soon as the window is hidden.
    for (int i = 0; i < 100 && window->isVisible(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(window->isVisible());
    // The minimized bit must be cleared as well, or it would still be set when the window is next
    // shown.
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
}

// What a screen reader calls the widget the keyboard focus is on after each of the Tab presses.
std::string FocusAfterTabs(QWidget* window, int presses)
{
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        // A widget without an accessible interface gives an empty name instead of being skipped,
        // so the list keeps one entry per press.
        names << (focus ? focus->text(QAccessible::Name) : QString());
    }
    return names.join(", ").toStdString();
}

TEST_F(MainWindowTest, TheKeyboardReachesEveryButtonInOrderAndPressesItWithARing)
{
    InstallAccessibleElements();
    Start(DateTime(2007, 3, 9, 8, 0, 0));
    window->show();
    window->activateWindow();
    // Qt reports a focus widget only while a window of the program is active, so the Tab presses
    // mean nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Starting on the AM dial makes the order a full circle: there are 16 stops, and the sixteenth
    // press comes back here.
    window->RadioButton("AmBtn")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FocusAfterTabs(window.get(), 16),
              "PM dial, 24-hour dial, Days of the month, Previous month, Next month, Today, New, List, Help, "
              "Options, Free Notes, About, Hide, Minimize, Exit, AM dial");

    // Space chooses a dial; Return and Enter press a button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // The last Tab left the focus on the AM dial, so Space chooses mode 0.
    EXPECT_EQ(window->Scale()->Mode(), 0);
    SkinButton* next = window->Button("NextBtn");
    next->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QSignalSpy clicked(next, &QAbstractButton::clicked);
        QTest::keyClick(next, key);
        // wait() counts only signals that arrive after it starts, so the click has to come from
        // the event loop once the key press has returned.
        EXPECT_TRUE(clicked.wait(1000)) << key;
    }
    // Two presses, one for each key, take 9 March through April to 9 May.
    EXPECT_EQ(Selected(), DateTime(2007, 5, 9, 0, 0, 0));

    // The ring shows for keyboard focus only, in the skin's focus colour.
    const QPoint onRing(1, next->height() / 2);
    const QRgb ring = window->GetSkin().FocusColor().rgb();
    EXPECT_EQ(next->grab().toImage().pixel(onRing), ring);
    QTest::mouseClick(window->Button("TodayBtn"), Qt::LeftButton);
    // The button has the focus again, only the reason differs, and the same pixel must no longer
    // have the ring's colour.
    next->setFocus(Qt::MouseFocusReason);
    EXPECT_NE(next->grab().toImage().pixel(onRing), ring);
}

TEST_F(MainWindowTest, ScreenReadersFindEveryControlNamedWithItsRoleAndValue)
{
    InstallAccessibleElements();
    Start(DateTime(2007, 3, 9, 10, 0, 0));
    // Due later on the clock's day, so that the clock face has a next alarm to name.
    Alarm meeting = newAlarm(AlarmPresetting{}, clock.Now(), TimeOfDay(11, 30));
    meeting.text = "Meeting";
    window->Store().AddDateAlarm(meeting);
    window->Store().SaveDateAlarms();
    window->show();

    struct Seen
    {
        QAccessible::Role role;
        QString value;
        bool checked;
    };
    // Keyed by name, so two controls with the same name would share one entry and the later one
    // would win.
    std::map<QString, Seen> seen;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(root, nullptr);
    // The lambda calls itself for each child, which needs a named std::function rather than auto.
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            // Skips the child with everything below it, as a screen reader would; the hidden
            // past-date warning stays out of the map this way.
            if (child->state().invisible)
                continue;
            const QString name = child->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << child->object()->objectName().toStdString();
            seen[name] = {child->role(), child->text(QAccessible::Value), bool(child->state().checked)};
            walk(child);
        }
    };
    walk(root);

    for (const char* button : {"New", "List", "Help", "Options", "Free Notes", "Hide", "Minimize", "Exit",
                               "Previous month", "Next month", "Today", "About"}) {
        // Checked before the lookup because operator[] would add a blank entry for a missing name.
        ASSERT_TRUE(seen.count(button)) << button;
        EXPECT_EQ(seen[button].role, QAccessible::Button) << button;
    }
    for (const auto& [dial, on] : {std::pair{"AM dial", false}, {"PM dial", false}, {"24-hour dial", true}}) {
        ASSERT_TRUE(seen.count(dial)) << dial;
        EXPECT_EQ(seen[dial].role, QAccessible::RadioButton);
        EXPECT_EQ(seen[dial].checked, on) << dial;
    }
    // The current time follows the user's locale, while the alarm's time in the same value is
    // written as 11:30.
    const QString time = QLocale().toString(QTime(10, 0), QLocale::ShortFormat);
    EXPECT_EQ(seen["Clock face"].role, QAccessible::Dial);
    EXPECT_EQ(seen["Clock face"].value, time + ", next alarm 11:30 Meeting");
    EXPECT_EQ(seen["Calendar"].value, QLocale().toString(QDate(2007, 3, 9), QLocale::LongFormat));
    EXPECT_EQ(seen["Countdown timer"].role, QAccessible::Slider);
    EXPECT_EQ(seen["Countdown timer"].value, "00:00");
    EXPECT_EQ(seen.count(Month(3) + "-2007"), 1u) << "the month's text is read as drawn";
    EXPECT_EQ(seen.count("Date in the Past !!!"), 0u) << "a hidden warning is not read";
}

TEST_F(MainWindowTest, HiddenTheHeartbeatWaitsForTheNextMinuteShownForTheNextSecond)
{
    constexpr int kLate = TickSchedule::kLateMs;
    Start(DateTime(2024, 3, 13, 9, 59, 30)); // not shown yet
    HeartbeatTimer& timer = window->HeartbeatClock();
    // Pretends that every look falls exactly on a whole second, so the waits below are exact
    // numbers.
    timer.SetMillisecondsIntoSecond([] { return 0; });
    timer.Reschedule();
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.WaitMs(), 1000 + kLate); // the first look comes at once
    timer.TickNow();
    // From 09:59:30 the next minute is 30 seconds away. kLateMs is added so that the tick lands
    // just after the boundary, not before it. The clock stands still in this test, so this wait
    // stays the same throughout.
    EXPECT_EQ(timer.WaitMs(), 30000 + kLate);
    // A change to the alarms (an edit, the list, a command) is looked at within the second.
    window->RefreshDisplay();
    EXPECT_EQ(timer.WaitMs(), 1000 + kLate);
    timer.TickNow();
    EXPECT_EQ(timer.WaitMs(), 30000 + kLate);

    window->show();
    // Showing and hiding reschedule the timer by themselves; no tick is needed in between.
    EXPECT_EQ(timer.WaitMs(), 1000 + kLate);
    window->hide();
    EXPECT_EQ(timer.WaitMs(), 30000 + kLate);
    {
        BusyScope dialog(window->Busy()); // alarms held back are looked at again each second
        timer.TickNow();
        EXPECT_EQ(timer.WaitMs(), 1000 + kLate);
    }
}

TEST_F(MainWindowTest, HiddenWindowRingsTwoAlarmsOfOneMinuteInThatMinute)
{
    Alarm first(10, 0), second(10, 0);
    first.text = "first";
    second.text = "second";
    first.flags = second.flags = 0; // nothing to show or play: each is only marked done
    // Saved before Start so that the window loads both alarms as today's.
    ASSERT_TRUE(AlarmFiles(settings).SaveFile(
        {first, second}, settings.dataFolder + AlarmFiles::FileName(DateTime(2024, 3, 13, 0, 0, 0))));
    Start(DateTime(2024, 3, 13, 9, 59, 30));
    HeartbeatTimer& timer = window->HeartbeatClock();
    timer.SetMillisecondsIntoSecond([] { return 0; });
    timer.TickNow(); // the first look at start
    const auto done = [&] {
        int count = 0;
        for (const Alarm& alarm : window->Store().TodayAlarms())
            count += alarm.IsDone();
        return count;
    };
    // The timer's waits, passed on the clock.
    const auto wait = [&] {
        // The whole-number division drops the kLateMs part: a wait of 30000 + kLateMs moves the
        // clock by 30 seconds.
        clock.Set(clock.Now() + TimeSpan(0, 0, 0, timer.WaitMs() / TickSchedule::kSecondMs));
        timer.TickNow();
    };
    // Each tick rings one alarm. The first wait leads to 10:00:00 and marks one; the next is a
    // single second and marks the other. The tick at 10:00:02 finds nothing due, so the wait grows
    // to 58 seconds and ends at 10:01:00.
    wait();
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 13, 10, 0, 0));
    EXPECT_EQ(done(), 1);
    wait();
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 13, 10, 0, 1));
    EXPECT_EQ(done(), 2);
    wait();
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 13, 10, 0, 2)); // the tick after one that found an alarm
    wait();
    EXPECT_EQ(clock.Now(), DateTime(2024, 3, 13, 10, 1, 0));
}

TEST(StartUp, OnlyACommandLineEndingInStartUpStartsHidden)
{
    // Only the end of the last argument counts, and case matters: "--StartUp" is accepted,
    // "startup" is not, nor is "StartUp" with another word after it.
    EXPECT_TRUE(Application::StartsHidden({"ChimeWarden", "StartUp"}));
    EXPECT_TRUE(Application::StartsHidden({"/usr/bin/ChimeWarden", "-x", "--StartUp"}));
    EXPECT_FALSE(Application::StartsHidden({"ChimeWarden", "startup"}));
    EXPECT_FALSE(Application::StartsHidden({"ChimeWarden", "StartUp", "now"}));
    // One letter shorter than the ending looked for, so the comparison must cope with text too
    // short to hold it.
    EXPECT_FALSE(Application::StartsHidden({"StartU"}));
}
