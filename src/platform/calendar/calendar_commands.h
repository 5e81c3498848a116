// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_commands.h - export-ics and import-ics on an alarm book.
#pragma once

#include "core/commands/command_runner.h"

#include <string>
#include <vector>

// Writes the alarms of the command's scope to its file as an iCalendar file (replaced whole or
// not at all). Alarms no rule can describe are left out with a warning each.
CommandOutput exportCalendarFile(CommandRunner& runner, const Command& command, const Clock& clock);

// Adds the events of the command's file as alarms. Unless the command allows actions, run files,
// power-offs and sound paths outside the safe folders are dropped, each with a warning.
CommandOutput importCalendarFile(AlarmBook& book, const Command& command, const AlarmPresetting& presetting,
                                 const Clock& clock, const std::vector<std::string>& safeFolders);

// What an import of the file would drop unless the command allowed actions, each described;
// nothing when the file cannot be read.
std::vector<std::string> calendarFileActions(const std::string& file, const AlarmPresetting& presetting,
                                             const Clock& clock, const std::vector<std::string>& safeFolders);
