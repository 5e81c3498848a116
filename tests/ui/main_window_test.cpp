// The main window's behaviour: date navigation, the past-date text, bold days, commands, exit.
#include "core/firing/alarm_actions.h"
#include "core/firing/busy_flag.h"
#include "core/model/alarm_store.h"
#include "core/model/clock.h"
#include "core/settings/settings.h"
#include "support/temp_skin_folder.h"
#include "ui/app/application.h"
#include "ui/app/main_window.h"
#include "ui/app/main_window_controller.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/skin_text.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RecordingEditor : public AlarmEditor
{
public:
    bool EditAlarm(Alarm& msg, DateTime& date, bool isNew) override
    {
        calls.push_back({msg.time, date, isNew, BusyFlag()});
        return false;
    }
    struct Call
    {
        TimeOfDay time;
        DateTime date;
        bool isNew;
        int busy;
    };
    std::vector<Call> calls;
};

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProcessSettings().dataFolder = (folder.Root() / "data").string() + "/";
        ProcessSettings().boldDatesOn = 1;
    }
    void Start(const DateTime& now)
    {
        clock.Set(now);
        window = std::make_unique<MainWindow>();
        shell = std::make_unique<MainWindowController>(*window, ProcessActions());
        shell->SetAlarmEditor(&editor);
        shell->Init(false);
    }
    void TearDown() override
    {
        shell.reset();
        window.reset();
    }
    static QString Month(int month)
    {
        return QLocale::system().standaloneMonthName(month, QLocale::LongFormat);
    }
    DateTime Selected() const { return shell->Store().SelectedDate(); }

    TempSkinFolder folder;
    FixedClock clock;
    ScopedClock scopedClock{clock};
    RecordingEditor editor;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowController> shell;
};

// Clicks a button of the next modal dialog once it is up.
void AnswerNextDialog(const QString& button)
{
    QTimer::singleShot(0, [button] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->findChild<QPushButton*>(button)->click();
    });
}

} // namespace

TEST_F(MainWindowTest, MonthButtonsMoveByOneMonthWithTheFixedFebruary)
{
    const struct
    {
        DateTime start;
        int controlId;
        DateTime expected;
        QString text;
    } cases[] = {
        {DateTime(2007, 1, 31, 10, 0, 0), MainWindow::kNextButton, DateTime(2007, 2, 28, 0, 0, 0),
         Month(2) + "-2007"},
        {DateTime(2008, 1, 31, 10, 0, 0), MainWindow::kNextButton, DateTime(2008, 2, 28, 0, 0, 0),
         Month(2) + "-2008"},
        {DateTime(2007, 12, 15, 10, 0, 0), MainWindow::kNextButton, DateTime(2008, 1, 15, 0, 0, 0),
         Month(1) + "-2008"},
        {DateTime(2007, 3, 31, 10, 0, 0), MainWindow::kPrevButton, DateTime(2007, 2, 28, 0, 0, 0),
         Month(2) + "-2007"},
    };
    for (const auto& c : cases) {
        Start(c.start);
        emit window->buttonClicked(c.controlId);
        EXPECT_EQ(Selected(), c.expected) << c.start.Format();
        EXPECT_EQ(window->Text("MonthYearTxt")->Text(), c.text);
        EXPECT_EQ(shell->Calendar()->View()->SelectedDate(),
                  QDate(c.expected.GetYear(), c.expected.GetMonth(), c.expected.GetDay()));
        TearDown();
    }
}

TEST_F(MainWindowTest, PastDateTextFollowsTheSelectedDay)
{
    Start(DateTime(2007, 3, 9, 10, 0, 0));
    EXPECT_FALSE(shell->PastWarningShown());
    emit shell->Calendar()->View()->selectionChanged(QDate(2007, 3, 8));
    EXPECT_TRUE(shell->PastWarningShown());
    EXPECT_EQ(Selected(), DateTime(2007, 3, 8, 1, 1, 1));
    emit window->buttonClicked(MainWindow::kTodayButton);
    EXPECT_FALSE(shell->PastWarningShown());
    EXPECT_EQ(Selected(), DateTime(2007, 3, 9, 10, 0, 0));
}

TEST_F(MainWindowTest, CalendarMarksExactlyTheDaysWithAlarmFiles)
{
    clock.Set(DateTime(2007, 3, 9, 10, 0, 0));
    for (const auto& date :
         {DateTime(2007, 3, 3, 0, 0, 0), DateTime(2007, 3, 17, 0, 0, 0), DateTime(2007, 4, 3, 0, 0, 0)}) {
        Alarm msg(23, 0);
        ASSERT_TRUE(AlarmStore::SaveFile({msg}, ProcessSettings().dataFolder + AlarmStore::FileName(date)));
    }
    Start(clock.Now());
    EXPECT_EQ(shell->Calendar()->View()->BoldDays(), (1u << 2) | (1u << 16));

    ProcessSettings().boldDatesOn = 0;
    shell->RecomputeBoldDates();
    EXPECT_EQ(shell->Calendar()->View()->BoldDays(), 0u);
}

TEST_F(MainWindowTest, NewButtonAndCalendarOpenTheAlarmDialogWhileBusy)
{
    Start(DateTime(2007, 3, 9, 8, 0, 0));
    emit window->buttonClicked(MainWindow::kNewButton);
    emit shell->Calendar()->newAlarmOnDate(QDate(2007, 3, 20));
    ASSERT_EQ(editor.calls.size(), 2u);
    EXPECT_EQ(editor.calls[0].time, TimeOfDay(9, 0));
    EXPECT_EQ(editor.calls[0].date.GetDay(), 9);
    EXPECT_EQ(editor.calls[1].time, TimeOfDay(12, 0));
    EXPECT_EQ(editor.calls[1].date.GetDay(), 20);
    for (const auto& call : editor.calls) {
        EXPECT_TRUE(call.isNew);
        EXPECT_EQ(call.busy, 1);
    }
    EXPECT_EQ(BusyFlag(), 0);
}

TEST_F(MainWindowTest, HideShowAndTheExitQuestion)
{
    Start(DateTime(2007, 3, 9, 8, 0, 0));
    window->show();
    emit window->buttonClicked(MainWindow::kHideButton);
    EXPECT_FALSE(window->isVisible());
    shell->Show();
    EXPECT_TRUE(window->isVisible());

    QSignalSpy exit(shell.get(), &MainWindowController::exitRequested);
    AnswerNextDialog(QStringLiteral("return"));
    emit window->buttonClicked(MainWindow::kExitButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(exit.count(), 0);

    AnswerNextDialog(QStringLiteral("hideProgram"));
    window->close(); // the close request asks the same question
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(exit.count(), 0);

    AnswerNextDialog(QStringLiteral("exitProgram"));
    emit shell->Tray().exitRequested();
    EXPECT_EQ(exit.count(), 1);
    EXPECT_FALSE(shell->Tray().IsAdded());
    EXPECT_EQ(BusyFlag(), 0);
}

TEST(StartUp, OnlyACommandLineEndingInStartUpStartsHidden)
{
    EXPECT_TRUE(Application::StartsHidden({"ChimeWarden", "StartUp"}));
    EXPECT_TRUE(Application::StartsHidden({"/usr/bin/ChimeWarden", "-x", "--StartUp"}));
    EXPECT_FALSE(Application::StartsHidden({"ChimeWarden", "startup"}));
    EXPECT_FALSE(Application::StartsHidden({"ChimeWarden", "StartUp", "now"}));
    EXPECT_FALSE(Application::StartsHidden({"StartU"}));
}
