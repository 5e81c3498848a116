// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_actions.h - what an alarm can do besides its message: sound, speech, open or run, power-off.
#pragma once

#include <string>

// The program's own player ("Inside player").
class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;
    // Starts the file and returns at once. With repeat it plays again and again until Stop();
    // a repeat request while repeating changes nothing. A file that cannot be played is silent.
    virtual void Play(const std::string& path, bool repeat) = 0;
    // Ends the sound at once, and any repetition with it.
    virtual void Stop() = 0;
};

class Speech
{
public:
    virtual ~Speech() = default;
    // Reads the text aloud and returns when it has been spoken; silent without a speech engine.
    virtual void Speak(const std::string& text) = 0;
};

class FileOpener
{
public:
    virtual ~FileOpener() = default;
    // Runs an executable file, opens any other file with its associated program, or tells the
    // user that the file cannot be opened. An empty path does nothing.
    virtual void OpenOrRun(const std::string& path) = 0;
};

class PowerOff
{
public:
    virtual ~PowerOff() = default;
    // Asks the system to power the computer off. A refusal leaves the program running; the
    // service tells the user why.
    virtual void TurnOff() = 0;
};

// The actions together, as the heartbeat, the countdown timer and the sound pages use them.
class AlarmActions
{
public:
    AlarmActions(MediaPlayer& player, Speech& speech, FileOpener& opener, PowerOff& power);

    // The system player opens the file with its associated program; the inside player plays it
    // once or repeats it.
    void PlaySoundFile(const std::string& path, bool systemPlayer, bool repeat);
    void StopPlayback() { m_player.Stop(); }
    void Speak(const std::string& text) { m_speech.Speak(text); }
    void OpenOrRun(const std::string& path) { m_opener.OpenOrRun(path); }
    void TurnOff() { m_power.TurnOff(); }

private:
    MediaPlayer& m_player;
    Speech& m_speech;
    FileOpener& m_opener;
    PowerOff& m_power;
};
