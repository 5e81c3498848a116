// SPDX-License-Identifier: GPL-3.0-or-later
// file_alarm_book.cpp - the alarm files themselves as an alarm book.
#include "core/commands/file_alarm_book.h"

#include "core/model/alarm_file_index.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"
#include "core/model/clock.h"

#include <algorithm>

// Holds no alarms between calls: each one loads what it needs from the alarm files, and a change
// loads one whole file, edits the list and saves it back. Periodical alarms share a single file
// while dated ones are filed by date, so Add and Remove first choose the path from the periodical
// flag. A change reports the result of the save.
std::vector<DatedAlarm> FileAlarmBook::DatedAlarms(const std::optional<DateTime>& date)
{
    if (date) {
        std::vector<Alarm> alarms;
        m_files.LoadFile(alarms, m_files.DateFilePath(*date), m_clock.Now());
        std::vector<DatedAlarm> dated;
        for (Alarm& alarm : alarms)
            dated.push_back({*date, std::move(alarm)});
        return dated;
    }
    AlarmFileIndex index(m_settings, m_clock);
    index.ScanFiles();
    index.LoadAll();
    std::vector<DatedAlarm> all = index.AllAlarms();
    // The sort compares dates alone and is stable, so alarms of one date keep the order in which
    // the index gave them.
    std::stable_sort(all.begin(), all.end(),
                     [](const DatedAlarm& a, const DatedAlarm& b) { return a.date < b.date; });
    return all;
}

std::vector<Alarm> FileAlarmBook::Periodicals()
{
    std::vector<Alarm> alarms;
    m_files.LoadFile(alarms, m_files.PeriodicalFilePath(), m_clock.Now());
    return alarms;
}

bool FileAlarmBook::Add(const RequestedAlarm& request)
{
    const std::string path =
        request.periodical ? m_files.PeriodicalFilePath() : m_files.DateFilePath(request.date);
    std::vector<Alarm> alarms;
    m_files.LoadFile(alarms, path, m_clock.Now());
    const DateTime now = m_clock.Now();
    // The new alarm goes to the end of the file; CommandRunner::Add takes the last equal entry of
    // the listing as the one just added.
    alarms.push_back(request.periodical ? periodicalAsAdded(request.alarm, request.date, now)
                                        : dateAlarmAsAdded(request.alarm, request.date, now));
    return m_files.SaveFile(alarms, path);
}

bool FileAlarmBook::Remove(const ListedAlarm& listed)
{
    const std::string path =
        listed.periodical ? m_files.PeriodicalFilePath() : m_files.DateFilePath(listed.date);
    std::vector<Alarm> alarms;
    m_files.LoadFile(alarms, path, m_clock.Now());
    // The alarm is found by equality, not by position: of several equal ones the first goes, and
    // one that no longer equals the listed alarm counts as gone.
    const auto it = std::find(alarms.begin(), alarms.end(), listed.alarm);
    if (it == alarms.end())
        return true; // gone already
    alarms.erase(it);
    return m_files.SaveFile(alarms, path);
}
