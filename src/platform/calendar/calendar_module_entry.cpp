// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_module_entry.cpp - the entry points of the calendar module: iCalendar export and import
// on libical, loaded by the program at its first calendar file (platform/calendar_module.h).
#include "platform/calendar/calendar_commands.h"

#define CW_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

CW_MODULE_ENTRY void cw_export_calendar_file(CommandOutput& output, CommandRunner& runner,
                                             const Command& command, const Clock& clock)
{
    output = exportCalendarFile(runner, command, clock);
}

CW_MODULE_ENTRY void cw_import_calendar_file(CommandOutput& output, AlarmBook& book, const Command& command,
                                             const AlarmPresetting& presetting, const Clock& clock,
                                             const std::vector<std::string>& safeFolders)
{
    output = importCalendarFile(book, command, presetting, clock, safeFolders);
}

CW_MODULE_ENTRY void cw_calendar_file_actions(std::vector<std::string>& described, const std::string& file,
                                              const AlarmPresetting& presetting, const Clock& clock,
                                              const std::vector<std::string>& safeFolders)
{
    described = calendarFileActions(file, presetting, clock, safeFolders);
}
