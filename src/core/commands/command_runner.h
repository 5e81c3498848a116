// SPDX-License-Identifier: GPL-3.0-or-later
// command_runner.h - carries out add, list and delete on an alarm book.
#pragma once

#include "core/commands/alarm_book.h"
#include "core/commands/command_line.h"

#include <string>

class Clock;

// What a command printed and how it ended: 0 done, 1 failed, 2 a usage error.
struct CommandOutput
{
    int exitCode = 0;
    std::string out;                   // for stdout
    std::string error;                 // one line for stderr, without the program name
    std::vector<std::string> warnings; // lines for stderr that do not make the command fail
};

class CommandRunner
{
public:
    // New alarms start from the presetting, dated by the clock; all three must outlive the runner.
    CommandRunner(AlarmBook& book, const AlarmPresetting& presetting, const Clock& clock)
        : m_book(book), m_presetting(presetting), m_clock(clock)
    {}

    // Add prints the new alarm's id, list the alarms (a table or JSON), delete nothing. Other
    // commands are no business of the book's and fail.
    CommandOutput Run(const Command& command);

    // The alarms a scope names: one date's (today's by the clock when no date is given), every
    // target-date alarm, the periodical alarms, or all.
    std::vector<ListedAlarm> Listed(AlarmScope scope, const std::optional<CalendarDate>& date);

private:
    CommandOutput Add(const AddRequest& request);
    CommandOutput Delete(const std::string& id);

    AlarmBook& m_book;
    const AlarmPresetting& m_presetting;
    const Clock& m_clock;
};
