// alarm_services.cpp - the real player, speech, file opener and power-off, installed for the process.
#include "platform/alarm_services.h"

CAlarmServices::CAlarmServices()
{
    SetAlarmActions(&m_actions);
}

CAlarmServices::~CAlarmServices()
{
    m_player.Stop();
    SetAlarmActions(nullptr);
}
