// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_editor_test.cpp - the alarm store's edit flow through the real dialog, down to the files.
#include "dialog_test_helpers.h"
#include "modal_script.h"

#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"
#include "core/store_test_env.h"
#include "platform/desktop_opener.h"
#include "support/silent_actions.h"
#include "ui/dialogs/alarm_dialog.h"
#include "ui/dialogs/dialog_alarm_editor.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <filesystem>
#include <functional>

namespace {
// Reads an alarm file back from disk into a fresh vector, so the checks see what was saved and not
// what the store holds in memory.
std::vector<Alarm> Saved(const AlarmFiles& files, const std::string& path, const DateTime& now)
{
    std::vector<Alarm> msgs;
    files.LoadFile(msgs, path, now);
    return msgs;
}

// Runs the store operation while the user works the dialog that it opens.
template <class Operation> void WithUser(const std::function<void(AlarmDialog&)>& user, Operation operation)
{
    // The step is queued before the operation runs, since the dialog opens inside that call and
    // has to be worked there.
    ModalScript script;
    script.Then<AlarmDialog>([&](AlarmDialog* dialog) { user(*dialog); });
    operation();
    EXPECT_TRUE(script.Done());
    // One step was queued and one window may be seen: a further dialog or message box raises the
    // count and fails the check.
    EXPECT_EQ(script.seen.size(), 1);
}

void Press(AlarmDialog& dialog, const char* button)
{
    // click() runs the connected slots before it returns, and does nothing on a disabled button.
    Child<QPushButton>(dialog, button)->click();
}

TEST(AlarmEditorTest, CreatesEditsAndDeletesAlarmsInTheirFiles)
{
    StoreTestEnv env; // Wednesday 13 March 2024, 10:00
    SilentActions silent;
    DesktopOpener desktop;
    DialogAlarmEditor editor(silent.actions, *env.options, env.clock, desktop, kDialogColor);
    AlarmStore store{*env.options, env.clock};
    store.Init(nullptr);
    // The flow takes the store and the editor's address, so both are declared earlier and
    // destroyed later.
    AlarmEditFlow editFlow(store, &editor);
    // The day's file is named after the clock's date, while periodical alarms share one file with
    // a fixed name.
    const std::string dayFile = env.Path("BA_2024_03_13.alm");
    const std::string periodicalFile = env.Path(AlarmFiles::kPeriodicalFileName);

    WithUser(
        [](AlarmDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Alarm Creating"));
            Child<QPlainTextEdit>(dialog, "messageEdit")->setPlainText(QStringLiteral("Tea"));
            Press(dialog, "okButton");
        },
        [&] { editFlow.EditAt(11, 0, true); });
    std::vector<Alarm> day = Saved(*env.files, dayFile, env.clock.Now());
    // ASSERT leaves the test on a wrong count, so day[0] is not read from an empty vector.
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].text, "Tea");
    EXPECT_EQ(day[0].time, TimeOfDay(11, 0));
    EXPECT_FALSE(day[0].IsDone());

    WithUser(
        [](AlarmDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Alarm Editing"));
            EXPECT_EQ(Child<QPlainTextEdit>(dialog, "messageEdit")->toPlainText(), QStringLiteral("Tea"));
            // From here on the alarm is found at 11:30, which is why the later calls ask for that
            // time.
            Child<QTimeEdit>(dialog, "timeEdit")->setTime(QTime(11, 30));
            Press(dialog, "okButton");
        },
        [&] { editFlow.EditAt(11, 0, false); });
    day = Saved(*env.files, dayFile, env.clock.Now());
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].time, TimeOfDay(11, 30));

    // Cancel leaves the file byte for byte.
    const std::vector<uint8_t> before = ReadBytes(dayFile);
    WithUser(
        [](AlarmDialog& dialog) {
            // The text is changed before Cancel, so an unwanted save would show up in the bytes.
            Child<QPlainTextEdit>(dialog, "messageEdit")->setPlainText(QStringLiteral("Coffee"));
            Press(dialog, "cancelButton");
        },
        [&] { editFlow.EditAt(11, 30, false); });
    EXPECT_EQ(ReadBytes(dayFile), before);

    // Made daily, it moves from the day's file to the periodical file.
    WithUser(
        [](AlarmDialog& dialog) {
            Choose(Child<QComboBox>(dialog, "occursList"), 1);
            Press(dialog, "okButton");
        },
        [&] { editFlow.EditAt(11, 30, false); });
    // The moved alarm was the only one of that day; the file goes away with it instead of staying
    // behind empty.
    EXPECT_FALSE(std::filesystem::exists(dayFile));
    const std::vector<Alarm> periodicals = Saved(*env.files, periodicalFile, env.clock.Now());
    ASSERT_EQ(periodicals.size(), 1u);
    // Only the bits that tell the kind are compared, as the flags can hold others, such as
    // weekdays.
    EXPECT_EQ(periodicals[0].periodFlags & PeriodFlag::KindMask, PeriodFlag::Daily);
    EXPECT_EQ(periodicals[0].text, "Tea");

    // Deleting works without a dialog here, and the periodical file too disappears with its last
    // alarm.
    store.DeleteAt(11, 30);
    EXPECT_FALSE(std::filesystem::exists(periodicalFile));
}
} // namespace
