// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_commands.cpp - export-ics and import-ics on an alarm book.
#include "platform/calendar/calendar_commands.h"

#include "core/model/atomic_file.h"
#include "core/model/clock.h"
#include "platform/calendar/calendar_export.h"
#include "platform/calendar/calendar_import.h"
#include "platform/calendar/system_time_zone.h"

#include <set>

// Carries alarms between an alarm book and iCalendar files. Export splits the listed alarms into
// dated and periodical ones, turns them into text and replaces the target file. Import parses the
// file, skips alarms whose ids are already known and adds the others one by one; the preview does
// the same parsing but only describes what was dropped. Failures of export and import come back as
// an error text, and items left out as warnings beside a successful result.
CommandOutput exportCalendarFile(CommandRunner& runner, const Command& command, const Clock& clock)
{
    std::vector<DatedAlarm> dated;
    std::vector<Alarm> periodicals;
    // Each alarm is moved out of its entry, so the listing must not be used for alarm data after
    // this loop.
    for (ListedAlarm& entry : runner.Listed(command.scope, command.date)) {
        if (entry.periodical)
            periodicals.push_back(std::move(entry.alarm));
        else
            dated.push_back({entry.date, std::move(entry.alarm)});
    }
    const CalendarExport exported = ExportCalendar(dated, periodicals, {SystemTimeZoneName(), clock.Now()});
    AtomicFile file(command.file);
    const auto* bytes = reinterpret_cast<const uint8_t*>(exported.text.data());
    // The chain stops at the first failure, so Commit is reached only once the whole text has been
    // written.
    if (!file.Open() || !file.Write(bytes, exported.text.size()) || !file.Commit())
        return {1, {}, "cannot write " + command.file, {}};
    CommandOutput output;
    output.out = "Exported " + std::to_string(exported.eventCount) + " alarm(s) to " + command.file + "\n";
    output.warnings = exported.warnings;
    return output;
}

CommandOutput importCalendarFile(AlarmBook& book, const Command& command, const AlarmPresetting& presetting,
                                 const Clock& clock, const std::vector<std::string>& safeFolders)
{
    CalendarImportOptions options;
    options.timeZone = SystemTimeZoneName();
    options.now = clock.Now();
    options.allDayAt = command.allDayAt;
    options.presetting = presetting;
    options.safeFolders = safeFolders;
    options.allowActions = command.allowActions;
    const CalendarImport imported = ImportCalendarFile(command.file, options);
    // Returns before the book is touched, which is what makes "nothing was imported" true.
    if (!imported.ok)
        return {1, {}, command.file + ": " + imported.error + "; nothing was imported", {}};

    std::vector<RequestedAlarm> alarms;
    for (const DatedAlarm& entry : imported.datedAlarms)
        alarms.push_back({entry.alarm, entry.date, false});
    for (const Alarm& alarm : imported.periodicalAlarms)
        alarms.push_back({alarm, alarm.date, true});
    // An alarm the book holds already (a calendar imported twice) is not added again.
    std::set<std::string> present;
    for (const ListedAlarm& entry : listAlarms(book.DatedAlarms(std::nullopt), book.Periodicals()))
        present.insert(entry.id);
    size_t added = 0, skipped = 0;
    for (const RequestedAlarm& alarm : alarms) {
        // Listing the single alarm gives it an id made the same way as those of the book's alarms,
        // so the two can be compared. front() relies on the list having an entry.
        const std::vector<ListedAlarm> listed =
            alarm.periodical ? listAlarms({}, {alarm.alarm}) : listAlarms({{alarm.date, alarm.alarm}}, {});
        // insert also records a new id, so repeats within the file are caught too: three events
        // with one id, not yet in the book, give one added and two skipped.
        if (!present.insert(listed.front().id).second) {
            ++skipped;
            continue;
        }
        // Stops at the first failed add without removing earlier ones. The total counts skipped
        // alarms as well: a failure after 3 adds in a list of 10 reports "3 of 10".
        if (!book.Add(alarm))
            return {1,
                    {},
                    "an alarm file could not be written; " + std::to_string(added) + " of " +
                        std::to_string(alarms.size()) + " alarm(s) were imported",
                    {}};
        ++added;
    }

    CommandOutput output;
    output.out = "Imported " + std::to_string(added) + " alarm(s) from " + command.file + "\n";
    if (skipped > 0)
        output.out += std::to_string(skipped) + " alarm(s) were there already and were not added again\n";
    if (imported.expandedEvents > 0)
        output.out +=
            std::to_string(imported.expandedEvents) + " recurring event(s) no alarm rule describes became " +
            std::to_string(imported.expandedOccurrences) + " one-off alarm(s) in the next 366 days\n";
    // This assignment replaces the list, so it must come before the dropped items are appended.
    output.warnings = imported.warnings;
    for (const DroppedItem& item : imported.dropped)
        output.warnings.push_back("left out: " + item.Describe());
    return output;
}

std::vector<std::string> calendarFileActions(const std::string& file, const AlarmPresetting& presetting,
                                             const Clock& clock, const std::vector<std::string>& safeFolders)
{
    // allDayAt and allowActions keep their default values here, and no book is involved, so
    // looking adds no alarms.
    CalendarImportOptions look;
    look.timeZone = SystemTimeZoneName();
    look.now = clock.Now();
    look.presetting = presetting;
    look.safeFolders = safeFolders;
    const CalendarImport preview = ImportCalendarFile(file, look);
    std::vector<std::string> described;
    // An unreadable file gives the same empty list as a file with nothing to drop; callers cannot
    // tell them apart from the result.
    if (preview.ok)
        for (const DroppedItem& item : preview.dropped)
            described.push_back(item.Describe());
    return described;
}
