// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_import.h - alarms read from an iCalendar (RFC 5545) file.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_file_index.h"
#include "core/model/date_time.h"
#include "core/model/time_of_day.h"

#include <string>
#include <vector>

struct CalendarImportOptions
{
    // The zone of the alarms' wall-clock times, as a location ("Europe/Berlin", see
    // SystemTimeZoneName()); empty or unknown: the C library's local time.
    std::string timeZone;
    // Local now: recurring events that no alarm rule gives become their occurrences from now on.
    DateTime now;
    // The time of day at which all-day events ring.
    TimeOfDay allDayAt{9, 0};
    // What an alarm takes where the file says nothing: actions, snooze, sound (as New does).
    AlarmPresetting presetting;
    // The folders whose sound and music files an imported alarm may name (the user's home, the
    // program's own sounds); a path elsewhere is dropped unless allowActions.
    std::vector<std::string> safeFolders;
    // Keep run-file and power-off actions and sound paths outside the safe folders.
    bool allowActions = false;
};

// An action or path the file asked for and the import left out.
struct DroppedItem
{
    enum class Kind { RunFile, PowerOff, SoundFile, MusicFile };
    Kind kind;
    std::string alarm;  // the alarm's name, as warnings give it
    std::string detail; // the path, empty for a power-off
    // "run the file /x/y", "power off the computer", "play the sound /x/y", "keep the music file /x/y"
    std::string Describe() const;
};

struct CalendarImport
{
    bool ok = false;
    std::string error; // why nothing was imported: "line 12: ..." where the line is known
    int errorLine = 0; // 0 when unknown

    std::vector<DatedAlarm> datedAlarms; // target-date alarms, each with its date at 00:00:00
    std::vector<Alarm> periodicalAlarms;
    std::vector<std::string> warnings; // events left out, and why
    std::vector<DroppedItem> dropped;  // actions and paths left out (empty with allowActions)
    int expandedEvents = 0;            // recurring events that became one-off alarms
    int expandedOccurrences = 0;       // the one-off alarms they became
};

// VEVENTs and VTODOs with a due time become alarms: at the time of their earliest VALARM trigger,
// else at their start (due); all-day ones at allDayAt. A recurring event whose rule an alarm rule
// gives exactly becomes a periodical alarm; any other becomes its occurrences in the 366 days
// from now. Our own X-CHIMEWARDEN-* properties restore the fields only we have. A file that is not
// well-formed iCalendar imports nothing.
CalendarImport ImportCalendar(const std::string& text, const CalendarImportOptions& options);
// The same for a file; a file that cannot be read, or of more than 32 MiB, imports nothing.
CalendarImport ImportCalendarFile(const std::string& path, const CalendarImportOptions& options);
