// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_store.cpp - the alarm store's dates, searches, additions and deletions.
#include "core/model/alarm_store.h"

#include "core/model/alarm_files.h"
#include "core/model/recurrence.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/settings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

TimeOfDay HourMinuteOf(const DateTime& t)
{
    return TimeOfDay(t.GetHour(), t.GetMinute());
}

// The minute of the day of a time that prints as "HH:MM", or -1.
int WellFormedMinute(const TimeOfDay& t)
{
    const bool wellFormed = t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60;
    return wellFormed ? t.hour * 60 + t.minute : -1;
}

// Each line shows at least its "HH:MM " and a line break: no display of maxChars characters
// shows more lines than this.
size_t LinesToShow(size_t maxChars)
{
    constexpr size_t kLeastLineChars = 7;
    return maxChars == std::string::npos ? std::string::npos : maxChars / kLeastLineChars + 1;
}

} // namespace

std::string markText(const Alarm& msg)
{
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d ", msg.time.hour, msg.time.minute);
    return time + msg.PeriodName() + "\n " + (msg.text.empty() ? "No message." : msg.text);
}

AlarmStore::AlarmStore(Settings& settings, const Clock& clock)
    : m_settings(settings), m_files(settings), m_clock(clock), m_selectedDate(Today())
{}

AlarmPresetting AlarmStore::NewAlarmPresetting() const
{
    return readAlarmPresetting(m_settings);
}

DateTime AlarmStore::Today() const
{
    return m_clock.Now().AtTime(0, 0, 0);
}

void AlarmStore::Init(StoreView* view, DayChangeWrite write)
{
    m_view = view;
    LoadDateAlarms();
    m_dayChangeWrite = write;
    NewDay();
    m_dayChangeWrite = DayChangeWrite::AtOnce; // a day that begins later is written with it
}

void AlarmStore::NewDay()
{
    LoadPeriodicals();
    LoadTodayAlarms();
    m_settings.ReadStartingDate();
    SelectDate(m_clock.Now());
    const DateTime today = Today();
    if (today != m_settings.startingDate) {
        for (Alarm& msg : m_periodicals)
            msg.flags &= ~AlarmFlag::Done;
        ++m_periodicalRevision;
        m_settings.startingDate = today;
        m_dayChangeHeld = true; // until the periodicals are written
        if (m_dayChangeWrite == DayChangeWrite::AtOnce)
            SavePeriodicals();
    }
}

void AlarmStore::WriteHeldDayChange()
{
    if (m_dayChangeHeld)
        SavePeriodicals();
}

void AlarmStore::SelectDate(const DateTime& date)
{
    m_selectedDate = date;
    LoadDateAlarms();
}

void AlarmStore::MoveMonths(int delta)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr int kFirstYear = 100, kLastYear = 9999; // the years a date can hold
    int year = m_selectedDate.GetYear();
    int month = m_selectedDate.GetMonth() + delta;
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    // The first and last valid months are as far as the months go.
    if (!m_selectedDate.IsValid() || year < kFirstYear || year > kLastYear)
        return;
    const int day = std::min(m_selectedDate.GetDay(), kDays[month - 1]);
    SelectDate(DateTime(year, month, day, 0, 0, 0));
}

void AlarmStore::NextMonth()
{
    MoveMonths(1);
}

void AlarmStore::PrevMonth()
{
    MoveMonths(-1);
}

void AlarmStore::LoadDateAlarms()
{
    m_datePath = m_files.DateFilePath(m_selectedDate);
    m_files.LoadFile(m_dateAlarms, m_datePath, m_clock.Now());
    DateAlarmsChanged();
}

void AlarmStore::LoadTodayAlarms()
{
    m_todayPath = m_files.DateFilePath(m_clock.Now());
    m_files.LoadFile(m_todayAlarms, m_todayPath, m_clock.Now());
    ++m_todayRevision;
}

void AlarmStore::LoadPeriodicals()
{
    WriteHeldDayChange(); // the file must not give back the done bits of the day before
    m_periodicalPath = m_files.PeriodicalFilePath();
    m_files.LoadFile(m_periodicals, m_periodicalPath, m_clock.Now());
    PeriodicalsChanged();
}

void AlarmStore::Save(const std::vector<Alarm>& msgs, const std::string& path)
{
    if (!m_files.SaveFile(msgs, path) && m_view)
        m_view->ShowErrorMessage(kSaveErrorText, kCaption);
}

// Each array goes back to the file it was read from: a message window stopped after midnight
// marks its alarm in the old day's file and leaves the new day's alarms alone.
void AlarmStore::SaveDateAlarms()
{
    Save(m_dateAlarms, m_datePath.empty() ? m_files.DateFilePath(m_selectedDate) : m_datePath);
    if (m_view)
        m_view->RefreshCalendarMarks();
    LoadTodayAlarms();
}

