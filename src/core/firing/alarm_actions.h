// alarm_actions.h - what an alarm can do besides its message: sound, speech, open or run, power-off.
#pragma once

#include <string>

// The program's own player ("Inside player").
class IMediaPlayer
{
public:
    virtual ~IMediaPlayer() = default;
    // Starts the file and returns at once. With repeat it plays again and again until Stop();
    // a repeat request while repeating changes nothing. A file that cannot be played is silent.
    virtual void Play(const std::string& path, bool repeat) = 0;
    // Ends the sound at once, and any repetition with it.
    virtual void Stop() = 0;
};

class ISpeech
{
public:
    virtual ~ISpeech() = default;
    // Reads the text aloud and returns when it has been spoken; silent without a speech engine.
    virtual void Speak(const std::string& text) = 0;
};

class IFileOpener
{
public:
    virtual ~IFileOpener() = default;
    // Runs an executable file, opens any other file with its associated program, or tells the
    // user that the file cannot be opened. An empty path does nothing.
    virtual void OpenOrRun(const std::string& path) = 0;
};

class IPowerOff
{
public:
    virtual ~IPowerOff() = default;
    // Asks the system to power the computer off. A refusal leaves the program running; the
    // service tells the user why.
    virtual void PowerOff() = 0;
};

// The actions together, as the heartbeat, the countdown timer and the sound pages use them.
class CAlarmActions
{
public:
    CAlarmActions(IMediaPlayer& player, ISpeech& speech, IFileOpener& opener, IPowerOff& power);

    // The system player opens the file with its associated program; the inside player plays it
    // once or repeats it.
    void PlaySoundFile(const std::string& path, bool systemPlayer, bool repeat);
    void StopPlayback() { m_player.Stop(); }
    void Speak(const std::string& text) { m_speech.Speak(text); }
    void OpenOrRun(const std::string& path) { m_opener.OpenOrRun(path); }
    void PowerOff() { m_power.PowerOff(); }

private:
    IMediaPlayer& m_player;
    ISpeech& m_speech;
    IFileOpener& m_opener;
    IPowerOff& m_power;
};

// The process-wide actions. Until the application installs its own they do nothing at all,
// as a player without a media service does.
CAlarmActions& AlarmActions();
// Installs the process-wide actions; nullptr restores the silent ones.
void SetAlarmActions(CAlarmActions* actions);
