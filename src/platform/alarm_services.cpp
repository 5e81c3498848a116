// alarm_services.cpp - the real player, speech, file opener and power-off, installed for the process.
#include "platform/alarm_services.h"

AlarmServices::AlarmServices()
{
    SetAlarmActions(&m_actions);
}

AlarmServices::~AlarmServices()
{
    m_player.Stop();
    SetAlarmActions(nullptr);
}
