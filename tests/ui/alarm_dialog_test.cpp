// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_dialog_test.cpp - the alarm dialog's upper fields, its OK order and Cancel.
#include "dialog_test_helpers.h"
#include "help_capture.h"
#include "modal_script.h"

#include "core/model/alarm.h"
#include "core/model/clock.h"
#include "support/silent_actions.h"
#include "ui/dialogs/alarm_dialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <memory>

namespace {
// Drives the alarm dialog through its child widgets, found by object name, and checks what OK or
// Cancel leaves in the alarm record and the date. The fixture owns both and the dialog works on
// them directly, so a test prepares them first, then calls Open, edits the widgets and clicks a
// button. The clock stands still at 10:00 on 13 March 2024, which makes every decision about
// "still ahead today" repeatable. Two derived fixtures run the same steps over tables, one for the
// kind of occurrence and one for the done bit.
const QStringList kSoundControls = {"soundFileEdit",   "soundBrowseButton", "soundTryButton",
                                    "soundStopButton", "insidePlayerRadio", "systemPlayerRadio",
                                    "repeatCheck"};

class EditAlarmDialogTest : public ::testing::Test
{
protected:
    // Shows the dialog without exec(), so control comes back at once and the test can act as the
    // user. Another call replaces the earlier dialog.
    void Open(bool isNew = false)
    {
        dialog = std::make_unique<AlarmDialog>(silent.actions, date, record, isNew, clock, opener.Desktop(),
                                               kDialogColor, QString());
        dialog->show();
    }
    template <class T> T* Get(const char* name) { return Child<T>(*dialog, name); }
    void ClickOk() { Get<QPushButton>("okButton")->click(); }
    // A Qt widget also counts as disabled when one of its parents is, so this holds whether the
    // controls are switched one by one or as a group.
    void ExpectSoundControlsEnabled(bool enabled)
    {
        for (const QString& name : kSoundControls)
            EXPECT_EQ(Get<QWidget>(name.toLatin1().constData())->isEnabled(), enabled) << name.toStdString();
    }

    FixedClock clock{DateTime(2024, 3, 13, 10, 0, 0)}; // a Wednesday
    Alarm record{9, 0};
    DateTime date{2024, 3, 13, 0, 0, 0};
    SilentActions silent;
    RecordingOpener opener;
    // Declared last so that it is destroyed first, while the record, date, clock and actions given
    // to it still exist.
    std::unique_ptr<AlarmDialog> dialog;
};

TEST_F(EditAlarmDialogTest, TitleTellsNewFromExisting)
{
    for (const auto& [isNew, title] :
         {std::pair{true, "New Alarm Creating"}, std::pair{false, "Alarm Editing"}}) {
        Open(isNew);
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(title));
    }
}

