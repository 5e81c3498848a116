// SPDX-License-Identifier: GPL-3.0-or-later
// sound_module.h - playback and speech from the sound module, loaded at the first sound or spoken
// text: the media and speech frameworks cost start-up time and memory that most days never need.
#pragma once

#include "core/firing/alarm_actions.h"

#include <QLibrary>
#include <QString>

#include <memory>

class SoundModule
{
public:
    // The module file beside the program, unless another path is given.
    explicit SoundModule(const QString& path = DefaultPath());
    ~SoundModule();
    SoundModule(const SoundModule&) = delete;
    SoundModule& operator=(const SoundModule&) = delete;

    static QString DefaultPath();

    // Made at the first call; nullptr (with a warning, once) when the module cannot be loaded.
    MediaPlayer* Player();
    Speech* Voice();
    // The player when it has been made, nullptr otherwise: stopping loads nothing.
    MediaPlayer* LoadedPlayer() const { return m_player.get(); }
    bool Loaded() const { return m_library.isLoaded(); }

private:
    template <class T> T* Make(std::unique_ptr<T>& made, const char* entry);

    QLibrary m_library;
    bool m_failed = false;
    std::unique_ptr<MediaPlayer> m_player;
    std::unique_ptr<Speech> m_voice;
};

// A player that loads the sound module when first asked to play. The module's player takes the
// loudness set here and reports its failures through this one; without the module every file is
// reported as one that cannot be played.
class ModuleMediaPlayer : public MediaPlayer
{
public:
    explicit ModuleMediaPlayer(SoundModule& module) : m_module(module) {}
    void Play(const std::string& path, bool repeat) override;
    void Stop() override;
    void SetLoudness(int volumePercent, int fadeInSeconds) override;

private:
    MediaPlayer* Loaded();

    SoundModule& m_module;
    bool m_connected = false;
    int m_volumePercent = 100;
    int m_fadeInSeconds = 0;
};

// A voice that loads the sound module when first asked to speak; without the module it reports
// that it cannot speak.
class ModuleSpeech : public Speech
{
public:
    explicit ModuleSpeech(SoundModule& module) : m_module(module) {}
    void Speak(const std::string& text) override;

private:
    SoundModule& m_module;
    bool m_connected = false;
};
