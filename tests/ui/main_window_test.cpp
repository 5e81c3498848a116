// The main window's behaviour: date navigation, the past-date text, bold days, commands, exit.
#include "firing/alarm_actions.h"
#include "firing/busy_flag.h"
#include "help_capture.h"
#include "modal_script.h"
#include "model/alarm_files.h"
#include "model/clock.h"
#include "settings/options.h"
#include "support/temp_skin_folder.h"
#include "ui/app/almanac_app.h"
#include "ui/app/main_window.h"
#include "ui/clockface/scale.h"
#include "ui/controls/color_btn.h"
#include "ui/controls/color_radio_btn.h"
#include "ui/controls/qf_calendar.h"
#include "ui/controls/static_text.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RecordingEditor : public IAlarmEditor
{
public:
    bool EditAlarm(CMsg& msg, COleDateTime& date, bool isNew) override
    {
        calls.push_back({msg.tmAlarm, date, isNew, BusyFlag()});
        return false;
    }
    struct Call
    {
        CHourMinute time;
        COleDateTime date;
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
        Options().dataFolder = (folder.Root() / "data").string() + "/";
        Options().bBoldDatesOn = 1;
    }
    void Start(const COleDateTime& now)
    {
        clock.Set(now);
        window = std::make_unique<MainWindow>(AlarmActions());
        window->SetAlarmEditor(&editor);
        window->Init(false);
    }
    void TearDown() override { window.reset(); }
    static QString Month(int month)
    {
        return QLocale::system().standaloneMonthName(month, QLocale::LongFormat);
    }
    COleDateTime Selected() const { return window->Store().SelectedDate(); }

    TempSkinFolder folder;
    FixedClock clock;
    ScopedClock scopedClock{clock};
    RecordingEditor editor;
    std::unique_ptr<MainWindow> window;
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
        COleDateTime start;
        const char* button;
        COleDateTime expected;
        QString text;
    } cases[] = {
        {COleDateTime(2007, 1, 31, 10, 0, 0), "NextBtn", COleDateTime(2007, 2, 28, 0, 0, 0),
         Month(2) + "-2007"},
        {COleDateTime(2008, 1, 31, 10, 0, 0), "NextBtn", COleDateTime(2008, 2, 28, 0, 0, 0),
         Month(2) + "-2008"},
        {COleDateTime(2007, 12, 15, 10, 0, 0), "NextBtn", COleDateTime(2008, 1, 15, 0, 0, 0),
         Month(1) + "-2008"},
        {COleDateTime(2007, 3, 31, 10, 0, 0), "PrevBtn", COleDateTime(2007, 2, 28, 0, 0, 0),
         Month(2) + "-2007"},
    };
    for (const auto& c : cases) {
        Start(c.start);
        window->Button(c.button)->click();
        EXPECT_EQ(Selected(), c.expected) << c.start.Format();
        EXPECT_EQ(window->Text("MonthYearTxt")->Text(), c.text);
        EXPECT_EQ(window->Calendar()->View()->SelectedDate(),
                  QDate(c.expected.GetYear(), c.expected.GetMonth(), c.expected.GetDay()));
        TearDown();
    }
}

TEST_F(MainWindowTest, PastDateTextFollowsTheSelectedDay)
{
    Start(COleDateTime(2007, 3, 9, 10, 0, 0));
    EXPECT_FALSE(window->PastWarningShown());
    emit window->Calendar()->View()->selectionChanged(QDate(2007, 3, 8));
    EXPECT_TRUE(window->PastWarningShown());
    EXPECT_EQ(Selected(), COleDateTime(2007, 3, 8, 1, 1, 1));
    window->Button("TodayBtn")->click();
    EXPECT_FALSE(window->PastWarningShown());
    EXPECT_EQ(Selected(), COleDateTime(2007, 3, 9, 10, 0, 0));
}

