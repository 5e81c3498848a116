// SPDX-License-Identifier: GPL-3.0-or-later
// sound_module.cpp - loading the sound module and forwarding to the player and voice it makes.
#include "platform/sound_module.h"

#include "platform/program_module.h"

SoundModule::SoundModule(const QString& path) : m_library(path) {}

SoundModule::~SoundModule()
{
    // The objects go before the module; the module itself stays mapped until the process ends,
    // as the media framework's threads may still run code from it.
    m_player.reset();
    m_voice.reset();
}

QString SoundModule::DefaultPath()
{
    return ModuleBesideProgram(QStringLiteral("chime-warden-sound.so"));
}

template <class T> T* SoundModule::Make(std::unique_ptr<T>& made, const char* entry)
{
    if (made || m_failed)
        return made.get();
    using Factory = T* (*)();
    const auto factory = reinterpret_cast<Factory>(m_library.resolve(entry));
    if (!factory) {
        m_failed = true;
        qWarning("Chime Warden plays no sound and speaks no text: %s", qPrintable(m_library.errorString()));
        return nullptr;
    }
    made.reset(factory());
    return made.get();
}

MediaPlayer* SoundModule::Player()
{
    return Make(m_player, "cw_make_media_player");
}

Speech* SoundModule::Voice()
{
    return Make(m_voice, "cw_make_speech");
}

MediaPlayer* ModuleMediaPlayer::Loaded()
{
    MediaPlayer* player = m_module.Player();
    if (player && !m_connected) {
        m_connected = true;
        player->OnFailure([this](const std::string& path) { ReportFailure(path); });
        player->SetLoudness(m_volumePercent, m_fadeInSeconds);
    }
    return player;
}

void ModuleMediaPlayer::Play(const std::string& path, bool repeat)
{
    if (MediaPlayer* player = Loaded())
        player->Play(path, repeat);
    else
        ReportFailure(path); // no module: nothing can be played, and the user is told so
}

void ModuleMediaPlayer::Stop()
{
    if (MediaPlayer* player = m_module.LoadedPlayer())
        player->Stop();
}

void ModuleMediaPlayer::SetLoudness(int volumePercent, int fadeInSeconds)
{
    m_volumePercent = volumePercent;
    m_fadeInSeconds = fadeInSeconds;
    if (MediaPlayer* player = m_module.LoadedPlayer())
        player->SetLoudness(volumePercent, fadeInSeconds);
}

void ModuleSpeech::Speak(const std::string& text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return; // nothing to say: the module is not loaded for it
    Speech* voice = m_module.Voice();
    if (!voice) {
        ReportFailure();
        return;
    }
    if (!m_connected) {
        m_connected = true;
        voice->OnFailure([this] { ReportFailure(); });
    }
    voice->Speak(text);
}