void AlarmStore::SaveTodayAlarms()
{
    if (m_todayPath.empty())
        m_todayPath = m_files.DateFilePath(m_clock.Now());
    ++m_todayRevision; // marked through TodayAlarmAt() before it is saved
    Save(m_todayAlarms, m_todayPath);
    if (m_view)
        m_view->RefreshCalendarMarks();
    if (m_datePath == m_todayPath)
        LoadDateAlarms();
}

void AlarmStore::PeriodicalsChanged()
{
    ++m_periodicalRevision;
    ++m_periodicalRulesRevision;
}

void AlarmStore::SavePeriodicals()
{
    ++m_periodicalRevision; // marked through PeriodicalAt() before it is saved
    Save(m_periodicals, m_periodicalPath.empty() ? m_files.PeriodicalFilePath() : m_periodicalPath);
    // The new day is written after the periodicals without their done bits: should the program end
    // in between, the next start clears them again rather than keep the ones of the day before.
    if (std::exchange(m_dayChangeHeld, false))
        m_settings.WriteStartingDate();
}

Alarm dateAlarmAsAdded(Alarm alarm, const DateTime& date, const DateTime& now)
{
    // A rung alarm moved to a date and time still ahead rings again.
    if (date.AtTime(alarm.time.hour, alarm.time.minute, 0) < now)
        alarm.flags |= AlarmFlag::Done;
    else
        alarm.flags &= ~AlarmFlag::Done;
    return alarm;
}

Alarm periodicalAsAdded(Alarm alarm, const DateTime& date, const DateTime& now)
{
    // The alarm's own date says where it was made, not whether it has rung: an alarm made on
    // an earlier day, or edited there, still rings today unless today's time has passed.
    alarm.date = date;
    if (alarm.OccursOn(now) && HourMinuteOf(now).AtOrAfter(alarm.time))
        alarm.flags |= AlarmFlag::Done;
    else
        alarm.flags &= ~AlarmFlag::Done;
    return alarm;
}

void AlarmStore::AddDateAlarm(Alarm alarm)
{
    m_dateAlarms.push_back(dateAlarmAsAdded(std::move(alarm), m_selectedDate, m_clock.Now()));
    DateAlarmsChanged();
}

void AlarmStore::AddPeriodical(Alarm alarm)
{
    AddPeriodical(std::move(alarm), m_selectedDate);
}

void AlarmStore::AddPeriodical(Alarm alarm, const DateTime& date)
{
    m_periodicals.push_back(periodicalAsAdded(std::move(alarm), date, m_clock.Now()));
    PeriodicalsChanged();
}

void AlarmStore::Delete(const Alarm& alarm)
{
    const bool periodical = alarm.IsPeriodical(); // alarm may be the record erased below
    std::vector<Alarm>& alarms = periodical ? m_periodicals : m_dateAlarms;
    const auto it = std::find(alarms.begin(), alarms.end(), alarm);
    if (it == alarms.end())
        return;
    alarms.erase(it);
    if (periodical) {
        PeriodicalsChanged();
        SavePeriodicals();
    } else {
        DateAlarmsChanged();
        SaveDateAlarms();
    }
}

int AlarmStore::indexOf(const Alarm& alarm) const
{
    const std::vector<Alarm>& alarms = alarm.IsPeriodical() ? m_periodicals : m_dateAlarms;
    const auto it = std::find(alarms.begin(), alarms.end(), alarm);
    return it == alarms.end() ? -1 : static_cast<int>(it - alarms.begin());
}

Alarm AlarmStore::takeAlarm(bool periodical, size_t index)
{
    std::vector<Alarm>& alarms = periodical ? m_periodicals : m_dateAlarms;
    periodical ? PeriodicalsChanged() : DateAlarmsChanged();
    Alarm alarm = std::move(alarms.at(index));
    alarms.erase(alarms.begin() + static_cast<std::ptrdiff_t>(index));
    return alarm;
}

void AlarmStore::putBack(bool periodical, size_t index, Alarm alarm)
{
    std::vector<Alarm>& alarms = periodical ? m_periodicals : m_dateAlarms;
    periodical ? PeriodicalsChanged() : DateAlarmsChanged();
    alarms.insert(alarms.begin() + static_cast<std::ptrdiff_t>(std::min(index, alarms.size())),
                  std::move(alarm));
}

int AlarmStore::FindNear(const std::vector<Alarm>& alarms, int hour, int minute, bool periodical) const
{
    const int target = hour * 60 + minute;
    const std::vector<bool>* occurs =
        periodical ? &PeriodicalsOccurringOn(CalendarDay(m_selectedDate)) : nullptr;
    int found = -1;
    for (size_t i = 0; i < alarms.size(); ++i) {
        if (occurs && !(*occurs)[i])
            continue;
        if (std::abs(alarms[i].time.MinutesOfDay() - target) <= kNearWindow)
            found = static_cast<int>(i);
    }
    return found;
}

