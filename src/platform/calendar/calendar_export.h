// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_export.h - alarms written as an iCalendar (RFC 5545) file.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_file_index.h"
#include "core/model/date_time.h"

#include <string>
#include <vector>

struct CalendarExportOptions
{
    // The zone the alarms' times belong to, as a location ("Europe/Berlin", see
    // SystemTimeZoneName()); empty or unknown: times are written in UTC, converted with the C
    // library's local time.
    std::string timeZone;
    // Local now: the file's time stamps.
    DateTime now;
};

struct CalendarExport
{
    std::string text;                  // the whole file, CRLF line ends
    int eventCount = 0;                // alarms written
    std::vector<std::string> warnings; // one per alarm left out, naming it and why
};

// One VEVENT per alarm: a target-date alarm at its date and time, a periodical alarm at its first
// occurrence with the RRULE that gives its dates; each with a display VALARM at its start and the
// alarm's own fields in X-CHIMEWARDEN-* properties. A periodical alarm whose dates no rule gives
// (one that never occurs, for instance) is left out with a warning.
CalendarExport ExportCalendar(const std::vector<DatedAlarm>& datedAlarms,
                              const std::vector<Alarm>& periodicalAlarms,
                              const CalendarExportOptions& options);
