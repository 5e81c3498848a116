// firing_windows_adapter.cpp - the heartbeat's windows, shown as the real message and countdown dialogs.
#include "ui/firing/firing_windows_adapter.h"

#include "ui/firing/messenger_dlg.h"
#include "ui/firing/shut_down_dlg.h"

namespace {
// The window comes up in front of whatever the user is doing.
void BringForward(QDialog& dialog)
{
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
} // namespace

MessageChoice CFiringWindows::ShowAlarmMessage(CMsg& alarm)
{
    CMessengerDlg dialog(alarm);
    BringForward(dialog);
    return CMessengerDlg::choiceOf(dialog.exec());
}

CountdownEnd CFiringWindows::ShutDownCountdown(int seconds)
{
    CShutDownDlg dialog(seconds);
    BringForward(dialog);
    dialog.exec();
    return dialog.Cancelled() ? CountdownEnd::Cancelled : CountdownEnd::Elapsed;
}
