// alarm_services.h - the real player, speech, file opener and power-off, installed for the process.
#pragma once

#include "firing/alarm_actions.h"
#include "platform/exit_windows.h"
#include "platform/file_opener.h"
#include "platform/inside_player.h"
#include "platform/speech.h"

// Made once when the program starts (after the application object); while it lives,
// AlarmActions() acts with these services.
class CAlarmServices
{
public:
    CAlarmServices();
    ~CAlarmServices();
    CAlarmServices(const CAlarmServices&) = delete;
    CAlarmServices& operator=(const CAlarmServices&) = delete;

private:
    CInsidePlayer m_player;
    CSpeech m_speech;
    CFileOpener m_opener;
    CExitWindows m_power;
    CAlarmActions m_actions{m_player, m_speech, m_opener, m_power};
};
