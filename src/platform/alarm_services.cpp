// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_services.cpp - the real player, speech, file opener and power-off, made once for the program.
#include "platform/alarm_services.h"

AlarmServices::AlarmServices(DesktopOpener& desktop, ShowMessage showError, ShowMessage showWarning)
    : m_opener(desktop, std::move(showError)), m_power(std::move(showWarning))
{}

AlarmServices::~AlarmServices()
{
    m_player.Stop();
}
