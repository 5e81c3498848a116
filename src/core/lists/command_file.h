// SPDX-License-Identifier: GPL-3.0-or-later
// command_file.h - the command file of the export: a version line for the alarm exchange format.
#pragma once

#include <string>

class Settings;

// The command file's whole content: "QFAlarm_Cmd_Version: <major>.<minor>" and CR LF.
std::string CommandFileText(int majorVersion, int minorVersion);
// Creates or truncates the file and writes the content for the alarm file version of the
// settings; false when the file could not be opened or written.
bool WriteCommandFile(const std::string& path, const Settings& settings);
