// heartbeat.cpp - the one-second tick: the new day, due alarms, ringing, marking and the due list.
#include "firing/heartbeat.h"

#include "firing/alarm_actions.h"
#include "firing/busy_flag.h"
#include "firing/firing_windows.h"
#include "model/clock.h"
#include "model/recurrence.h"
#include "settings/options.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool Has(const CMsg& alarm, uint32_t flag)
{
    return (alarm.nFlags & flag) != 0;
}

CHourMinute TimeOfDay(const COleDateTime& t)
{
    return {t.GetHour(), t.GetMinute()};
}

bool WellFormed(const CHourMinute& t)
{
    return t.nHour >= 0 && t.nHour < 24 && t.nMinute >= 0 && t.nMinute < 60;
}
} // namespace

void IHeartbeatHost::Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

CHeartbeat::CHeartbeat(IHeartbeatStore& store, IHeartbeatHost& host, IFiringWindows& windows,
                       CAlarmActions& actions)
    : m_store(store), m_host(host), m_windows(windows), m_actions(actions)
{}

void CHeartbeat::Tick()
{
    // The clock may move during a long message window too, so the offset is watched always.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_shift.Observe(now, Clock().UtcOffsetMinutes());
    NoteTick(now, BusyFlag() != 0);
    if (BusyFlag())
        return;
    if (!m_ticked) {
        m_previousTick = now;
        m_ticked = true;
    }
    if (m_previousTick.GetDay() != now.GetDay()) {
        m_store.NewDay();
        m_host.RefreshDisplay();
    }
    Scan(Kind::Today);
    Scan(Kind::Periodical);
    m_host.AdvanceClockFace();
    m_previousTick = now;
    m_host.ShowDueList(m_store.UpcomingText(m_host.DueListChars()));
    m_host.RepaintNow();
}

const std::vector<CMsg>& CHeartbeat::Alarms(Kind kind) const
{
    return kind == Kind::Periodical ? m_store.Periodicals() : m_store.TodayAlarms();
}

CMsg& CHeartbeat::AlarmAt(Kind kind, std::size_t index)
{
    return kind == Kind::Periodical ? m_store.PeriodicalAt(index) : m_store.TodayAlarmAt(index);
}

void CHeartbeat::Scan(Kind kind)
{
    bool shutDownRequested = false;
    {
        BusyScope busy;
        const COleDateTime now = COleDateTime::GetCurrentTime();
        const std::size_t due = FindDue(Alarms(kind), kind, now);
        if (due != npos) {
            CMsg& alarm = AlarmAt(kind, due);
            const long late = m_shift.MinutesSince(alarm.tmAlarm, now);
            RingResult result = RingResult::Handled;
            if (late < m_store.OverdueWindow() || Has(alarm, MsgFlag::PlayIfOverdue) ||
                HeldBack(alarm, now)) {
                m_host.ReleaseMouseCapture();
                result = Ring(alarm, now, shutDownRequested);
                NoteHeld(now, COleDateTime::GetCurrentTime());
            }
            if (result == RingResult::Handled)
                Mark(kind, due);
        }
    }
    if (shutDownRequested)
        ShutDownCountdown();
}

void CHeartbeat::NoteTick(const COleDateTime& now, bool busy)
{
    const COleDateTime utc = now - COleDateTimeSpan(0, 0, Clock().UtcOffsetMinutes(), 0);
    const double pause = (utc - m_lastTickUtc).GetTotalSeconds();
    const bool steady = m_seenTick && pause >= 0 && pause <= kSteadyGapSeconds;
    HeldSpan* last = m_held.empty() ? nullptr : &m_held.back();
    const bool continues = steady && last && last->to == m_lastTick;
    if (busy) {
        if (continues) {
            last->to = now;
            last->open = true;
        } else {
            m_held.push_back({steady ? m_lastTick : now, now, true});
        }
    } else if (continues && last->open) {
        // This tick's scans see what was held back.
        last->to = now;
        last->open = false;
    }
    m_lastTick = now;
    m_lastTickUtc = utc;
    m_seenTick = true;

    // Only today's times are looked up; a few spans a day are plenty.
    constexpr std::size_t kMostSpans = 64;
    const COleDateTime today = now.AtTime(0, 0, 0);
    std::erase_if(m_held, [&](const HeldSpan& span) { return span.to < today; });
    if (m_held.size() > kMostSpans)
        m_held.erase(m_held.begin(), m_held.end() - kMostSpans);
}

void CHeartbeat::NoteHeld(const COleDateTime& from, const COleDateTime& to)
{
    if (m_lastTick > from) {
        // Ticks arrived while the window was open and told a pause of the machine apart.
        NoteTick(to, true);
        return;
    }
    // The timer that rings does not tick again until its message closes: all that time the
    // program held the alarms back.
    if (!m_held.empty() && m_held.back().to >= from) {
        m_held.back().to = std::max(m_held.back().to, to);
        m_held.back().open = true;
    } else {
        m_held.push_back({from, to, true});
    }
    m_lastTick = to;
    m_lastTickUtc = to - COleDateTimeSpan(0, 0, Clock().UtcOffsetMinutes(), 0);
    m_seenTick = true;
}

