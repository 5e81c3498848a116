// heartbeat.h - the one-second tick: the new day, due alarms, ringing, marking and the due list.
#pragma once

#include "firing/clock_shift.h"
#include "model/msg.h"

#include <cstddef>
#include <string>
#include <vector>

class CAlarmActions;
class IFiringWindows;

// What the heartbeat uses of the alarm store.
class IHeartbeatStore
{
public:
    virtual ~IHeartbeatStore() = default;
    // The target-date alarms of today and all periodical alarms, as the store holds them.
    virtual const std::vector<CMsg>& TodayAlarms() const = 0;
    virtual const std::vector<CMsg>& Periodicals() const = 0;
    // One of them, to be marked and then saved with its array.
    virtual CMsg& TodayAlarmAt(std::size_t index) = 0;
    virtual CMsg& PeriodicalAt(std::size_t index) = 0;
    // The start-of-day work: reload, select today, clear the periodical done bits once a day.
    virtual void NewDay() = 0;
    virtual void SelectDate(const COleDateTime& date) = 0;
    virtual void LoadTodayAlarms() = 0;
    virtual void LoadDateAlarms() = 0;
    virtual void SaveTodayAlarms() = 0;
    virtual void SavePeriodicals() = 0;
    // Opens an existing alarm in the alarm dialog; the store files the result.
    virtual void Edit(const CMsg& alarm) = 0;
    // The alarms still ahead today, one line each ("Chime Warden" when there are none); only
    // the leading lines that a display of maxChars characters can show.
    virtual std::string UpcomingText(std::size_t maxChars) const = 0;
    // Minutes after its time within which an alarm still rings without "play if overdue".
    virtual int OverdueWindow() const { return 10; }
};

// What the heartbeat asks of the main window.
class IHeartbeatHost
{
public:
    virtual ~IHeartbeatHost() = default;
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
    // Waits before the power-off; the default blocks the thread.
    virtual void Pause(int milliseconds);
};

class CHeartbeat
{
public:
    static constexpr int kShutDownSeconds = 10;
    static constexpr int kPowerOffDelayMs = 500;

    CHeartbeat(IHeartbeatStore& store, IHeartbeatHost& host, IFiringWindows& windows, CAlarmActions& actions);

    // One tick of the one-second timer. Does nothing while the busy flag is set.
    void Tick();

    // The longest pause between two ticks that still counts as a running heartbeat; a longer
    // one means the machine slept or the clock was set.
    static constexpr int kSteadyGapSeconds = 120;

private:
    enum class Kind { Today, Periodical };
    // A stretch of time in which the program ticked without a break but held the alarms back
    // (the busy flag was set): from the last tick before to the first tick after.
    struct HeldSpan
    {
        COleDateTime from, to;
        bool open = false;
    };
    enum class RingResult { Handled, Edited };

    void Scan(Kind kind);
    // The index of the first due alarm, or npos.
    std::size_t FindDue(const std::vector<CMsg>& alarms, Kind kind, const COleDateTime& now) const;
    RingResult Ring(CMsg& alarm, const COleDateTime& now, bool& shutDownRequested);
    void Mark(Kind kind, std::size_t index);
    void ShutDownCountdown();
    // Notes each tick, busy or not, in the held spans.
    void NoteTick(const COleDateTime& now, bool busy);
    // Notes the time a rung alarm's windows were open, from the scan's tick to their close.
    void NoteHeld(const COleDateTime& from, const COleDateTime& to);
    // True when the alarm fell due, or was still within the overdue window, while the program
    // itself held it back: it rings however late it is now.
    bool HeldBack(const CMsg& alarm, const COleDateTime& now) const;
    const std::vector<CMsg>& Alarms(Kind kind) const;
    CMsg& AlarmAt(Kind kind, std::size_t index);

    IHeartbeatStore& m_store;
    IHeartbeatHost& m_host;
    IFiringWindows& m_windows;
    CAlarmActions& m_actions;
    CClockShift m_shift;
    COleDateTime m_previousTick;
    bool m_ticked = false;
    std::vector<HeldSpan> m_held;
    COleDateTime m_lastTick;    // the last tick of any kind, local time
    COleDateTime m_lastTickUtc; // the same moment in UTC, to tell a pause from a clock change
    bool m_seenTick = false;
};
