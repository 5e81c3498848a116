// alarm_actions.cpp - dispatch of the alarm actions and the process-wide set of them.
#include "firing/alarm_actions.h"

namespace {
class SilentServices : public IMediaPlayer, public ISpeech, public IFileOpener, public IPowerOff
{
public:
    void Play(const std::string&, bool) override {}
    void Stop() override {}
    void Speak(const std::string&) override {}
    void OpenOrRun(const std::string&) override {}
    void PowerOff() override {}
};

CAlarmActions* g_actions = nullptr;
} // namespace

CAlarmActions::CAlarmActions(IMediaPlayer& player, ISpeech& speech, IFileOpener& opener, IPowerOff& power)
    : m_player(player), m_speech(speech), m_opener(opener), m_power(power)
{}

void CAlarmActions::PlaySoundFile(const std::string& path, bool systemPlayer, bool repeat)
{
    if (systemPlayer)
        m_opener.OpenOrRun(path);
    else
        m_player.Play(path, repeat);
}

CAlarmActions& AlarmActions()
{
    static SilentServices silent;
    static CAlarmActions silentActions(silent, silent, silent, silent);
    return g_actions ? *g_actions : silentActions;
}

void SetAlarmActions(CAlarmActions* actions)
{
    g_actions = actions;
}
