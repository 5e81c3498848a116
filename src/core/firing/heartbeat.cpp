// SPDX-License-Identifier: GPL-3.0-or-later
// heartbeat.cpp - the one-second tick: the new day, due alarms, ringing, marking and the due list.
#include "core/firing/heartbeat.h"

#include "core/firing/alarm_actions.h"
#include "core/firing/busy_flag.h"
#include "core/firing/firing_windows.h"
#include "core/model/clock.h"
#include "core/model/recurrence.h"
#include "core/settings/settings.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// Runs the tick: it decides whether a scan is needed, handles a change of day, rings or passes
// over due alarms and refreshes the display. A scan finds a due index, judges how late it is, then
// rings it or lists it as missed and normally marks it done, which saves its array. Ticks that
// find the shared busy flag set only record the time, and those records later let delayed alarms
// ring. Marking can reload the arrays, so alarms are looked up again by index.
constexpr std::size_t npos = static_cast<std::size_t>(-1);

bool Has(const Alarm& alarm, uint32_t flag)
{
    return (alarm.flags & flag) != 0;
}

TimeOfDay TimeOfDayOf(const DateTime& t)
{
    return {t.GetHour(), t.GetMinute()};
}

bool WellFormed(const TimeOfDay& t)
{
    return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60;
}
} // namespace

// Flag i belongs to Periodicals()[i]. The result refers to one member buffer, so the next call
// overwrites what an earlier caller still holds.
const std::vector<bool>& HeartbeatStore::PeriodicalsOccurringOn(const CalendarDay& day) const
{
    const std::vector<Alarm>& alarms = Periodicals();
    m_occurs.assign(alarms.size(), false);
    for (std::size_t i = 0; i < alarms.size(); ++i)
        m_occurs[i] = alarms[i].OccursOn(day);
    return m_occurs;
}

void HeartbeatHost::Pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

Heartbeat::Heartbeat(HeartbeatStore& store, HeartbeatHost& host, FiringWindows& windows,
                     AlarmActions& actions, const Settings& settings, const Clock& clock, BusyState& busy)
    : m_store(store), m_host(host), m_windows(windows), m_actions(actions), m_settings(settings),
      m_clock(clock), m_busy(busy)
{}

namespace {
// Whether two moments lie in the same minute of the same day.
bool SameMinute(const DateTime& a, const DateTime& b)
{
    DateTime::Parts x{}, y{};
    return a.Break(x) && b.Break(y) && x.minute == y.minute && x.hour == y.hour && x.day == y.day &&
           x.month == y.month && x.year == y.year;
}
} // namespace

void Heartbeat::Tick()
{
    // The clock may move during a long message window too, so the offset is watched always.
    const DateTime now = m_clock.Now();
    m_shift.Observe(now, m_clock.UtcOffsetMinutes());
    NoteTick(now, m_busy.Busy());
    if (m_busy.Busy()) {
        m_scanAsked = true; // what was held back is looked at once the alarms are free again
        return;
    }
    const std::optional<std::uint64_t> revision = m_store.AlarmsRevision();
    // A store without a revision never passes this test. A due alarm found by the last scan also
    // forces another one, since a scan stops after ringing one alarm.
    if (m_ticked && !m_scanAsked && !m_foundDue && revision && revision == m_scannedRevision &&
        SameMinute(m_previousTick, now)) {
        m_host.AdvanceClockFace();
        m_host.RepaintNow();
        return;
    }
    // Cleared before the scans, not after, so that a request made while a message is open still
    // reaches the next tick.
    m_scanAsked = false;
    if (!m_ticked) {
        m_previousTick = now;
        m_ticked = true;
    }
    m_foundDue = false;
    if (m_previousTick.GetDay() != now.GetDay()) {
        // A clock set back leaves no gap to pass over. This comes before NewDay because it still
        // needs the arrays of the old day.
        if (now > m_previousTick)
            PassOverRestOfDay(m_previousTick);
        m_store.NewDay();
        m_host.RefreshDisplay();
    }
    Scan(Kind::Today);
    Scan(Kind::Periodical);
    m_host.AdvanceClockFace();
    // Set to the time the tick began, not the time a message closed. If a message stayed open past
    // midnight, the next tick still sees the change of day.
    m_previousTick = now;

    const bool listing = m_missedLog && m_settings.showMissedAlarms != 0;
    if (listing && !m_missed.empty())
        m_missedLog->Add(m_missed);
    const std::size_t missed = listing ? m_missedLog->Count() : 0;
    const std::string head = MissedAlarmLog::Tooltip(missed, "");
    // The head takes its share first: with room for 100 characters and a head of 10, the list gets
    // 90. The comparison keeps the unsigned difference from wrapping, and npos stays unlimited.
    std::size_t chars = m_host.DueListChars();
    if (chars != std::string::npos)
        chars = chars > head.size() ? chars - head.size() : 0;
    m_host.ShowDueList(MissedAlarmLog::Tooltip(missed, m_store.UpcomingText(chars)));
    if (listing && !m_missed.empty())
        m_host.ShowMissedAlarms();
    m_missed.clear();
    // Read after the scans, so the marks they made do not count as a change at the next tick.
    m_scannedRevision = m_store.AlarmsRevision();
    m_host.RepaintNow();
}

