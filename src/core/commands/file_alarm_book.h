// file_alarm_book.h - the alarm files themselves as an alarm book, for commands given while no
// copy of the program runs (the caller holds the program's single-instance lock meanwhile).
#pragma once

#include "core/commands/alarm_book.h"

class Clock;

class FileAlarmBook : public AlarmBook
{
public:
    // Reads and writes the files of the settings' data folder; marks new alarms done as the
    // store does, by the clock.
    explicit FileAlarmBook(const Clock& clock) : m_clock(clock) {}

    std::vector<DatedAlarm> DatedAlarms(const std::optional<DateTime>& date) override;
    std::vector<Alarm> Periodicals() override;
    bool Add(const RequestedAlarm& alarm) override;
    bool Remove(const ListedAlarm& alarm) override;

private:
    const Clock& m_clock;
};
