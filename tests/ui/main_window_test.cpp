// The main window's behaviour: date navigation, the past-date text, bold days, commands, exit.
#include "firing/alarm_actions.h"
#include "firing/busy_flag.h"
#include "model/alarm_files.h"
#include "model/clock.h"
#include "settings/options.h"
#include "support/temp_skin_folder.h"
#include "ui/app/almanac_app.h"
#include "ui/app/almanac_dlg.h"
#include "ui/app/almanac_shell.h"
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
        window = std::make_unique<CAlmanacDlg>();
        shell = std::make_unique<CAlmanacShell>(*window, AlarmActions());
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
    COleDateTime Selected() const { return shell->Store().SelectedDate(); }

    TempSkinFolder folder;
    FixedClock clock;
    ScopedClock scopedClock{clock};
    RecordingEditor editor;
    std::unique_ptr<CAlmanacDlg> window;
    std::unique_ptr<CAlmanacShell> shell;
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
        int controlId;
        COleDateTime expected;
        QString text;
    } cases[] = {
        {COleDateTime(2007, 1, 31, 10, 0, 0), CAlmanacDlg::kNextBtn, COleDateTime(2007, 2, 28, 0, 0, 0),
         Month(2) + "-2007"},
        {COleDateTime(2008, 1, 31, 10, 0, 0), CAlmanacDlg::kNextBtn, COleDateTime(2008, 2, 28, 0, 0, 0),
         Month(2) + "-2008"},
        {COleDateTime(2007, 12, 15, 10, 0, 0), CAlmanacDlg::kNextBtn, COleDateTime(2008, 1, 15, 0, 0, 0),
         Month(1) + "-2008"},
        {COleDateTime(2007, 3, 31, 10, 0, 0), CAlmanacDlg::kPrevBtn, COleDateTime(2007, 2, 28, 0, 0, 0),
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
    Start(COleDateTime(2007, 3, 9, 10, 0, 0));
    EXPECT_FALSE(shell->PastWarningShown());
    emit shell->Calendar()->View()->selectionChanged(QDate(2007, 3, 8));
    EXPECT_TRUE(shell->PastWarningShown());
    EXPECT_EQ(Selected(), COleDateTime(2007, 3, 8, 1, 1, 1));
    emit window->buttonClicked(CAlmanacDlg::kTodayBtn);
    EXPECT_FALSE(shell->PastWarningShown());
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
    EXPECT_EQ(shell->Calendar()->View()->BoldDays(), (1u << 2) | (1u << 16));

    Options().bBoldDatesOn = 0;
    shell->RecomputeBoldDates();
    EXPECT_EQ(shell->Calendar()->View()->BoldDays(), 0u);
}

TEST_F(MainWindowTest, NewButtonAndCalendarOpenTheAlarmDialogWhileBusy)
{
    Start(COleDateTime(2007, 3, 9, 8, 0, 0));
    emit window->buttonClicked(CAlmanacDlg::kNewBtn);
    emit shell->Calendar()->newAlarmOnDate(QDate(2007, 3, 20));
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
    emit window->buttonClicked(CAlmanacDlg::kHideBtn);
    EXPECT_FALSE(window->isVisible());
    shell->Show();
    EXPECT_TRUE(window->isVisible());

    QSignalSpy exit(shell.get(), &CAlmanacShell::exitRequested);
    AnswerNextDialog(QStringLiteral("return"));
    emit window->buttonClicked(CAlmanacDlg::kExitBtn);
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
    EXPECT_TRUE(CAlmanacApp::StartsHidden({"ChimeWarden", "StartUp"}));
    EXPECT_TRUE(CAlmanacApp::StartsHidden({"/usr/bin/ChimeWarden", "-x", "--StartUp"}));
    EXPECT_FALSE(CAlmanacApp::StartsHidden({"ChimeWarden", "startup"}));
    EXPECT_FALSE(CAlmanacApp::StartsHidden({"ChimeWarden", "StartUp", "now"}));
    EXPECT_FALSE(CAlmanacApp::StartsHidden({"StartU"}));
}