void Heartbeat::PassOverRestOfDay(const DateTime& lastTick)
{
    const CalendarDay day(lastTick);
    // With a last tick at 23:50 this is 1430. An alarm at 23:55 (1435) fell in the gap; one at
    // 23:50 did not, as that tick's scan already covered its minute.
    const int after = lastTick.GetHour() * 60 + lastTick.GetMinute();
    const auto inGap = [&](const Alarm& alarm) {
        return !alarm.IsDone() && WellFormed(alarm.time) && alarm.time.MinutesOfDay() > after &&
               !Has(alarm, AlarmFlag::PlayIfOverdue);
    };
    bool marked = false;
    for (std::size_t i = 0; i < m_store.TodayAlarms().size(); ++i) {
        Alarm& alarm = m_store.TodayAlarmAt(i);
        if (!inGap(alarm))
            continue;
        m_missed.push_back(MissedAlarm::Of(alarm, lastTick));
        alarm.flags |= AlarmFlag::Done;
        marked = true;
    }
    if (marked)
        m_store.SaveTodayAlarms(); // still the file of the day left behind
    // The new day clears the periodical done bits; these are only listed.
    for (const Alarm& alarm : m_store.Periodicals())
        if (inGap(alarm) && alarm.OccursOn(day))
            m_missed.push_back(MissedAlarm::Of(alarm, lastTick));
}

const std::vector<Alarm>& Heartbeat::Alarms(Kind kind) const
{
    return kind == Kind::Periodical ? m_store.Periodicals() : m_store.TodayAlarms();
}

Alarm& Heartbeat::AlarmAt(Kind kind, std::size_t index)
{
    return kind == Kind::Periodical ? m_store.PeriodicalAt(index) : m_store.TodayAlarmAt(index);
}

