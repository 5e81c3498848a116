// SPDX-License-Identifier: GPL-3.0-or-later
// command_line.h - the words of `chime-warden COMMAND ...`, read into a request.
#pragma once

#include "core/model/time_of_day.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A calendar date as the command line writes it: YYYY-MM-DD.
struct CalendarDate
{
    int year = 0, month = 0, day = 0;
    bool operator==(const CalendarDate& other) const = default;
};

// "YYYY-MM-DD" for a real calendar date (years 100 to 9999), else nothing.
std::optional<CalendarDate> parseCalendarDate(const std::string& text);
// "HH:MM" with 0 <= HH < 24 and 0 <= MM < 60 (one or two digits each), else nothing.
std::optional<TimeOfDay> parseTimeOfDay(const std::string& text);
std::string formatCalendarDate(const CalendarDate& date);
std::string formatTimeOfDay(const TimeOfDay& time);

// The weekdays as `add --days` takes them and `list` shows them, Sunday first.
inline constexpr std::array<const char*, 7> kWeekdayWords = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

enum class RepeatKind { Once, Daily, Weekly, Monthly, MonthlyFromEnd, Yearly };

// What `add` asks for; what it leaves unset comes from the presetting, as New does in the window.
struct AddRequest
{
    TimeOfDay time;
    std::optional<CalendarDate> date; // today when unset
    std::optional<std::string> text;
    RepeatKind repeat = RepeatKind::Once;
    uint32_t weekdays = 0; // bit 0 Sunday ... bit 6 Saturday
    int monthDay = 0;      // the day for --monthly, days back from the month end for --monthly-from-end
    int every = 1;
    std::optional<CalendarDate> until;
    std::optional<int> count;
    std::optional<std::string> sound; // a file to play
    bool noSound = false;
    bool speak = false;
    std::optional<std::string> run;
    std::optional<int> snoozeMinutes;
    bool ifOverdue = false;
};

// Which alarms `list` and `export-ics` take.
enum class AlarmScope { Date, Dated, Periodical, All };

enum class CommandKind { Add, List, Delete, ExportIcs, ImportIcs, Show, Help, Version };

struct Command
{
    CommandKind kind = CommandKind::Help;
    AddRequest add;
    AlarmScope scope = AlarmScope::All;
    std::optional<CalendarDate> date; // the date of AlarmScope::Date; today when unset
    bool json = false;
    std::string id;   // delete
    std::string file; // export-ics, import-ics
    bool allowActions = false;
    TimeOfDay allDayAt{9, 0};
};

// The command, or the one-line reason why the words are not one (a usage error).
struct ParsedCommand
{
    std::optional<Command> command;
    std::string error;
};

// Reads the words after the program name. Options take their value as the next word or after
// "=" (--date=2027-01-05). Commands and options are case-sensitive, as on every Linux tool.
ParsedCommand parseCommandLine(const std::vector<std::string>& words);

// Whether the words ask for a command at all: none, the program's own "StartUp" and the window
// toolkit's options ("-platform ...") start the program instead; any other first word is a
// command, known or not.
bool isCommandLine(const std::vector<std::string>& words);

// The text of --help.
std::string commandLineUsage();
