// SPDX-License-Identifier: GPL-3.0-or-later
// audio_helpers.h - sound for the tests: a private sound server when the machine has none,
// short tone files, and waiting on the event loop.
#pragma once

#include <QString>
#include <functional>

// How long a test waits at most for sound to start or end.
inline constexpr int kPatienceMs = 15000;

// True when an audio output is there, after starting a private sound server with a silent
// sink if the machine has none of its own. Call before anything else touches Qt Multimedia.
bool EnsureAudioOutput();

// Writes a mono 16-bit WAV file with a tone of the given length.
void WriteToneWav(const QString& path, int milliseconds);

// Runs the event loop until the condition holds or the time is up; the condition's last value.
bool WaitFor(const std::function<bool()>& condition, int milliseconds);