TEST_F(EditAlarmDialogTest, WeeklyAlarmWithoutWeekdayStaysOpenUntilOneIsTicked)
{
    Open();
    // A snapshot of the record's bytes, to show that the refused OK changed nothing at all, not
    // only the period flags.
    const std::vector<uint8_t> before = RecordBytes(record);
    // Rows of this list as the tests here use them: 0 once, 1 daily, 2 weekly, 3 monthly, 4
    // yearly.
    Choose(Get<QComboBox>("occursList"), 2);
    {
        // The answer is set up before the click, because the message box holds up ClickOk until
        // somebody closes it.
        ModalScript user;
        user.Answer(QMessageBox::Ok);
        ClickOk();
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(user.seen, QStringList{QString::fromLatin1(AlarmDialog::kNoWeekdayText)});
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(RecordBytes(record), before);

    Get<QCheckBox>("weekDay1")->click();
    ClickOk();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // weekDay1 is Monday, the Sunday flag shifted by one. The whole value is compared, so any
    // other weekday bit would fail the test.
    EXPECT_EQ(record.periodFlags, PeriodFlag::Weekly | (PeriodFlag::Sunday << 1));
}

// Period flags before the dialog opens, the row chosen in the list, and the flags expected after
// OK.
struct KindCase
{
    uint32_t before;
    int choice;
    uint32_t after;
};

class OccurrenceSaveTest : public EditAlarmDialogTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(OccurrenceSaveTest, KindBitsFollowTheChoice)
{
    record.periodFlags = GetParam().before;
    Open();
    Choose(Get<QComboBox>("occursList"), GetParam().choice);
    ClickOk();
    // Compares all the flags, so bits that survive by mistake fail as surely as missing ones. A
    // weekly Monday and Friday alarm switched to row 1 must come out as daily with both weekday
    // bits still set.
    EXPECT_EQ(record.periodFlags, GetParam().after);
}

// The shifts bind tighter than the bar, so this is Monday's flag (1) together with Friday's (5).
constexpr uint32_t kMonFri = PeriodFlag::Sunday << 1 | PeriodFlag::Sunday << 5;
INSTANTIATE_TEST_SUITE_P(Kinds, OccurrenceSaveTest,
                         ::testing::Values(
                             // "Once" clears the weekday and month-end bits with the kind.
                             KindCase{PeriodFlag::Weekly | kMonFri | PeriodFlag::FromMonthEnd, 0, 0},
                             KindCase{PeriodFlag::Monthly | PeriodFlag::FromMonthEnd, 0, 0},
                             // Another kind replaces only the kind bits.
                             KindCase{PeriodFlag::Weekly | kMonFri, 1, PeriodFlag::Daily | kMonFri},
                             KindCase{PeriodFlag::Daily | PeriodFlag::FromMonthEnd, 3,
                                      PeriodFlag::Monthly | PeriodFlag::FromMonthEnd}));

struct DoneCase
{
    bool doneBefore;
    int hour, minute;
    bool doneAfter;
};

class DoneBitTest : public EditAlarmDialogTest, public ::testing::WithParamInterface<DoneCase>
{
};

// With the clock at 10:00, a done alarm moved to 11:00 is pending again, while 9:30 leaves it
// done. Exactly 10:00 does not count as ahead, so it stays done too. An alarm that was not done
// stays so at 9:30: OK never sets the bit for a time already past.
TEST_P(DoneBitTest, ClearedOnlyForATimeStillAheadToday)
{
    record.time = {8, 0};
    // Differs from the alarm's time, as after a snooze, so that the last check can tell whether OK
    // brings it back in line.
    record.lastRing = {8, 20};
    // Sets or clears the bit explicitly, so the case does not depend on the flags a fresh Alarm
    // starts with.
    record.flags = GetParam().doneBefore ? record.flags | AlarmFlag::Done : record.flags & ~AlarmFlag::Done;
    Open();
    Get<QTimeEdit>("timeEdit")->setTime(QTime(GetParam().hour, GetParam().minute));
    ClickOk();
    EXPECT_EQ(record.IsDone(), GetParam().doneAfter);
    EXPECT_EQ(record.time, TimeOfDay(GetParam().hour, GetParam().minute));
    EXPECT_EQ(record.lastRing, record.time);
}

// Now is 10:00.
INSTANTIATE_TEST_SUITE_P(Times, DoneBitTest,
                         ::testing::Values(DoneCase{true, 11, 0, false}, DoneCase{true, 9, 30, true},
                                           DoneCase{true, 10, 0, true}, DoneCase{false, 9, 30, false}));

TEST_F(EditAlarmDialogTest, PlaySoundBoxesMirrorEachOther)
{
    // Turned on beforehand so that the repeat box has a tick to lose; it must still be there once
    // the sound is switched off.
    record.flags |= AlarmFlag::Repeat;
    Open();
    auto* upper = Get<QCheckBox>("playSoundCheck");
    auto* page = Get<QCheckBox>("playSoundBox");
    auto* path = Get<QLineEdit>("soundFileEdit");
    auto* overdue = Get<QCheckBox>("playIfOverdueCheck");
    path->setText(QStringLiteral("typed.wav"));

    // A fresh record starts with its sound on, so this click switches it off. The page's box
    // follows and the controls go grey, but the typed path stays.
    upper->click();
    EXPECT_FALSE(page->isChecked());
    ExpectSoundControlsEnabled(false);
    EXPECT_EQ(path->text(), QStringLiteral("typed.wav"));
    EXPECT_TRUE(Get<QCheckBox>("repeatCheck")->isChecked());

    // Typed while the sound is off; switching it on again from the page must not touch the
    // message.
    Get<QPlainTextEdit>("messageEdit")->setPlainText(QStringLiteral("typed text"));
    overdue->click();
    page->click();
    EXPECT_TRUE(upper->isChecked());
    ExpectSoundControlsEnabled(true);
    EXPECT_EQ(Get<QPlainTextEdit>("messageEdit")->toPlainText(), QStringLiteral("typed text"));
    EXPECT_FALSE(overdue->isChecked());

    page->click();
    EXPECT_FALSE(upper->isChecked());
    ClickOk();
    // With the sound off at OK, the overdue flag is cleared along with the sound flag, yet the
    // file name is still saved.
    EXPECT_EQ(record.flags & (AlarmFlag::PlaySound | AlarmFlag::PlayIfOverdue), 0u);
    EXPECT_EQ(record.soundFile, "typed.wav");
}

TEST_F(EditAlarmDialogTest, UpperFieldsAreSaved)
{
    Open(true);
    // Unticks the box. The message field is disabled by it, but the text set below is saved all
    // the same.
    Get<QCheckBox>("showMessageCheck")->click();
    EXPECT_FALSE(Get<QPlainTextEdit>("messageEdit")->isEnabled());
    Get<QPlainTextEdit>("messageEdit")->setPlainText(QStringLiteral("Tea\nnow"));
    // Row 5 of the snooze list stands for 60 minutes.
    Choose(Get<QComboBox>("snoozeList"), 5);
    ClickOk();
    EXPECT_EQ(record.text, "Tea\nnow");
    EXPECT_EQ(record.snoozeMinutes, 60);
    EXPECT_EQ(record.flags & AlarmFlag::ShowMessage, 0u);
}

// A new alarm opens ready for its message: typed text, blanks included, goes into the message box
// and saves nothing. A click into a part of the time field and digits change that part.
TEST_F(EditAlarmDialogTest, NewAlarmTakesTypingInItsMessageAndClickedTime)
{
    Open(true);
    auto* message = Get<QPlainTextEdit>("messageEdit");
    // An assertion, because the keys below go to whatever has the focus. On a button, the first
    // blank in the text would press it.
    ASSERT_EQ(dialog->focusWidget(), message);
    QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Call mum at 9"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Call mum at 9"));

    auto* time = Get<QTimeEdit>("timeEdit");
    // The line edit inside the time field is what a real click lands on, so the clicks are aimed
    // at it.
    auto* text = time->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    // Between the two digits of the hour, then of the minute ("09:00:00").
    const QFontMetrics metrics(text->font());
    // With the cursor at the start, its rectangle tells where the text begins, so no margin of the
    // current style has to be assumed.
    text->setCursorPosition(0);
    const int left = text->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    // The x of a gap is the start of the text plus the width of the characters before it, and one
    // pixel more. Column 1 lies after "0" in "09:00:00", column 4 after "09:0". The text is read
    // at each call, so the second click is measured on the hour already changed.
    const auto between = [&](int column) {
        return QPoint(left + metrics.horizontalAdvance(text->text().left(column)) + 1, text->height() / 2);
    };
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, between(1));
    // The keys go to the time field, not its line edit. The click fell in the middle of the hour,
    // yet "10" has to replace both digits.
    QTest::keyClicks(time, QStringLiteral("10"));
    EXPECT_EQ(time->time().hour(), 10);
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, between(4));
    QTest::keyClicks(time, QStringLiteral("45"));
    EXPECT_EQ(time->time(), QTime(10, 45));

    ClickOk();
    EXPECT_EQ(record.time, TimeOfDay(10, 45));
    EXPECT_EQ(record.text, "Call mum at 9");
}

