// SPDX-License-Identifier: GPL-3.0-or-later
// heartbeat_timer.cpp - a single-shot precise timer set after each tick from the tick schedule,
// and the clock-change watch that calls for a tick at once.
#include "ui/app/heartbeat_timer.h"

#include "core/firing/tick_schedule.h"

#include <chrono>

HeartbeatTimer::HeartbeatTimer(const Clock& clock, std::function<bool()> everySecond, QObject* parent)
    : QObject(parent), m_clock(clock), m_everySecond(std::move(everySecond)), m_msIntoSecond([] {
          // The same in every time zone, so no local time is worked out for it.
          const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
          return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() %
                                  1000);
      })
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5% early: a minute's wait would end in the minute before.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &HeartbeatTimer::Fire);
    connect(&m_clockWatch, &ClockChangeWatch::clockChanged, this, &HeartbeatTimer::TickNow);
}

void HeartbeatTimer::Start()
{
    m_running = true;
    Reschedule();
}

void HeartbeatTimer::Stop()
{
    m_running = false;
    m_timer.stop();
}

void HeartbeatTimer::Reschedule()
{
    // A tick in progress sets the timer when it ends.
    if (!m_running || m_firing)
        return;
    const bool everySecond = m_soon || !m_everySecond || m_everySecond();
    m_waitMs = TickSchedule::DelayMs(m_clock.Now(), m_msIntoSecond(), everySecond);
    m_timer.start(m_waitMs);
}

void HeartbeatTimer::TickSoon()
{
    m_soon = true;
    if (m_running && !m_firing && m_waitMs > TickSchedule::kSecondMs + TickSchedule::kLateMs)
        Reschedule();
}

void HeartbeatTimer::TickNow()
{
    if (m_running)
        Fire();
}

void HeartbeatTimer::Fire()
{
    m_timer.stop();
    m_soon = false;
    // A tick that opens a message window runs a nested event loop; the clock watch may call in
    // meanwhile, and that tick is noted like any other while the alarms are held.
    const bool nested = m_firing;
    m_firing = true;
    emit tick();
    m_firing = nested;
    Reschedule();
}
