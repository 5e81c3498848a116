// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_module.h - export-ics and import-ics in the calendar module, loaded at the first
// calendar file: the iCalendar library costs start-up time and memory that most days never need.
#pragma once

#include "core/commands/command_runner.h"

#include <string>
#include <vector>

// The folders whose sounds an imported calendar may name without asking: the user's home and
// the program's own Media/ (its working folder's).
std::vector<std::string> CalendarSafeFolders();

// Writes the alarms of the command's scope to its file as an iCalendar file (replaced whole or
// not at all); alarms no rule can describe are left out with a warning each.
CommandOutput RunExportIcs(CommandRunner& runner, const Command& command, const Clock& clock);

// Adds the events of the command's file as alarms. Unless the command allows actions, run files,
// power-offs and sound paths outside the safe folders are dropped, each with a warning.
CommandOutput RunImportIcs(AlarmBook& book, const Command& command, const AlarmPresetting& presetting,
                           const Clock& clock, const std::vector<std::string>& safeFolders);
// Both fail, writing and adding nothing, when the module beside the program cannot be loaded.

// What an import of the file would drop unless the command allowed actions, each described;
// nothing when the file cannot be read or the module cannot be loaded (the import then fails).
std::vector<std::string> IcsFileActions(const std::string& file, const AlarmPresetting& presetting,
                                        const Clock& clock, const std::vector<std::string>& safeFolders);