void Heartbeat::Scan(Kind kind)
{
    bool shutDownRequested = false;
    {
        // Held until the inner block ends, so that ticks arriving while a message is open return
        // early and do not scan the same arrays.
        BusyScope busy(m_busy);
        const DateTime now = m_clock.Now();
        // Rings at most one alarm; those passed over as overdue before it are all marked now,
        // so that the summary lists them together.
        // Bounded: an alarm whose file cannot be written comes back unmarked after a reload.
        std::size_t passes = Alarms(kind).size() + 1;
        for (std::size_t due = FindDue(Alarms(kind), kind, now); due != npos && passes-- > 0;
             due = FindDue(Alarms(kind), kind, now)) {
            m_foundDue = true;
            Alarm& alarm = AlarmAt(kind, due);
            const long late = m_shift.MinutesSince(alarm.time, now);
            // With a window of 10 minutes, an alarm set for 08:00 rings when it is 9 minutes late.
            // At 10 it is passed over, unless it is flagged to play when overdue or was held back.
            if (late < m_store.OverdueWindow() || Has(alarm, AlarmFlag::PlayIfOverdue) ||
                HeldBack(alarm, now)) {
                m_host.ReleaseMouseCapture();
                const RingResult result = Ring(alarm, now, shutDownRequested);
                NoteHeld(now, m_clock.Now());
                // After an edit the arrays were reloaded and the index may name another alarm, so
                // nothing is marked.
                if (result == RingResult::Handled)
                    Mark(kind, due);
                break;
            }
            // A snoozing alarm rang already; only a first ring can be missed.
            if (!alarm.IsDone())
                m_missed.push_back(MissedAlarm::Of(alarm, now));
            Mark(kind, due);
        }
    }
    if (shutDownRequested)
        ShutDownCountdown();
}

void Heartbeat::NoteTick(const DateTime& now, bool busy)
{
    // Pauses are measured in UTC, so a change of the local offset by an hour does not look like a
    // pause of the machine.
    const DateTime utc = now - TimeSpan(0, 0, m_clock.UtcOffsetMinutes(), 0);
    const double pause = (utc - m_lastTickUtc).GetTotalSeconds();
    const bool steady = m_seenTick && pause >= 0 && pause <= kSteadyGapSeconds;
    HeldSpan* last = m_held.empty() ? nullptr : &m_held.back();
    const bool continues = steady && last && last->to == m_lastTick;
    if (busy) {
        if (continues) {
            last->to = now;
            last->open = true;
        } else {
            // After a steady tick the span reaches back to it, because an alarm may have fallen
            // due in between: a free tick at 08:00:59 and a busy one at 08:01:01 give a span from
            // 08:00:59. After a long pause it starts now.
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
    const DateTime today = now.AtTime(0, 0, 0);
    std::erase_if(m_held, [&](const HeldSpan& span) { return span.to < today; });
    if (m_held.size() > kMostSpans)
        m_held.erase(m_held.begin(), m_held.end() - kMostSpans);
}

void Heartbeat::NoteHeld(const DateTime& from, const DateTime& to)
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
    // The close counts as a tick, so that the next real tick joins this span and closes it,
    // however long the message was open.
    m_lastTick = to;
    m_lastTickUtc = to - TimeSpan(0, 0, m_clock.UtcOffsetMinutes(), 0);
    m_seenTick = true;
}

bool Heartbeat::HeldBack(const Alarm& alarm, const DateTime& now) const
{
    if (m_held.empty() || !WellFormed(alarm.time))
        return false;
    const DateTime alarmAt = now.AtTime(alarm.time.hour, alarm.time.minute, 0);
    DateTime dueAt = alarmAt;
    if (alarm.IsDone() && alarm.snoozeMinutes != 0) {
        if (!WellFormed(alarm.lastRing) || alarm.snoozeMinutes < 0 || alarm.snoozeMinutes > 24 * 60)
            return false;
        // The extra minute matches FindDue, which waits until more than the snooze has passed: a
        // ring at 08:00 with 5 minutes of snooze comes due at 08:06.
        dueAt = now.AtTime(alarm.lastRing.hour, alarm.lastRing.minute, 0) +
                TimeSpan(0, 0, alarm.snoozeMinutes + 1, 0);
    }
    const double window = m_store.OverdueWindow() * 60.0;
    for (const HeldSpan& span : m_held) {
        if (dueAt > span.to)
            continue;
        // It would have rung at the moment it was first held back.
        const DateTime heldFrom = dueAt < span.from ? span.from : dueAt;
        // For an alarm at 08:00 and a window of 10 minutes, a span from 08:05 gives 300 seconds,
        // below 600, so it still rings. A span from 08:12 gives 720: the alarm was overdue before
        // it was held back.
        if ((heldFrom - alarmAt).GetTotalSeconds() < window)
            return true;
    }
    return false;
}

std::size_t Heartbeat::FindDue(const std::vector<Alarm>& alarms, Kind kind, const DateTime& now) const
{
    const CalendarDay today(now);
    const TimeOfDay current = TimeOfDayOf(now);
    const std::vector<bool>* occurs =
        kind == Kind::Periodical ? &m_store.PeriodicalsOccurringOn(today) : nullptr;
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const Alarm& alarm = alarms[i];
        const bool snoozing = alarm.IsDone() && alarm.snoozeMinutes != 0;
        if (alarm.IsDone() && !snoozing)
            continue;
        if (occurs && !(*occurs)[i])
            continue;
        TimeOfDay due = alarm.time;
        if (snoozing) {
            if (m_shift.MinutesSince(alarm.lastRing, now) <= alarm.snoozeMinutes)
                continue;
            due = current;
        }
        if (current.AtOrAfter(due))
            return i;
    }
    return npos;
}

