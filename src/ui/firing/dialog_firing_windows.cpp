// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_firing_windows.cpp - the heartbeat's windows, shown as the real message and countdown dialogs.
#include "ui/firing/dialog_firing_windows.h"

#include "core/firing/alarm_actions.h"
#include "ui/firing/alarm_message_dialog.h"
#include "ui/firing/power_off_dialog.h"

namespace {
// The window comes up in front of whatever the user is doing.
void BringForward(QDialog& dialog)
{
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
} // namespace

MessageChoice DialogFiringWindows::ShowAlarmMessage(Alarm& alarm)
{
    AlarmMessageDialog dialog(alarm, m_dialogColor);
    if (m_actions) {
        // A sound may be found not to play while the window is already open.
        dialog.SetNotes(m_actions->Notes());
        m_actions->SetNotesListener([&] { dialog.SetNotes(m_actions->Notes()); });
    }
    BringForward(dialog);
    const int result = dialog.exec();
    if (m_actions)
        m_actions->SetNotesListener({});
    return AlarmMessageDialog::choiceOf(result);
}

CountdownEnd DialogFiringWindows::ShutDownCountdown(int seconds)
{
    PowerOffDialog dialog(seconds, m_dialogColor);
    BringForward(dialog);
    dialog.exec();
    return dialog.Cancelled() ? CountdownEnd::Cancelled : CountdownEnd::Elapsed;
}
