// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_book.h - where the command line's commands find and change alarms: the running
// program's store, or the files themselves when no copy runs.
#pragma once

#include "core/commands/alarm_listing.h"
#include "core/commands/alarm_request.h"

#include <optional>
#include <string>
#include <vector>

class AlarmBook
{
public:
    virtual ~AlarmBook() = default;

    // The target-date alarms of one date (at 00:00:00), or of every date, in file order.
    virtual std::vector<DatedAlarm> DatedAlarms(const std::optional<DateTime>& date) = 0;
    virtual std::vector<Alarm> Periodicals() = 0;
    // Adds the alarm and writes its file at once; false when the file could not be written
    // (nothing changed then).
    virtual bool Add(const RequestedAlarm& alarm) = 0;
    // Removes the alarm (the first one equal to it in its date's file, or among the periodical
    // alarms) and writes the file at once; false when the file could not be written.
    virtual bool Remove(const ListedAlarm& alarm) = 0;
};