TEST_F(EditAlarmDialogTest, ExistingAlarmOpensWithTheFocusOnOk)
{
    Open(false);
    EXPECT_EQ(dialog->focusWidget(), Get<QPushButton>("okButton"));
}

TEST_F(EditAlarmDialogTest, DateFieldIsOpenForOnceAndYearlyOnly)
{
    Open();
    auto* dateField = Get<QDateEdit>("dateEdit");
    EXPECT_TRUE(Get<QLabel>("weekdayText")->isEnabled());
    // Rows 0 and 4 each follow a row that closes the field, so it is also seen to open again.
    const std::pair<int, bool> cases[] = {{1, false}, {0, true}, {2, false}, {3, false}, {4, true}};
    for (const auto& [choice, open] : cases) {
        Choose(Get<QComboBox>("occursList"), choice);
        EXPECT_EQ(dateField->isEnabled(), open) << choice;
        // Enabled when the dialog opened, but grey after every choice, even for the two kinds that
        // leave the date field open.
        EXPECT_FALSE(Get<QLabel>("weekdayText")->isEnabled());
    }
}

TEST_F(EditAlarmDialogTest, YearlyAlarmTakesTheChosenDate)
{
    record.periodFlags = PeriodFlag::Yearly;
    date = DateTime(2024, 3, 5, 0, 0, 0);
    Open();
    Get<QDateEdit>("dateEdit")->setDate(QDate(2024, 7, 14));
    // The expected names come from the system's locale, so the test holds in whatever language it
    // runs.
    const QLocale locale = QLocale::system();
    // QLocale counts weekdays from Monday as 1, which makes Sunday 7.
    EXPECT_EQ(Get<QLabel>("weekdayText")->text(), locale.dayName(7, QLocale::LongFormat)); // a Sunday
    EXPECT_EQ(Get<QLabel>("summaryText")->text(), QStringLiteral("  Occurs yearly on ") +
                                                      locale.monthName(7, QLocale::LongFormat) +
                                                      QStringLiteral(" 14."));
    ClickOk();
    // The chosen day has to reach both the caller's date and the record's own date.
    EXPECT_EQ(date, DateTime(2024, 7, 14, 0, 0, 0));
    EXPECT_EQ(record.date, DateTime(2024, 7, 14, 0, 0, 0));
}

