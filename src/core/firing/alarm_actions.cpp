// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_actions.cpp - dispatch of the alarm actions, and the program's own sound for one that
// cannot be played.
#include "core/firing/alarm_actions.h"

#include <algorithm>

// Routes sound, speech, opening and power-off to their services and turns failures into notes for
// the user. The constructor registers handlers that capture this object, so the player and speech
// must not report a failure after it is gone. Starting a sound records its path and mode before
// the player is called, and OnSoundFailed reads that state to choose between ignoring the report,
// telling the Try callback, and playing the fallback.
AlarmActions::AlarmActions(MediaPlayer& player, Speech& speech, FileOpener& opener, PowerOff& power)
    : m_player(player), m_speech(speech), m_opener(opener), m_power(power)
{
    m_player.OnFailure([this](const std::string& path) { OnSoundFailed(path); });
    m_speech.OnFailure([this] { AddNote("The text could not be read aloud: no speech engine works here."); });
}

void AlarmActions::SetLoudness(int volumePercent, int fadeInSeconds)
{
    m_player.SetLoudness(std::clamp(volumePercent, 0, 100), std::clamp(fadeInSeconds, 0, 60));
}

void AlarmActions::PlaySoundFile(const std::string& path, bool systemPlayer, bool repeat)
{
    // The system player bypasses the failure tracking, so the state of an inside sound stays as it
    // was.
    if (systemPlayer) {
        m_opener.OpenOrRun(path);
        return;
    }
    m_playing = path;
    m_repeat = repeat;
    m_fallingBack = false;
    m_tryFailed = nullptr;
    m_player.Play(path, repeat);
}

void AlarmActions::TrySoundFile(const std::string& path, bool repeat,
                                std::function<void(const std::string&)> failed)
{
    m_playing = path;
    m_repeat = repeat;
    m_fallingBack = false;
    m_tryFailed = std::move(failed);
    m_player.Play(path, repeat);
}

void AlarmActions::StopPlayback()
{
    // Clearing the path first makes OnSoundFailed ignore a report that arrives during or after the
    // stop.
    m_playing.clear();
    m_fallingBack = false;
    m_tryFailed = nullptr;
    m_player.Stop();
}

void AlarmActions::OnSoundFailed(const std::string& path)
{
    if (m_playing.empty())
        return; // stopped meanwhile
    if (m_fallingBack) {
        if (path != m_fallback)
            return;
        m_fallingBack = false;
        // Overwrites the note that promised the default sound, so one failed alarm leaves one line
        // instead of two that contradict each other.
        AddNote("The sound " + m_playing +
                    " could not be played, nor could the default sound: no sound rang.",
                true);
        m_playing.clear();
        return;
    }
    if (path != m_playing)
        return; // an earlier sound, replaced since
    if (m_tryFailed) {
        // The callback is moved out and the state cleared before the call, so it can start another
        // sound without that new state being wiped afterwards.
        const auto failed = std::move(m_tryFailed);
        m_tryFailed = nullptr;
        m_playing.clear();
        failed(path);
        return;
    }
    // With no fallback, or when the fallback is the very file that failed, a second attempt is
    // pointless.
    if (m_fallback.empty() || m_fallback == path) {
        AddNote("The sound " + path + " could not be played, nor could the default sound: no sound rang.");
        m_playing.clear();
        return;
    }
    // The flag and the note must be in place before Play, because a failure reported from inside
    // that call takes the branch above and replaces the last note.
    m_fallingBack = true;
    AddNote("The sound " + path + " could not be played; the default sound rang instead.");
    m_player.Play(m_fallback, m_repeat); // may report its own failure before it returns
}

void AlarmActions::AddNote(std::string line, bool replaceLast)
{
    if (replaceLast && !m_notes.empty())
        m_notes.back() = std::move(line);
    else
        m_notes.push_back(std::move(line));
    if (m_notesListener)
        m_notesListener();
}
