// SPDX-License-Identifier: GPL-3.0-or-later
// export_samples.cpp - writes the sample alarms as a calendar file, for the test that reads it with
// another parser. Usage: export_samples FILE; prints "events=N rules=M".
#include "platform/calendar/calendar_export.h"

#include "calendar/sample_alarms.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_samples FILE\n");
        return 2;
    }
    const auto dated = calendar_samples::DatedSamples();
    const auto periodical = calendar_samples::PeriodicalSamples();
    const CalendarExport exported =
        ExportCalendar(dated, periodical, {"Europe/Berlin", DateTime(2026, 12, 16, 12, 0, 0)});
    std::ofstream(argv[1], std::ios::binary) << exported.text;
    std::printf("events=%d rules=%zu\n", exported.eventCount, periodical.size());
    return exported.warnings.empty() &&
                   exported.eventCount == static_cast<int>(dated.size() + periodical.size())
               ? 0
               : 1;
}
