// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_listing.h - alarms as the command line and D-Bus show them: with ids, as JSON or a table.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_file_index.h"

#include <string>
#include <vector>

// One alarm with the id that names it. A target-date alarm's id is its date and a digest of
// its settings ("20270105-9f2c41d0"), a periodical one's a "p-" and the digest; a second alarm
// with the same id (an exact copy) gets "-2", and so on, in file order. The digest leaves out
// what ringing changes (done, last ring, a running snooze), so an id stays valid until the
// alarm itself is changed or deleted.
struct ListedAlarm
{
    std::string id;
    DateTime date; // the date of its file; a periodical alarm's own date
    bool periodical = false;
    Alarm alarm;
};

// The target-date alarms (in the order given), then the periodical ones, each with its id.
std::vector<ListedAlarm> listAlarms(const std::vector<DatedAlarm>& dated,
                                    const std::vector<Alarm>& periodicals);

// "once", "daily", "weekly", "monthly" or "yearly".
std::string kindName(const Alarm& alarm);

// A JSON array with one object per alarm: id, date, time ("HH:MM"), text, kind, interval,
// weekdays (["mon", ...]), monthDay, fromMonthEnd, until (date or null), count (or null), done,
// snoozeMinutes, sound (file or null), speak, run (file or null).
std::string alarmsAsJson(const std::vector<ListedAlarm>& alarms);

// A readable table: id, date, time, kind, state and text, one alarm a line; a line saying so
// when there are none.
std::string alarmsAsTable(const std::vector<ListedAlarm>& alarms);
