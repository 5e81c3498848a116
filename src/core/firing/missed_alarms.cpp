// SPDX-License-Identifier: GPL-3.0-or-later
// missed_alarms.cpp - alarms passed over as overdue, kept beside the settings until seen.
#include "core/firing/missed_alarms.h"

#include "core/model/alarm.h"
#include "core/settings/profile_store.h"

#include <algorithm>
#include <cstdio>

namespace {
// "YYYY-MM-DD HH:MM|P|kind|text": the text comes last, so it may hold any character.
std::string Encode(const MissedAlarm& m)
{
    char head[40];
    // With a four-digit year this head is 19 characters long, well within the buffer.
    std::snprintf(head, sizeof head, "%04d-%02d-%02d %02d:%02d|%c|", m.due.GetYear(), m.due.GetMonth(),
                  m.due.GetDay(), m.due.GetHour(), m.due.GetMinute(), m.periodical ? 'P' : 'T');
    // Decode ends the kind at the first bar after the head, so the kind itself must not contain
    // one; later bars belong to the text.
    return head + m.kind + "|" + m.text;
}

bool Decode(const std::string& value, MissedAlarm& m)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    char kind = 0;
    int used = 0;
    // %n is not counted in the 6 results. It sets used only once the bar after the kind letter has
    // matched, so a used of 0 reveals a cut-off head. An empty text fails here as well.
    if (std::sscanf(value.c_str(), "%4d-%2d-%2d %2d:%2d|%c|%n", &y, &mo, &d, &h, &mi, &kind, &used) != 6 ||
        used == 0 || (kind != 'P' && kind != 'T') || h < 0 || h > 23 || mi < 0 || mi > 59)
        return false;
    const std::size_t bar = value.find('|', static_cast<std::size_t>(used));
    if (bar == std::string::npos)
        return false;
    // Month and day were not range-checked above; IsValid rejects an impossible date.
    m.due = DateTime(y, mo, d, h, mi, 0);
    if (!m.due.IsValid())
        return false;
    m.periodical = kind == 'P';
    m.kind = value.substr(static_cast<std::size_t>(used), bar - static_cast<std::size_t>(used));
    m.text = value.substr(bar + 1);
    return true;
}

// Keys count from 1, so index 0 becomes "Alarm1".
std::string Key(std::size_t i)
{
    return "Alarm" + std::to_string(i + 1);
}
} // namespace

MissedAlarm MissedAlarm::Of(const Alarm& alarm, const DateTime& on)
{
    return {on.AtTime(alarm.time.hour, alarm.time.minute, 0), alarm.text, alarm.PeriodName(),
            alarm.IsPeriodical()};
}

void MissedAlarmLog::Load()
{
    m_entries.clear();
    const ProfileReads reads(m_store);
    const int count = m_store.GetInt(kSection, "Count", 0);
    // A stored count above kMostKept is cut, and a negative one reads nothing. Entries that do not
    // decode are skipped, so the log may be shorter than the count.
    for (int i = 0; i < count && i < static_cast<int>(kMostKept); ++i) {
        MissedAlarm m;
        if (Decode(m_store.GetString(kSection, Key(static_cast<std::size_t>(i)), ""), m))
            m_entries.push_back(std::move(m));
    }
}

void MissedAlarmLog::Add(const std::vector<MissedAlarm>& alarms)
{
    if (alarms.empty())
        return;
    m_entries.insert(m_entries.end(), alarms.begin(), alarms.end());
    // New alarms go to the end, so the oldest are dropped from the front.
    if (m_entries.size() > kMostKept)
        m_entries.erase(m_entries.begin(), m_entries.end() - static_cast<std::ptrdiff_t>(kMostKept));
    Save();
}

void MissedAlarmLog::Clear()
{
    if (m_entries.empty())
        return;
    m_entries.clear();
    Save();
}

void MissedAlarmLog::Save() const
{
    m_store.BeginWrites();
    // The old count must be read before it is overwritten, as it tells how many entries to blank.
    // Going from 5 to 2 writes Alarm1 and Alarm2 and empties Alarm3 to Alarm5; a negative old
    // count is raised to 0 before the cast.
    const int before = m_store.GetInt(kSection, "Count", 0);
    m_store.WriteInt(kSection, "Count", static_cast<int>(m_entries.size()));
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        m_store.WriteString(kSection, Key(i), Encode(m_entries[i]));
    // Entries past the new count are left as empty texts.
    for (std::size_t i = m_entries.size(); i < static_cast<std::size_t>(std::max(before, 0)); ++i)
        m_store.WriteString(kSection, Key(i), "");
    m_store.EndWrites();
}

std::string MissedAlarmLog::Tooltip(std::size_t missed, const std::string& dueList)
{
    if (missed == 0)
        return dueList;
    return std::to_string(missed) + " missed\r\n" + dueList;
}
