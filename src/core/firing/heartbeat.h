// SPDX-License-Identifier: GPL-3.0-or-later
// heartbeat.h - the one-second tick: the new day, due alarms, ringing, marking and the due list.
#pragma once

#include "core/firing/clock_shift.h"
#include "core/firing/missed_alarms.h"
#include "core/model/alarm.h"
#include "core/model/clock.h"
#include "core/model/recurrence.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AlarmActions;
class BusyState;
class FiringWindows;
class Settings;

// What the heartbeat uses of the alarm store.
class HeartbeatStore
{
public:
    virtual ~HeartbeatStore() = default;
    // The target-date alarms of today and all periodical alarms, as the store holds them.
    virtual const std::vector<Alarm>& TodayAlarms() const = 0;
    virtual const std::vector<Alarm>& Periodicals() const = 0;
    // One of them, to be marked and then saved with its array.
    virtual Alarm& TodayAlarmAt(std::size_t index) = 0;
    virtual Alarm& PeriodicalAt(std::size_t index) = 0;
    // One flag per periodical alarm: whether it occurs on the day. A store that keeps the answers
    // per day spares the scans the recurrence rules; by default they are worked out anew.
    virtual const std::vector<bool>& PeriodicalsOccurringOn(const CalendarDay& day) const;
    // The start-of-day work: reload, select today, clear the periodical done bits once a day.
    virtual void NewDay() = 0;
    virtual void SelectDate(const DateTime& date) = 0;
    virtual void LoadTodayAlarms() = 0;
    virtual void LoadDateAlarms() = 0;
    virtual void SaveTodayAlarms() = 0;
    virtual void SavePeriodicals() = 0;
    // Opens an existing alarm in the alarm dialog; the store files the result.
    virtual void Edit(const Alarm& alarm) = 0;
    // The alarms still ahead today, one line each ("Chime Warden" when there are none); only
    // the leading lines that a display of maxChars characters can show.
    virtual std::string UpcomingText(std::size_t maxChars) const = 0;
    // Minutes after its time within which an alarm still rings without "play if overdue".
    virtual int OverdueWindow() const { return 10; }
    // Changes with every change of today's alarms or the periodical alarms (also through a
    // reference handed out for marking). A store without one has every tick scan.
    virtual std::optional<std::uint64_t> AlarmsRevision() const { return std::nullopt; }

private:
    mutable std::vector<bool> m_occurs;
};

// What the heartbeat asks of the main window.
class HeartbeatHost
{
public:
    virtual ~HeartbeatHost() = default;
    // The calendar, month text and date-in-the-past text follow the selected date.
    virtual void RefreshDisplay() = 0;
    virtual void RedrawClockFace() = 0;
    // The tick's redraw: the hands move on. Only the face's host knows what else changed, so by
    // default the whole face is redrawn.
    virtual void AdvanceClockFace() { RedrawClockFace(); }
    virtual void ReleaseMouseCapture() = 0;
    // The tray icon's tooltip.
    virtual void ShowDueList(const std::string& text) = 0;
    // How many characters of the due list ShowDueList shows; the rest is not built.
    virtual std::size_t DueListChars() const { return std::string::npos; }
    virtual void RepaintNow() = 0;
    // Alarms were added to the missed-alarm log: the summary shows them.
    virtual void ShowMissedAlarms() {}
    // Waits before the power-off; the default blocks the thread.
    virtual void Pause(int milliseconds);
};

class Heartbeat
{
public:
    static constexpr int kShutDownSeconds = 10;
    static constexpr int kPowerOffDelayMs = 500;

    // The heartbeat holds busy while it scans and rests while anything else holds it. The
    // settings say whether alarms play their sounds.
    Heartbeat(HeartbeatStore& store, HeartbeatHost& host, FiringWindows& windows, AlarmActions& actions,
              const Settings& settings, const Clock& clock, BusyState& busy);

    // One tick of the one-second timer. Does nothing while busy. Alarms, snooze ends and the new
    // day fall on whole minutes, so within the minute of the last scan, with the alarms unchanged
    // and nothing asked for, a tick only moves the hands on.
    void Tick();
    // The next tick scans even within the minute of the last scan: the alarms changed.
    void ScanAtNextTick() { m_scanAsked = true; }
    // Whether the last tick that scanned found an alarm due: another may be due at once, and the
    // next tick should not wait for the next minute.
    bool FoundDue() const { return m_foundDue; }

    // Alarms passed over as overdue go into the log (which must outlive the heartbeat) while
    // the settings ask for the summary; without a log they are only marked.
    void SetMissedLog(MissedAlarmLog* log) { m_missedLog = log; }

    // The longest pause between two ticks that still counts as a running heartbeat; a longer
    // one means the machine slept or the clock was set.
    static constexpr int kSteadyGapSeconds = 120;

private:
    enum class Kind { Today, Periodical };
    // A stretch of time in which the program ticked without a break but held the alarms back
    // (the busy flag was set): from the last tick before to the first tick after.
    struct HeldSpan
    {
        DateTime from, to;
        bool open = false;
    };
    enum class RingResult { Handled, Edited };

    void Scan(Kind kind);
    // After a day change without ticks in between (sleep, a clock set forward): the pending
    // alarms of the day left behind that fell in the gap.
    void PassOverRestOfDay(const DateTime& lastTick);
    // The index of the first due alarm, or npos.
    std::size_t FindDue(const std::vector<Alarm>& alarms, Kind kind, const DateTime& now) const;
    RingResult Ring(Alarm& alarm, const DateTime& now, bool& shutDownRequested);
    void Mark(Kind kind, std::size_t index);
    void ShutDownCountdown();
    // Notes each tick, busy or not, in the held spans.
    void NoteTick(const DateTime& now, bool busy);
    // Notes the time a rung alarm's windows were open, from the scan's tick to their close.
    void NoteHeld(const DateTime& from, const DateTime& to);
    // True when the alarm fell due, or was still within the overdue window, while the program
    // itself held it back: it rings however late it is now.
    bool HeldBack(const Alarm& alarm, const DateTime& now) const;
    const std::vector<Alarm>& Alarms(Kind kind) const;
    Alarm& AlarmAt(Kind kind, std::size_t index);

    HeartbeatStore& m_store;
    HeartbeatHost& m_host;
    FiringWindows& m_windows;
    AlarmActions& m_actions;
    const Settings& m_settings;
    const Clock& m_clock;
    BusyState& m_busy;
    ClockShift m_shift;
    DateTime m_previousTick;
    bool m_ticked = false;
    std::vector<HeldSpan> m_held;
    DateTime m_lastTick;    // the last tick of any kind, local time
    DateTime m_lastTickUtc; // the same moment in UTC, to tell a pause from a clock change
    bool m_seenTick = false;
    MissedAlarmLog* m_missedLog = nullptr;
    std::vector<MissedAlarm> m_missed; // passed over in this tick
    bool m_foundDue = false;
    bool m_scanAsked = false;                       // by the window, or by ticks that held the alarms back
    std::optional<std::uint64_t> m_scannedRevision; // the store's alarms as the last scan left them
};
