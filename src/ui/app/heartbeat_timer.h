// SPDX-License-Identifier: GPL-3.0-or-later
// heartbeat_timer.h - when the main window's heartbeat ticks: each second while the window shows
// the time, otherwise at the next whole minute; at once when the clock is set or the machine
// wakes up.
#pragma once

#include "core/model/clock.h"
#include "platform/clock_change_watch.h"

#include <QObject>
#include <QTimer>

#include <functional>

class HeartbeatTimer : public QObject
{
    Q_OBJECT
public:
    // After each tick, everySecond says whether the next one is due within a second (see
    // TickSchedule); the clock must outlive the timer.
    HeartbeatTimer(const Clock& clock, std::function<bool()> everySecond, QObject* parent = nullptr);

    void Start();
    void Stop();
    bool IsActive() const { return m_running; }

    // Waits anew from now: the window was shown or hidden.
    void Reschedule();
    // The next tick comes within a second: the alarms changed.
    void TickSoon();
    // Ticks now and waits anew: the clock was set or the machine woke up.
    void TickNow();

    // The wait the timer was last set to, in milliseconds.
    int WaitMs() const { return m_waitMs; }
    bool WatchingClockChanges() const { return m_clockWatch.Watching(); }
    // How far into its second the clock is (the system's by default); tests fix it.
    void SetMillisecondsIntoSecond(std::function<int()> source) { m_msIntoSecond = std::move(source); }

signals:
    void tick();

private:
    void Fire();

    const Clock& m_clock;
    std::function<bool()> m_everySecond;
    std::function<int()> m_msIntoSecond;
    QTimer m_timer;
    ClockChangeWatch m_clockWatch;
    int m_waitMs = 0;
    bool m_running = false;
    bool m_soon = false;
    bool m_firing = false;
};
