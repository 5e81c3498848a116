// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_actions.h - what an alarm can do besides its message: sound, speech, open or run, power-off.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The program's own player ("Inside player").
class MediaPlayer
{
public:
    // Hears of a file the player could not play (missing, unreadable, not a sound it decodes, or
    // not heard within the player's start limit), at once or later, on the thread that plays.
    using FailureHandler = std::function<void(const std::string& path)>;

    virtual ~MediaPlayer() = default;
    // Starts the file and returns at once. With repeat it plays again and again until Stop();
    // a repeat request while repeating changes nothing. A file that cannot be played is silent
    // and reported to the failure handler.
    virtual void Play(const std::string& path, bool repeat) = 0;
    // Ends the sound at once, and any repetition with it.
    virtual void Stop() = 0;
    // The volume (0 to 100 %) of the sounds started from now on, and the seconds over which
    // each rises to it from silence (0: at once).
    virtual void SetLoudness(int volumePercent, int fadeInSeconds)
    {
        (void)volumePercent;
        (void)fadeInSeconds;
    }
    void OnFailure(FailureHandler handler) { m_failed = std::move(handler); }

protected:
    void ReportFailure(const std::string& path) const
    {
        if (m_failed)
            m_failed(path);
    }

private:
    FailureHandler m_failed;
};

class Speech
{
public:
    virtual ~Speech() = default;
    // Reads the text aloud and returns when it has been spoken; silent without a speech engine,
    // which it reports to the failure handler.
    virtual void Speak(const std::string& text) = 0;
    void OnFailure(std::function<void()> handler) { m_failed = std::move(handler); }

protected:
    void ReportFailure() const
    {
        if (m_failed)
            m_failed();
    }

private:
    std::function<void()> m_failed;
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
// A sound the inside player cannot play is replaced by the program's own sound, so that an
// alarm never rings silently, and the user is told in a note.
class AlarmActions
{
public:
    AlarmActions(MediaPlayer& player, Speech& speech, FileOpener& opener, PowerOff& power);
    AlarmActions(const AlarmActions&) = delete;
    AlarmActions& operator=(const AlarmActions&) = delete;

    // The sound played in place of one that cannot be played; "" plays none.
    void SetFallbackSound(const std::string& path) { m_fallback = path; }
    // The volume (0 to 100 %) and fade-in (0 to 60 seconds) of the inside player's next sounds.
    void SetLoudness(int volumePercent, int fadeInSeconds);

    // The system player opens the file with its associated program; the inside player plays it
    // once or repeats it.
    void PlaySoundFile(const std::string& path, bool systemPlayer, bool repeat);
    // Try: plays the file with the inside player without the program's own sound in its place;
    // `failed` hears of a file that cannot be played.
    void TrySoundFile(const std::string& path, bool repeat, std::function<void(const std::string&)> failed);
    void StopPlayback();
    void Speak(const std::string& text) { m_speech.Speak(text); }
    void OpenOrRun(const std::string& path) { m_opener.OpenOrRun(path); }
    void TurnOff() { m_power.TurnOff(); }

    // Lines for the user about the alarm or timer under way: a sound that could not be played,
    // a text that could not be read aloud. They stay until ForgetNotes(); a failure may be
    // noticed a moment after it began, so a window that shows them listens for changes.
    const std::vector<std::string>& Notes() const { return m_notes; }
    void ForgetNotes() { m_notes.clear(); }
    // One listener at a time; an empty function removes it.
    void SetNotesListener(std::function<void()> listener) { m_notesListener = std::move(listener); }

private:
    void OnSoundFailed(const std::string& path);
    void AddNote(std::string line, bool replaceLast = false);

    MediaPlayer& m_player;
    Speech& m_speech;
    FileOpener& m_opener;
    PowerOff& m_power;
    std::string m_fallback;
    std::string m_playing; // what the inside player was last asked to play
    bool m_repeat = false;
    bool m_fallingBack = false; // the fallback sound plays for m_playing
    std::function<void(const std::string&)> m_tryFailed;
    std::vector<std::string> m_notes;
    std::function<void()> m_notesListener;
};
