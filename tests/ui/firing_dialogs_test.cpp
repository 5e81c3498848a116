// SPDX-License-Identifier: GPL-3.0-or-later
// firing_dialogs_test.cpp - the alarm message and shut-down windows: their texts, controls and results.
#include "audio_helpers.h"
#include "dialog_test_helpers.h"

#include "core/firing/firing_windows.h"
#include "core/model/alarm.h"
#include "support/case_name.h"
#include "ui/firing/alarm_message_dialog.h"
#include "ui/firing/power_off_dialog.h"
#include "ui/firing/timer_message_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Builds the alarm that the message windows under test are opened for. A snooze of 0 minutes
// stands for no snooze, which the window lists as "Disabled".
Alarm SnoozingAlarm(int h, int m, const std::string& text, int snooze)
{
    Alarm alarm(h, m);
    alarm.text = text;
    alarm.snoozeMinutes = snooze;
    return alarm;
}

struct TextCase
{
    const char* name;
    int h, m;
    std::string text;
    const char* heading;
    const char* message;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as TextCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class AlarmMessageTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(AlarmMessageTextTest, ShowsTheTimeAndTheText)
{
    // The window writes a chosen snooze back into the alarm it was given, so the alarm is a named
    // local declared before the dialog and outlives it.
    Alarm alarm = SnoozingAlarm(GetParam().h, GetParam().m, GetParam().text, 0);
    AlarmMessageDialog dialog(alarm, kDialogColor);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Chime Warden: Alarm Message"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.Heading(), QString::fromLatin1(GetParam().heading));
    EXPECT_EQ(dialog.Message(), QString::fromLatin1(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    AlarmMessage, AlarmMessageTextTest,
    ::testing::Values(TextCase{"EmptyText", 7, 5, "", "ALARM MESSAGE AT 07:05", "No message."},
                      TextCase{"LineBreak", 23, 59, "Tea\r\nnow", "ALARM MESSAGE AT 23:59", "Tea\nnow"}),
    CaseName);

TEST(AlarmMessageLayoutTest, TheTextAreaFitsAShortTextAndGrowsForALongOne)
{
    // Measures the text area in lines of its own font rather than pixels, so the limits below hold
    // for whatever font the machine has. The dialog is shown first because its layout gives the
    // children their sizes then.
    const auto areaHeight = [](const std::string& text) {
        Alarm alarm = SnoozingAlarm(10, 0, text, 0);
        AlarmMessageDialog dialog(alarm, kDialogColor);
        dialog.show();
        const auto* area = Child<QPlainTextEdit>(dialog, "messageText");
        return area->height() / double(QFontMetrics(area->font()).lineSpacing());
    };
    std::string longText;
    for (int i = 1; i <= 12; ++i)
        longText += "Line " + std::to_string(i) + " of the list\r\n";
    const double shortLines = areaHeight("Stand up and stretch");
    const double longLines = areaHeight(longText);
    // One line of text may take up to 4.5 lines of height, which leaves some room for the frame
    // and margins but not for a box of fixed large size.
    EXPECT_LT(shortLines, 4.5) << "a one-line message sits in a box " << shortLines << " lines tall";
    EXPECT_GE(longLines, 12.0) << "twelve lines get a box " << longLines << " lines tall";
}

// The window manager writes the title in bold beside the frame's icon and three buttons.
TEST(FiringWindowsTest, AreWideEnoughForTheirTitles)
{
    Alarm alarm = SnoozingAlarm(10, 0, "tea", 0);
    AlarmMessageDialog message(alarm, kDialogColor);
    TimerMessageDialog timer(QStringLiteral("Time is up"), kDialogColor);
    // The element type is spelled out because the two pointers have different types, and a bare
    // braced list could not be deduced.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&message, &timer}) {
        dialog->show();
        QFont bold = QApplication::font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // Four font heights are added for the icon and buttons: with a bold font 16 pixels high,
        // the window must be 64 pixels wider than its title.
        EXPECT_GE(dialog->width(), metrics.horizontalAdvance(dialog->windowTitle()) + 4 * metrics.height())
            << dialog->windowTitle().toStdString() << " is " << dialog->width() << " wide";
    }
}

// Each test calls Open first; until then there is no dialog and the control pointers are null.
class AlarmMessageTest : public ::testing::Test
{
protected:
    // The alarm is filled in before the dialog is built over it, and the dialog is shown because
    // the visibility and focus checks mean nothing on a hidden window.
    void Open(int snooze)
    {
        alarm = SnoozingAlarm(10, 0, "tea", snooze);
        dialog = std::make_unique<AlarmMessageDialog>(alarm, kDialogColor);
        dialog->show();
        snoozeList = Child<QComboBox>(*dialog, "snoozeList");
        stop = Child<QPushButton>(*dialog, "stopButton");
        cont = Child<QPushButton>(*dialog, "continueButton");
    }
    // The user picks a choice in the list.
    void Choose(int index)
    {
        // Setting the index from code does not emit activated, which Qt keeps for the user's own
        // picks, so the signal is sent by hand.
        snoozeList->setCurrentIndex(index);
        emit snoozeList->activated(index);
    }

    // Declared before the dialog, so that it is destroyed after the dialog that refers to it.
    Alarm alarm;
    std::unique_ptr<AlarmMessageDialog> dialog;
    // These three belong to the dialog and dangle once it is gone.
    QComboBox* snoozeList = nullptr;
    QPushButton* stop = nullptr;
    QPushButton* cont = nullptr;
};

TEST_F(AlarmMessageTest, ListsTheNineSnoozeChoicesWithTheAlarmsOneSelected)
{
    // 60 minutes has to be found in the list and shown as "1 hour".
    Open(60);
    ASSERT_EQ(snoozeList->count(), 9);
    EXPECT_EQ(snoozeList->itemText(0), QStringLiteral("Disabled"));
    EXPECT_EQ(snoozeList->itemText(8), QStringLiteral("8 hours"));
    EXPECT_EQ(snoozeList->currentText(), QStringLiteral("1 hour"));
    EXPECT_TRUE(cont->isVisible());
}

TEST_F(AlarmMessageTest, ContinueShowsOnlyForASnoozeAndTakesTheFocus)
{
    Open(0);
    EXPECT_EQ(snoozeList->currentIndex(), 0);
    EXPECT_FALSE(cont->isVisible());
    EXPECT_EQ(dialog->focusWidget(), stop);

    // Index 2 is the 10 minute choice; the alarm changes at once, without waiting for the window
    // to close.
    Choose(2);
    EXPECT_EQ(alarm.snoozeMinutes, 10);
    EXPECT_TRUE(cont->isVisible());
    EXPECT_EQ(dialog->focusWidget(), cont);

    Choose(0);
    EXPECT_EQ(alarm.snoozeMinutes, 0);
    EXPECT_FALSE(cont->isVisible());
    EXPECT_EQ(dialog->focusWidget(), stop);
}

TEST_F(AlarmMessageTest, ChoosingWithTheKeyboardSetsTheSnooze)
{
    // Starts on the 5 minute entry, so one step down lands on 10 minutes.
    Open(5);
    snoozeList->setFocus();
    QTest::keyClick(snoozeList, Qt::Key_Down);
    EXPECT_EQ(alarm.snoozeMinutes, 10);
}

struct ResultCase
{
    const char* name;
    std::function<void(AlarmMessageDialog&)> act;
    MessageChoice result;
};

void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AlarmMessageResultTest : public AlarmMessageTest, public ::testing::WithParamInterface<ResultCase>
{
};

TEST_P(AlarmMessageResultTest, ClosesWithTheChoiceAndKeepsTheChosenSnooze)
{
    // Opens without a snooze and then picks index 5, the 60 minutes checked at the end, so that
    // value can only come from the choice.
    Open(0);
    Choose(5);
    GetParam().act(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(AlarmMessageDialog::choiceOf(dialog->result()), GetParam().result);
    // The window itself never ends a snooze; the heartbeat does on Stop.
    EXPECT_EQ(alarm.snoozeMinutes, 60);
}

INSTANTIATE_TEST_SUITE_P(
    AlarmMessage, AlarmMessageResultTest,
    ::testing::Values(
        ResultCase{"Stop", [](AlarmMessageDialog& d) { Child<QPushButton>(d, "stopButton")->click(); },
                   MessageChoice::Stop},
        ResultCase{"Continue",
                   [](AlarmMessageDialog& d) { Child<QPushButton>(d, "continueButton")->click(); },
                   MessageChoice::Continue},
        ResultCase{"Edit", [](AlarmMessageDialog& d) { Child<QPushButton>(d, "editButton")->click(); },
                   MessageChoice::Edit},
        ResultCase{"Escape", [](AlarmMessageDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
                   MessageChoice::Closed},
        ResultCase{"CloseBox", [](AlarmMessageDialog& d) { d.close(); }, MessageChoice::Closed},
        ResultCase{"EnterInTheList",
                   [](AlarmMessageDialog& d) {
                       // Return pressed in the list closes the window as Stop, even though a
                       // snooze has been chosen by then.
                       auto* list = Child<QComboBox>(d, "snoozeList");
                       list->setFocus();
                       QTest::keyClick(list, Qt::Key_Return);
                   },
                   MessageChoice::Stop}),
    CaseName);

TEST(ShutDownDialogTest, CountsDownOnceATickAndClosesAtZero)
{
    PowerOffDialog dialog(10, kDialogColor, nullptr, 20);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Chime Warden Shut Down "));
    auto* box = Child<QLineEdit>(dialog, "secondsBox");
    EXPECT_EQ(box->text(), QStringLiteral("10"));
    dialog.show();
    // Catches the countdown part of the way, to see that the window stays open and that its box
    // follows the count.
    ASSERT_TRUE(WaitFor([&] { return dialog.SecondsLeft() < 10; }, 5000));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box->text(), QString::number(dialog.SecondsLeft()));
    ASSERT_TRUE(WaitFor([&] { return !dialog.isVisible(); }, 5000));
    EXPECT_EQ(dialog.SecondsLeft(), 0);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    // Running out and being cancelled both hide the window; this flag tells them apart.
    EXPECT_FALSE(dialog.Cancelled());
}

TEST(ShutDownDialogTest, CancelStopsTheCountdown)
{
    for (const bool escape : {false, true}) {
        PowerOffDialog dialog(10, kDialogColor, nullptr, 20);
        dialog.show();
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            Child<QPushButton>(dialog, "cancelButton")->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.Cancelled());
        // The condition is never true, so this waits its full time while events run. A countdown
        // still going would have brought the count below 10.
        WaitFor([] { return false; }, 200);
        EXPECT_EQ(dialog.SecondsLeft(), 10);
    }
}
} // namespace
