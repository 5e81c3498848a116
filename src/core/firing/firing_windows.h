// SPDX-License-Identifier: GPL-3.0-or-later
// firing_windows.h - the windows the heartbeat opens: the alarm message and the shut-down countdown.
#pragma once

class Alarm;

// Results of the alarm message window.
enum class MessageChoice {
    Stop = 1,
    Closed = 2, // close box or Escape
    Continue = 10,
    Edit = 1045,
};

// How the last seconds before a power-off ended.
enum class CountdownEnd {
    Elapsed,   // the power-off goes ahead
    Cancelled, // the user stopped it
};

class FiringWindows
{
public:
    virtual ~FiringWindows() = default;
    // Shows the alarm's message and waits until it closes. The window writes the chosen snooze
    // into alarm.snoozeMinutes.
    virtual MessageChoice ShowAlarmMessage(Alarm& alarm) = 0;
    // Counts down the seconds before a power-off.
    virtual CountdownEnd ShutDownCountdown(int seconds) = 0;
};
