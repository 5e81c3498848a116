// SPDX-License-Identifier: GPL-3.0-or-later
// command_file.cpp - the command file of the export: a version line for the alarm exchange format.
#include "core/lists/command_file.h"

#include "core/model/atomic_file.h"
#include "core/settings/settings.h"

#include <cstdio>

std::string CommandFileText(int majorVersion, int minorVersion)
{
    char line[64];
    std::snprintf(line, sizeof line, "QFAlarm_Cmd_Version: %d.%d\r\n", majorVersion, minorVersion);
    return line;
}

bool WriteCommandFile(const std::string& path, const Settings& settings)
{
    const std::string text = CommandFileText(settings.dataMajorVersion, settings.dataMinorVersion);
    AtomicFile file(path);
    return file.Open() && file.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size()) &&
           file.Commit();
}
