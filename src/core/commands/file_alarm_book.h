// SPDX-License-Identifier: GPL-3.0-or-later
// file_alarm_book.h - the alarm files themselves as an alarm book, for commands given while no
// copy of the program runs (the caller holds the program's single-instance lock meanwhile).
#pragma once

#include "core/commands/alarm_book.h"
#include "core/model/alarm_files.h"

class Clock;
class Settings;

class FileAlarmBook : public AlarmBook
{
public:
    // Reads and writes the files of the settings' data folder; marks new alarms done as the
    // store does, by the clock. Both must outlive the book.
    FileAlarmBook(const Settings& settings, const Clock& clock)
        : m_settings(settings), m_files(settings), m_clock(clock)
    {}

    std::vector<DatedAlarm> DatedAlarms(const std::optional<DateTime>& date) override;
    std::vector<Alarm> Periodicals() override;
    bool Add(const RequestedAlarm& alarm) override;
    bool Remove(const ListedAlarm& alarm) override;

private:
    const Settings& m_settings;
    AlarmFiles m_files;
    const Clock& m_clock;
};
