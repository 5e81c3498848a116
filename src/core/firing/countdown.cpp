// SPDX-License-Identifier: GPL-3.0-or-later
// countdown.cpp - the countdown timer's state: pointer and track arithmetic, time left, texts.
#include "core/firing/countdown.h"

#include <algorithm>
#include <cstdio>

// Now in universal time. The offset is read on both sides of the clock, so a change of offset
// that falls between the reads cannot pair a local time with the wrong offset.
DateTime Countdown::UniversalNow() const
{
    const int before = m_clock.UtcOffsetMinutes();
    DateTime now = m_clock.Now();
    const int after = m_clock.UtcOffsetMinutes();
    if (after != before)
        now = m_clock.Now();
    return now - TimeSpan(0, 0, after, 0);
}

int Countdown::MinutesOf(int x, int trackStart, int trackEnd)
{
    return (x - trackEnd) * kFullMinutes / (trackEnd - trackStart) + kFullMinutes;
}

int Countdown::PositionOf(int minutes, int trackStart, int trackEnd)
{
    return trackStart + minutes * (trackEnd - trackStart) / kFullMinutes;
}

bool Countdown::SetTrack(int start, int end)
{
    if (end - start < kMinTrackLength)
        return false;
    const int minutes = MinutesOf(m_pointerX, m_trackStart, m_trackEnd);
    m_trackStart = start;
    m_trackEnd = end;
    m_dragging = false;
    m_pointerX = m_running ? PositionOf(minutes, start, end) : start;
    return true;
}

void Countdown::BeginDrag(int pressX)
{
    m_dragging = true;
    m_dragStartX = m_pointerX;
    m_running = false;
    m_pressX = pressX;
}

void Countdown::DragTo(int mouseX)
{
    if (m_dragging)
        m_pointerX = std::clamp(m_dragStartX + (mouseX - m_pressX), m_trackStart, m_trackEnd);
}

bool Countdown::Release()
{
    m_dragging = false;
    const int minutes = MinutesOf(m_pointerX, m_trackStart, m_trackEnd);
    if (minutes <= 0) {
        m_running = false;
        return false;
    }
    m_running = true;
    m_minutesSet = minutes;
    m_endUniversal = UniversalNow() + TimeSpan(0, 0, minutes, 0);
    m_secondsLeft = 0; // until the first tick
    return true;
}

bool Countdown::Tick()
{
    if (!m_running)
        return false;
    const DateTime now = UniversalNow();
    m_secondsLeft = static_cast<int>(WholeSecondsBetween(now, m_endUniversal));
    if (m_secondsLeft > 0) {
        // A clock set back while the countdown runs must not push the pointer off its track.
        const long minutes = std::min<long>(WholeMinutesBetween(now, m_endUniversal), kFullMinutes);
        m_pointerX = PositionOf(static_cast<int>(minutes), m_trackStart, m_trackEnd);
        return false;
    }
    m_pointerX = m_trackStart;
    m_running = false;
    return true;
}

long Countdown::SecondsToEnd() const
{
    return m_running ? std::max(0L, static_cast<long>(WholeSecondsBetween(UniversalNow(), m_endUniversal)))
                     : 0;
}

std::string Countdown::Digits() const
{
    char text[32];
    if (m_running) {
        const int s = m_secondsLeft;
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    } else {
        const int m = MinutesOf(m_pointerX, m_trackStart, m_trackEnd);
        std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
    }
    return text;
}

std::string Countdown::ExpiryMessage(const DateTime& now) const
{
    char text[64];
    std::snprintf(text, sizeof text, "%d minutes \nis passed at %02d:%02d", m_minutesSet, now.GetHour(),
                  now.GetMinute());
    return text;
}