bool CHeartbeat::HeldBack(const CMsg& alarm, const COleDateTime& now) const
{
    if (m_held.empty() || !WellFormed(alarm.tmAlarm))
        return false;
    const COleDateTime alarmAt = now.AtTime(alarm.tmAlarm.nHour, alarm.tmAlarm.nMinute, 0);
    COleDateTime dueAt = alarmAt;
    if (alarm.IsDone() && alarm.nSnoozeMinutes != 0) {
        if (!WellFormed(alarm.tmLastRing) || alarm.nSnoozeMinutes < 0 || alarm.nSnoozeMinutes > 24 * 60)
            return false;
        dueAt = now.AtTime(alarm.tmLastRing.nHour, alarm.tmLastRing.nMinute, 0) +
                COleDateTimeSpan(0, 0, alarm.nSnoozeMinutes + 1, 0);
    }
    const double window = m_store.OverdueWindow() * 60.0;
    for (const HeldSpan& span : m_held) {
        if (dueAt > span.to)
            continue;
        // It would have rung at the moment it was first held back.
        const COleDateTime heldFrom = dueAt < span.from ? span.from : dueAt;
        if ((heldFrom - alarmAt).GetTotalSeconds() < window)
            return true;
    }
    return false;
}

std::size_t CHeartbeat::FindDue(const std::vector<CMsg>& alarms, Kind kind, const COleDateTime& now) const
{
    const CCalendarDay today(now);
    const CHourMinute current = TimeOfDay(now);
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const CMsg& alarm = alarms[i];
        const bool snoozing = alarm.IsDone() && alarm.nSnoozeMinutes != 0;
        if (alarm.IsDone() && !snoozing)
            continue;
        if (kind == Kind::Periodical && !alarm.OccursOn(today))
            continue;
        CHourMinute due = alarm.tmAlarm;
        if (snoozing) {
            if (m_shift.MinutesSince(alarm.tmLastRing, now) <= alarm.nSnoozeMinutes)
                continue;
            due = current;
        }
        if (current.AtOrAfter(due))
            return i;
    }
    return npos;
}

CHeartbeat::RingResult CHeartbeat::Ring(CMsg& alarm, const COleDateTime& now, bool& shutDownRequested)
{
    if (Options().bSoundOn && Has(alarm, MsgFlag::PlaySound)) {
        const bool repeat = Has(alarm, MsgFlag::ShowMessage) && Has(alarm, MsgFlag::Repeat);
        m_actions.PlaySoundFile(alarm.sSoundFile, Has(alarm, MsgFlag::SystemPlayer), repeat);
    }
    if (Has(alarm, MsgFlag::ShutDown)) {
        shutDownRequested = true;
        return RingResult::Handled;
    }
    if (Has(alarm, MsgFlag::Speak))
        m_actions.Speak(alarm.sText);
    if (Has(alarm, MsgFlag::RunFile))
        m_actions.OpenOrRun(alarm.sRunFile);
    if (!Has(alarm, MsgFlag::ShowMessage))
        return RingResult::Handled;

    const MessageChoice choice = m_windows.ShowAlarmMessage(alarm);
    m_actions.StopPlayback();
    if (choice == MessageChoice::Stop) {
        if (alarm.nSnoozeMinutes > 0)
            alarm.nSnoozeMinutes = 0;
    } else if (choice == MessageChoice::Edit) {
        // Selecting the date reloads the arrays, so the record is edited from a copy.
        const CMsg record = alarm;
        m_store.SelectDate(now);
        m_store.Edit(record);
        m_store.LoadTodayAlarms();
        return RingResult::Edited;
    }
    return RingResult::Handled;
}

void CHeartbeat::Mark(Kind kind, std::size_t index)
{
    CMsg& alarm = AlarmAt(kind, index);
    alarm.nFlags |= MsgFlag::Done;
    if (alarm.nSnoozeMinutes > 0)
        alarm.tmLastRing = TimeOfDay(COleDateTime::GetCurrentTime());
    if (kind == Kind::Periodical) {
        m_store.SavePeriodicals();
    } else {
        m_store.SaveTodayAlarms();
        m_store.LoadTodayAlarms();
        m_store.LoadDateAlarms();
    }
    m_host.RedrawClockFace();
    m_host.RefreshDisplay();
}

void CHeartbeat::ShutDownCountdown()
{
    const CountdownEnd end = m_windows.ShutDownCountdown(kShutDownSeconds);
    m_actions.StopPlayback();
    if (end == CountdownEnd::Cancelled)
        return;
    m_host.Pause(kPowerOffDelayMs);
    m_actions.PowerOff();
}