Heartbeat::RingResult Heartbeat::Ring(Alarm& alarm, const DateTime& now, bool& shutDownRequested)
{
    m_actions.ForgetNotes();
    if (m_settings.soundOn && Has(alarm, AlarmFlag::PlaySound)) {
        // Closing the message is what stops the playback, so a repeat is asked for only when there
        // is a message to close.
        const bool repeat = Has(alarm, AlarmFlag::ShowMessage) && Has(alarm, AlarmFlag::Repeat);
        m_actions.PlaySoundFile(alarm.soundFile, Has(alarm, AlarmFlag::SystemPlayer), repeat);
    }
    if (Has(alarm, AlarmFlag::ShutDown)) {
        shutDownRequested = true;
        return RingResult::Handled;
    }
    if (Has(alarm, AlarmFlag::Speak))
        m_actions.Speak(alarm.text);
    if (Has(alarm, AlarmFlag::RunFile))
        m_actions.OpenOrRun(alarm.runFile);
    if (!Has(alarm, AlarmFlag::ShowMessage))
        return RingResult::Handled;

    const MessageChoice choice = m_windows.ShowAlarmMessage(alarm);
    m_actions.StopPlayback();
    // Zero ends the snooze, so FindDue treats the marked alarm as finished. The choices Closed and
    // Continue leave the minutes as the window wrote them.
    if (choice == MessageChoice::Stop) {
        if (alarm.snoozeMinutes > 0)
            alarm.snoozeMinutes = 0;
    } else if (choice == MessageChoice::Edit) {
        // Selecting the date reloads the arrays, so the record is edited from a copy.
        const Alarm record = alarm;
        m_store.SelectDate(now);
        m_store.Edit(record);
        m_store.LoadTodayAlarms();
        return RingResult::Edited;
    }
    return RingResult::Handled;
}

void Heartbeat::Mark(Kind kind, std::size_t index)
{
    Alarm& alarm = AlarmAt(kind, index);
    alarm.flags |= AlarmFlag::Done;
    // The clock is read anew, so the snooze counts from the close of the message, not from the
    // ring: closed at 08:03 with 5 minutes, the snooze ends at 08:09.
    if (alarm.snoozeMinutes > 0)
        alarm.lastRing = TimeOfDayOf(m_clock.Now());
    if (kind == Kind::Periodical) {
        m_store.SavePeriodicals();
    } else {
        // Saved before the reload, which would otherwise bring back the alarm without its done
        // bit.
        m_store.SaveTodayAlarms();
        m_store.LoadTodayAlarms();
        m_store.LoadDateAlarms();
    }
    m_host.RedrawClockFace();
    m_host.RefreshDisplay();
}

void Heartbeat::ShutDownCountdown()
{
    const CountdownEnd end = m_windows.ShutDownCountdown(kShutDownSeconds);
    m_actions.StopPlayback();
    if (end == CountdownEnd::Cancelled)
        return;
    m_host.Pause(kPowerOffDelayMs);
    m_actions.TurnOff();
}
