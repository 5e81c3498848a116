// SPDX-License-Identifier: GPL-3.0-or-later
// store_alarm_book.h - the running program's alarms as an alarm book: a command writes the
// files as the window would, and the store reads back what it changed.
#pragma once

#include "core/commands/file_alarm_book.h"

#include <functional>

class AlarmStore;

class StoreAlarmBook : public AlarmBook
{
public:
    // After each change the store reloads the arrays it touched and `changed` runs (the window
    // redraws its marks, bold days and tray text). Give it only while nothing else holds an
    // alarm out of the store (the program is not busy).
    StoreAlarmBook(AlarmStore& store, const Settings& settings, const Clock& clock,
                   std::function<void()> changed)
        : m_store(store), m_clock(clock), m_files(settings, clock), m_changed(std::move(changed))
    {}

    std::vector<DatedAlarm> DatedAlarms(const std::optional<DateTime>& date) override
    {
        return m_files.DatedAlarms(date);
    }
    std::vector<Alarm> Periodicals() override { return m_files.Periodicals(); }
    bool Add(const RequestedAlarm& alarm) override;
    bool Remove(const ListedAlarm& alarm) override;

private:
    void Reload(bool periodical, const DateTime& date);

    AlarmStore& m_store;
    const Clock& m_clock;
    FileAlarmBook m_files;
    std::function<void()> m_changed;
};
