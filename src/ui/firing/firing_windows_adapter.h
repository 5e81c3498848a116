// firing_windows_adapter.h - the heartbeat's windows, shown as the real message and countdown dialogs.
#pragma once

#include "firing/firing_windows.h"

class CFiringWindows : public IFiringWindows
{
public:
    MessageChoice ShowAlarmMessage(CMsg& alarm) override;
    CountdownEnd ShutDownCountdown(int seconds) override;
};
