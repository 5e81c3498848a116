// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_firing_windows.cpp - the heartbeat's windows, shown as the real message and countdown dialogs.
#include "ui/firing/dialog_firing_windows.h"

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
    BringForward(dialog);
    return AlarmMessageDialog::choiceOf(dialog.exec());
}

CountdownEnd DialogFiringWindows::ShutDownCountdown(int seconds)
{
    PowerOffDialog dialog(seconds, m_dialogColor);
    BringForward(dialog);
    dialog.exec();
    return dialog.Cancelled() ? CountdownEnd::Cancelled : CountdownEnd::Elapsed;
}
