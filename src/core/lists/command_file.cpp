// command_file.cpp - the command file of the export: a version line for the alarm exchange format.
#include "lists/command_file.h"

#include "model/atomic_file.h"
#include "settings/options.h"

#include <cstdio>

std::string CommandFileText(int majorVersion, int minorVersion)
{
    char line[64];
    std::snprintf(line, sizeof line, "QFAlarm_Cmd_Version: %d.%d\r\n", majorVersion, minorVersion);
    return line;
}

bool WriteCommandFile(const std::string& path)
{
    const std::string text = CommandFileText(Options().dataMajorVersion, Options().dataMinorVersion);
    CAtomicFile file(path);
    return file.Open() && file.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size()) &&
           file.Commit();
}