TEST_F(MainWindowTest, CalendarMarksExactlyTheDaysWithAlarmFiles)
{
    clock.Set(COleDateTime(2007, 3, 9, 10, 0, 0));
    for (const auto& date : {COleDateTime(2007, 3, 3, 0, 0, 0), COleDateTime(2007, 3, 17, 0, 0, 0),
                             COleDateTime(2007, 4, 3, 0, 0, 0)}) {
        CMsg msg(23, 0);
        ASSERT_TRUE(AlarmFiles::SaveFile({msg}, Options().dataFolder + AlarmFiles::FileName(date)));
    }
    Start(clock.Now());
    EXPECT_EQ(window->Calendar()->View()->BoldDays(), (1u << 2) | (1u << 16));

    Options().bBoldDatesOn = 0;
    window->RecomputeBoldDates();
    EXPECT_EQ(window->Calendar()->View()->BoldDays(), 0u);
}

TEST_F(MainWindowTest, NewButtonAndCalendarOpenTheAlarmDialogWhileBusy)
{
    Start(COleDateTime(2007, 3, 9, 8, 0, 0));
    window->Button("NewBtn")->click();
    emit window->Calendar()->newAlarmOnDate(QDate(2007, 3, 20));
    ASSERT_EQ(editor.calls.size(), 2u);
    EXPECT_EQ(editor.calls[0].time, CHourMinute(9, 0));
    EXPECT_EQ(editor.calls[0].date.GetDay(), 9);
    EXPECT_EQ(editor.calls[1].time, CHourMinute(12, 0));
    EXPECT_EQ(editor.calls[1].date.GetDay(), 20);
    for (const auto& call : editor.calls) {
        EXPECT_TRUE(call.isNew);
        EXPECT_EQ(call.busy, 1);
    }
    EXPECT_EQ(BusyFlag(), 0);
}

TEST_F(MainWindowTest, HideShowAndTheExitQuestion)
{
    Start(COleDateTime(2007, 3, 9, 8, 0, 0));
    window->show();
    window->Button("HideBtn")->click();
    EXPECT_FALSE(window->isVisible());
    window->bringToFront();
    EXPECT_TRUE(window->isVisible());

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
    EXPECT_FALSE(window->Tray().IsAdded());
    EXPECT_EQ(BusyFlag(), 0);
}

TEST_F(MainWindowTest, EachButtonOpensItsOwnWindow)
{
    Start(COleDateTime(2007, 3, 9, 8, 0, 0));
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
        ModalScript script; // closes the window it did not expect, noting it
        window->Button(c.button)->click();
        EXPECT_EQ(script.seen, QStringList{"unexpected: " + c.opened});
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(BusyFlag(), 0);
    }
    HelpCapture help;
    window->Button("HelpBtn")->click();
    EXPECT_EQ(help.Opened(), QStringList{"index.htm"});
}

TEST_F(MainWindowTest, DialButtonsSetTheFaceAndLightOnlyThemselves)
{
    Start(COleDateTime(2007, 3, 9, 8, 0, 0));
    const struct
    {
        const char* button;
        int mode;
    } cases[] = {{"AmBtn", 0}, {"PmBtn", 1}, {"24Btn", 2}, {"PmBtn", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        window->RadioButton(c.button)->click();
        EXPECT_EQ(window->Scale()->Mode(), c.mode);
        for (const char* other : {"AmBtn", "PmBtn", "24Btn"})
            EXPECT_EQ(window->RadioButton(other)->IsOn(), std::string(other) == c.button) << other;
    }
}

TEST_F(MainWindowTest, MinimizeButtonAndMinimizingHideTheWindow)
{
    Start(COleDateTime(2007, 3, 9, 8, 0, 0));
    window->show();
    window->Button("MinimizeBtn")->click();
    EXPECT_FALSE(window->isVisible());
    window->bringToFront();
    window->setWindowState(Qt::WindowMinimized);
    for (int i = 0; i < 100 && window->isVisible(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
}

TEST(StartUp, OnlyACommandLineEndingInStartUpStartsHidden)
{
    EXPECT_TRUE(CAlmanacApp::StartsHidden({"ChimeWarden", "StartUp"}));
    EXPECT_TRUE(CAlmanacApp::StartsHidden({"/usr/bin/ChimeWarden", "-x", "--StartUp"}));
    EXPECT_FALSE(CAlmanacApp::StartsHidden({"ChimeWarden", "startup"}));
    EXPECT_FALSE(CAlmanacApp::StartsHidden({"ChimeWarden", "StartUp", "now"}));
    EXPECT_FALSE(CAlmanacApp::StartsHidden({"StartU"}));
}
