// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_actions.cpp - dispatch of the alarm actions.
#include "core/firing/alarm_actions.h"

AlarmActions::AlarmActions(MediaPlayer& player, Speech& speech, FileOpener& opener, PowerOff& power)
    : m_player(player), m_speech(speech), m_opener(opener), m_power(power)
{}

void AlarmActions::PlaySoundFile(const std::string& path, bool systemPlayer, bool repeat)
{
    if (systemPlayer)
        m_opener.OpenOrRun(path);
    else
        m_player.Play(path, repeat);
}
