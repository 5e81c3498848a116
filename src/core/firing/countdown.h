// SPDX-License-Identifier: GPL-3.0-or-later
// countdown.h - the countdown timer's state: the pointer on its track, the drag, the time left and
// the texts it shows.
//
// The track runs from its start (0 minutes) to its end (kFullMinutes): kTrackStart and kTrackEnd
// unless a skin gives another. A countdown runs in
// real time: the end is kept in universal time, so a daylight-saving change while it runs neither
// ends it an hour early nor keeps it going an hour longer.
#pragma once

#include "core/model/clock.h"
#include "core/model/date_time.h"

#include <string>

class Countdown
{
public:
    explicit Countdown(const Clock& clock) : m_clock(clock) {}

    static constexpr int kTrackStart = 15;
    static constexpr int kTrackEnd = 397;
    static constexpr int kFullMinutes = 120;
    // A shorter track is refused: five minutes take a pixel at least.
    static constexpr int kMinTrackLength = kFullMinutes / 5;

    // The minutes a pointer at x stands for, truncated toward zero: every pixel right of the track
    // start counts as at least one minute.
    static int MinutesOf(int x, int trackStart = kTrackStart, int trackEnd = kTrackEnd);
    // The pointer x for m minutes, truncated.
    static int PositionOf(int minutes, int trackStart = kTrackStart, int trackEnd = kTrackEnd);

    // Another track; false (and the track kept) when it is shorter than kMinTrackLength. A
    // running countdown's pointer moves to its place on the new track, an idle one to the start.
    bool SetTrack(int start, int end);
    int TrackStart() const { return m_trackStart; }
    int TrackEnd() const { return m_trackEnd; }

    int PointerX() const { return m_pointerX; }
    bool Dragging() const { return m_dragging; }
    bool Running() const { return m_running; }
    int MinutesSet() const { return m_minutesSet; }
    int SecondsLeft() const { return m_secondsLeft; }

    // A press on the pointer at pressX: the drag begins and a running countdown ends without
    // expiring.
    void BeginDrag(int pressX);
    // The pointer follows the mouse, held on the track; nothing unless dragging.
    void DragTo(int mouseX);
    // The button went up, after a drag or not: a countdown of the pointer's minutes starts anew,
    // or none when the pointer is at 0 minutes. True when one runs.
    bool Release();
    // Once a second: the time left and the pointer follow the clock. True when the countdown has
    // just ended; it is idle then with the pointer at the track start.
    bool Tick();

    // While running, the whole seconds from now to the end (0 when it is due); 0 otherwise.
    long SecondsToEnd() const;

    // While running "hh:mm:ss" of the seconds left, otherwise "hh:mm" of the pointer's minutes.
    std::string Digits() const;
    // The message at the end, with the minutes set and the local time at the end.
    std::string ExpiryMessage(const DateTime& now) const;

private:
    DateTime UniversalNow() const;

    const Clock& m_clock;
    int m_trackStart = kTrackStart;
    int m_trackEnd = kTrackEnd;
    int m_pointerX = kTrackStart;
    int m_dragStartX = kTrackStart;
    int m_pressX = 0;
    bool m_dragging = false;
    bool m_running = false;
    int m_minutesSet = 0;
    int m_secondsLeft = 0;
    DateTime m_endUniversal;
};
