// firing_windows_adapter.h - the heartbeat's windows, shown as the real message and countdown dialogs.
#pragma once

#include "core/firing/firing_windows.h"

class DialogFiringWindows : public FiringWindows
{
public:
    int ShowAlarmMessage(Alarm& alarm) override;
    bool ShutDownCountdown(int seconds) override;
};
