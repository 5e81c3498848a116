// SPDX-License-Identifier: GPL-3.0-or-later
// command_line_client.h - `chime-warden COMMAND ...`: through the running program on the session
// bus, or on the alarm files under the single-instance lock when no copy runs.
#pragma once

#include <string>
#include <vector>

class Clock;
class Settings;
struct Command;
struct CommandOutput;

class CommandLineClient
{
public:
    // The settings are loaded only when the files are used; both must outlive the client.
    CommandLineClient(Settings& settings, const Clock& clock) : m_settings(settings), m_clock(clock) {}

    // The words after the program name; prints to stdout and stderr and returns the exit code:
    // 0 done, 1 failed, 2 a usage error.
    int Run(const std::vector<std::string>& words);

private:
    CommandOutput ViaBus(const Command& command, const std::vector<std::string>& words);
    CommandOutput OnFiles(const Command& command);

    Settings& m_settings;
    const Clock& m_clock;
};
