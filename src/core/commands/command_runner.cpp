// SPDX-License-Identifier: GPL-3.0-or-later
// command_runner.cpp - carries out add, list and delete on an alarm book.
#include "core/commands/command_runner.h"

#include "core/model/clock.h"

namespace {
CommandOutput Failed(std::string error, int exitCode = 1)
{
    return {exitCode, {}, std::move(error), {}};
}

// The date a target-date alarm's id starts with ("20270105-..."), if it has one.
std::optional<CalendarDate> DateOfId(const std::string& id)
{
    if (id.size() < 9 || id[8] != '-')
        return std::nullopt;
    return parseCalendarDate(id.substr(0, 4) + "-" + id.substr(4, 2) + "-" + id.substr(6, 2));
}
} // namespace

std::vector<ListedAlarm> CommandRunner::Listed(AlarmScope scope, const std::optional<CalendarDate>& date)
{
    std::vector<DatedAlarm> dated;
    std::vector<Alarm> periodicals;
    if (scope == AlarmScope::Date)
        dated = m_book.DatedAlarms(dateOrToday(date, m_clock.Now()));
    else if (scope != AlarmScope::Periodical)
        dated = m_book.DatedAlarms(std::nullopt);
    if (scope == AlarmScope::Periodical || scope == AlarmScope::All)
        periodicals = m_book.Periodicals();
    return listAlarms(dated, periodicals);
}

CommandOutput CommandRunner::Run(const Command& command)
{
    switch (command.kind) {
    case CommandKind::Add:
        return Add(command.add);
    case CommandKind::List: {
        const std::vector<ListedAlarm> alarms = Listed(command.scope, command.date);
        return {0, command.json ? alarmsAsJson(alarms) : alarmsAsTable(alarms), {}, {}};
    }
    case CommandKind::Delete:
        return Delete(command.id);
    default:
        return Failed("this command needs the running program");
    }
}

CommandOutput CommandRunner::Add(const AddRequest& request)
{
    const BuiltAlarm built = buildAlarm(request, m_presetting, m_clock.Now());
    if (!built.alarm)
        return Failed(built.error);
    if (!m_book.Add(*built.alarm))
        return Failed("the alarm file could not be written; nothing was added");
    // The id as list shows it: find the alarm again among those of its kind and date.
    const std::vector<ListedAlarm> listed = built.alarm->periodical
                                                ? Listed(AlarmScope::Periodical, std::nullopt)
                                                : Listed(AlarmScope::Date, calendarDateOf(built.alarm->date));
    std::string id;
    for (const ListedAlarm& entry : listed) {
        // The book decides whether a periodical alarm has rung today already.
        Alarm added = built.alarm->alarm;
        added.flags = (added.flags & ~AlarmFlag::Done) | (entry.alarm.flags & AlarmFlag::Done);
        if (entry.alarm == added)
            id = entry.id; // the last equal one is the one just added
    }
    return {0, id + "\n", {}, {}};
}

CommandOutput CommandRunner::Delete(const std::string& id)
{
    const std::optional<CalendarDate> date = DateOfId(id);
    const std::vector<ListedAlarm> listed =
        date ? Listed(AlarmScope::Date, date) : Listed(AlarmScope::Periodical, std::nullopt);
    for (const ListedAlarm& entry : listed) {
        if (entry.id != id)
            continue;
        if (!m_book.Remove(entry))
            return Failed("the alarm file could not be written; nothing was deleted");
        return {};
    }
    return Failed("no alarm has the id " + id + " (list shows the ids)");
}
