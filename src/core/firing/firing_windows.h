// firing_windows.h - the windows the heartbeat opens: the alarm message and the shut-down countdown.
#pragma once

class Alarm;

// Results of the alarm message window.
namespace MessageChoice {
constexpr int Stop = 1;
constexpr int Closed = 2; // close box or Escape
constexpr int Continue = 10;
constexpr int Edit = 1045;
} // namespace MessageChoice

class FiringWindows
{
public:
    virtual ~FiringWindows() = default;
    // Shows the alarm's message and waits until it closes. The window writes the chosen snooze
    // into alarm.snoozeMinutes. Returns a MessageChoice.
    virtual int ShowAlarmMessage(Alarm& alarm) = 0;
    // Counts down the seconds before a power-off; true when the user cancelled.
    virtual bool ShutDownCountdown(int seconds) = 0;
};