TEST_F(EditAlarmDialogTest, HelpOpensTheDialogsPage)
{
    HelpCapture help(opener);
    Open();
    Get<QPushButton>("helpButton")->click();
    EXPECT_EQ(help.Opened(), QStringList{QStringLiteral("AlarmPropertiesDialogBox.htm")});
    // Help must neither accept nor cancel the dialog.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(EditAlarmDialogTest, CancelLeavesRecordAndDateAsTheyWere)
{
    record.periodFlags = PeriodFlag::Weekly | kMonFri;
    record.text = "Standup";
    record.flags |= AlarmFlag::Done;
    // The time of day is not midnight on purpose: a date written back by mistake could lose its
    // 7:30, and the comparison below would show it.
    date = DateTime(2024, 3, 13, 7, 30, 0);
    const std::vector<uint8_t> before = RecordBytes(record);
    const DateTime dateBefore = date;
    Open();
    Get<QTimeEdit>("timeEdit")->setTime(QTime(11, 45));
    Get<QDateEdit>("dateEdit")->setDate(QDate(2024, 4, 1));
    Get<QPlainTextEdit>("messageEdit")->setPlainText(QStringLiteral("changed"));
    Choose(Get<QComboBox>("snoozeList"), 3);
    Get<QCheckBox>("weekDay0")->click();
    Choose(Get<QComboBox>("endList"), 2);
    Get<QLineEdit>("countEdit")->setText(QStringLiteral("7"));
    Get<QCheckBox>("playSoundBox")->click();
    Get<QCheckBox>("shutDownCheck")->click();
    // If this choice were saved it would clear the weekday bits set above, so a leak through
    // Cancel could not go unseen.
    Choose(Get<QComboBox>("occursList"), 0);
    Get<QPushButton>("cancelButton")->click();

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(RecordBytes(record), before);
    EXPECT_EQ(date.m_dt, dateBefore.m_dt);
    // The status is compared apart from the value, since a date can become invalid while its
    // number stays the same.
    EXPECT_EQ(date.GetStatus(), dateBefore.GetStatus());
}
} // namespace
