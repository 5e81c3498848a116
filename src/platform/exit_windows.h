// exit_windows.h - powering the computer off through the login manager of the system.
#pragma once

#include "firing/alarm_actions.h"

class CExitWindows : public IPowerOff
{
  public:
    // Asks whether this user may power off without being asked for a password, and if so
    // powers off; a refusal or a missing login manager changes nothing.
    void PowerOff() override;
};
