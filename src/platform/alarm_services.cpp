// alarm_services.cpp - the real player, speech, file opener and power-off, installed for the process.
#include "platform/alarm_services.h"

AlarmServices::AlarmServices(ShowMessage showError, ShowMessage showWarning)
    : m_opener(std::move(showError)), m_power(std::move(showWarning))
{
    SetAlarmActions(&m_actions);
}

AlarmServices::~AlarmServices()
{
    m_player.Stop();
    SetAlarmActions(nullptr);
}
