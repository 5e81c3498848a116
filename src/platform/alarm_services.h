// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_services.h - the real player, speech, file opener and power-off, made once for the program.
#pragma once

#include "core/firing/alarm_actions.h"
#include "platform/logind_power_off.h"
#include "platform/sound_module.h"
#include "platform/system_file_opener.h"

// Made once when the program starts (after the application object) and handed, as Actions(),
// to everything that plays, speaks, opens or powers off.
class AlarmServices
{
public:
    using ShowMessage = std::function<void(const QString& text)>;
    // A file that cannot be opened is reported through showError, a refused power-off through
    // showWarning; other files open through the desktop's opener, which must outlive this.
    AlarmServices(DesktopOpener& desktop, ShowMessage showError, ShowMessage showWarning);
    ~AlarmServices();
    AlarmServices(const AlarmServices&) = delete;
    AlarmServices& operator=(const AlarmServices&) = delete;

    AlarmActions& Actions() { return m_actions; }

private:
    SoundModule m_sound;
    ModuleMediaPlayer m_player{m_sound};
    ModuleSpeech m_speech{m_sound};
    SystemFileOpener m_opener;
    LogindPowerOff m_power;
    AlarmActions m_actions{m_player, m_speech, m_opener, m_power};
};
