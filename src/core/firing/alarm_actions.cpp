// alarm_actions.cpp - dispatch of the alarm actions and the process-wide set of them.
#include "core/firing/alarm_actions.h"

namespace {
class SilentServices : public MediaPlayer, public Speech, public FileOpener, public PowerOff
{
public:
    void Play(const std::string&, bool) override {}
    void Stop() override {}
    void Speak(const std::string&) override {}
    void OpenOrRun(const std::string&) override {}
    void TurnOff() override {}
};

AlarmActions* g_actions = nullptr;
} // namespace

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

AlarmActions& ProcessActions()
{
    static SilentServices silent;
    static AlarmActions silentActions(silent, silent, silent, silent);
    return g_actions ? *g_actions : silentActions;
}

void SetAlarmActions(AlarmActions* actions)
{
    g_actions = actions;
}