int AlarmStore::FindDateAlarmNear(int hour, int minute) const
{
    return FindNear(m_dateAlarms, hour, minute, false);
}

int AlarmStore::FindPeriodicalNear(int hour, int minute) const
{
    return FindNear(m_periodicals, hour, minute, true);
}

void AlarmStore::DeleteAt(int hour, int minute)
{
    if (const int i = FindDateAlarmNear(hour, minute); i >= 0) {
        m_dateAlarms.erase(m_dateAlarms.begin() + i);
        DateAlarmsChanged();
        SaveDateAlarms();
    } else if (const int j = FindPeriodicalNear(hour, minute); j >= 0) {
        m_periodicals.erase(m_periodicals.begin() + j);
        PeriodicalsChanged();
        SavePeriodicals();
    }
}

std::string AlarmStore::UpcomingText(size_t maxChars) const
{
    const DateTime now = m_clock.Now();
    const CalendarDay today(now);
    const int minute = now.GetHour() * 60 + now.GetMinute();
    const auto same = [&](const UpcomingEntry& entry) {
        return entry.filled && entry.maxChars == maxChars && entry.todayRevision == m_todayRevision &&
               entry.periodicalRevision == m_periodicalRevision && entry.validDay == today.valid &&
               entry.dayNumber == today.dayNumber && entry.minute == minute;
    };
    for (size_t i = 0; i < m_upcoming.size(); ++i) {
        if (same(m_upcoming[i])) {
            m_olderUpcoming = 1 - i;
            return m_upcoming[i].text;
        }
    }
    UpcomingEntry& entry = m_upcoming[m_olderUpcoming];
    m_olderUpcoming = 1 - m_olderUpcoming;
    entry = {true,        maxChars,        m_todayRevision, m_periodicalRevision,
             today.valid, today.dayNumber, minute,          BuildUpcomingText(now, maxChars)};
    return entry.text;
}

std::string AlarmStore::BuildUpcomingText(const DateTime& now, size_t maxChars) const
{
    const TimeOfDay current = HourMinuteOf(now);
    const CalendarDay today(now);
    const std::vector<bool>& occurs = m_occurrences.On(m_periodicals, m_periodicalRulesRevision, today);
    const auto pending = [](const Alarm& alarm) { return !alarm.IsDone() || alarm.snoozeMinutes != 0; };

    // Lines start "HH:MM ", so for well-formed times the lines sort by their minute of the day
    // first; only the earliest minutes need a line built when few lines are wanted.
    std::set<std::string> lines;
    std::vector<std::pair<int, const Alarm*>> ahead;
    const auto take = [&](const Alarm& alarm) {
        const int minute = WellFormedMinute(alarm.time);
        if (minute < 0)
            lines.insert(alarm.DisplayLine());
        else
            ahead.emplace_back(minute, &alarm);
    };
    for (const Alarm& alarm : m_todayAlarms)
        if (pending(alarm))
            take(alarm);
    for (size_t i = 0; i < m_periodicals.size(); ++i) {
        const Alarm& alarm = m_periodicals[i];
        if (pending(alarm) && alarm.time.AtOrAfter(current) && occurs[i])
            take(alarm);
    }

    // Building a few hundred lines costs less than walking the minutes of the day.
    constexpr size_t kFewLines = 256;
    const size_t wanted = LinesToShow(maxChars);
    if (ahead.size() <= std::max(wanted, kFewLines)) {
        for (const auto& [minute, alarm] : ahead)
            lines.insert(alarm->DisplayLine());
    } else {
        std::array<size_t, kMinutesPerDay> perMinute{};
        for (const auto& [minute, alarm] : ahead)
            ++perMinute[static_cast<size_t>(minute)];
        size_t built = 0; // distinct lines of well-formed times
        for (int last = -1; last + 1 < kMinutesPerDay && built < wanted;) {
            // The next minutes that hold at least as many alarms as lines are still missing;
            // lines that turn out equal call for more minutes.
            const int first = last + 1;
            for (size_t count = 0; last + 1 < kMinutesPerDay && count < wanted - built;)
                count += perMinute[static_cast<size_t>(++last)];
            for (const auto& [minute, alarm] : ahead)
                if (minute >= first && minute <= last && lines.insert(alarm->DisplayLine()).second)
                    ++built;
        }
    }

    std::string text;
    size_t joined = 0;
    for (auto it = lines.begin(); it != lines.end() && joined < wanted; ++it, ++joined) {
        if (!text.empty())
            text += "\r\n";
        text += *it;
    }
    return text.empty() ? kProgramName : text;
}

std::vector<MarkedAlarm> AlarmStore::Marks() const
{
    std::vector<MarkedAlarm> marks;
    ForEachMark([&marks](const Alarm& alarm, bool periodical, int index) {
        marks.push_back({alarm, periodical, index});
    });
    return marks;
}
