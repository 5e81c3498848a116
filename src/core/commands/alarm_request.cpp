// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_request.cpp - the alarm that `add` asks for, made as New makes one in the window.
#include "core/commands/alarm_request.h"

#include "core/model/recurrence.h"

namespace {
// Turns a parsed `add` request into an alarm ready to be stored, or into the reason why it can't
// be one. buildAlarm starts from the presetting, lays the request's actions over it, then splits
// by kind: a one-off alarm is checked against the clock, a repeating one goes through
// ApplyRecurrence. The date an alarm is filed under stays at 00:00:00, while the first day and the
// end of a recurrence are kept at 00:00:01.
DateTime At0001(const DateTime& date)
{
    return date.AtTime(0, 0, 1);
}

int KindOf(RepeatKind repeat)
{
    // Both monthly forms share one kind; counting from the month end is told apart later by the
    // FromMonthEnd flag and the MonthDayRule.
    switch (repeat) {
    case RepeatKind::Daily:
        return PeriodDaily;
    case RepeatKind::Weekly:
        return PeriodWeekly;
    case RepeatKind::Monthly:
    case RepeatKind::MonthlyFromEnd:
        return PeriodMonthly;
    case RepeatKind::Yearly:
        return PeriodYearly;
    case RepeatKind::Once:
        break;
    }
    return PeriodOnce;
}

uint32_t KindBit(int kind)
{
    switch (kind) {
    case PeriodDaily:
        return PeriodFlag::Daily;
    case PeriodWeekly:
        return PeriodFlag::Weekly;
    case PeriodMonthly:
        return PeriodFlag::Monthly;
    case PeriodYearly:
        return PeriodFlag::Yearly;
    default:
        return 0;
    }
}

// The first day the rule counts from, at 00:00:01.
DateTime StartOf(int kind, const DateTime& date)
{
    DateTime::Parts p{};
    date.Break(p);
    // dayOfWeek counts from 1 for Sunday, so the subtraction lands on the Sunday of the same week:
    // Wednesday 6 January 2027 has 4 and goes back three days to 3 January.
    if (kind == PeriodWeekly)
        return At0001(date - TimeSpan(p.dayOfWeek - 1, 0, 0, 0));
    if (kind == PeriodMonthly)
        return DateTime(p.year, p.month, 1, 0, 0, 1);
    return At0001(date);
}

void ApplyActions(const AddRequest& request, Alarm& alarm)
{
    // Only what the request gives is changed; the rest keeps the value from the presetting.
    if (request.text)
        alarm.text = *request.text;
    if (request.sound) {
        alarm.flags |= AlarmFlag::PlaySound;
        alarm.soundFile = *request.sound;
    }
    // Clears only the flag and leaves soundFile as it was, so readers must go by the flag, as
    // alarmsAsJson does.
    if (request.noSound)
        alarm.flags &= ~AlarmFlag::PlaySound;
    if (request.speak)
        alarm.flags |= AlarmFlag::Speak;
    if (request.run) {
        alarm.flags |= AlarmFlag::RunFile;
        alarm.runFile = *request.run;
    }
    if (request.snoozeMinutes)
        alarm.snoozeMinutes = *request.snoozeMinutes;
    if (request.ifOverdue)
        alarm.flags |= AlarmFlag::PlayIfOverdue;
}

// The recurrence fields; "" or why they give no event.
std::string ApplyRecurrence(const AddRequest& request, int kind, const DateTime& date, Alarm& alarm)
{
    // Assigned, not or-ed in, so no repeat bits from the presetting survive.
    alarm.periodFlags = KindBit(kind);
    // Multiplying by the Sunday flag moves bit 0 of the request to that flag's place and the other
    // days to the bits after it: "mon,wed" is binary 1010 and sets the flags one and three places
    // above Sunday.
    if (kind == PeriodWeekly)
        alarm.periodFlags |= (request.weekdays & 0x7F) * PeriodFlag::Sunday;
    MonthDayRule rule;
    if (kind == PeriodMonthly) {
        rule = {request.monthDay, request.repeat == RepeatKind::MonthlyFromEnd};
        alarm.monthDay = request.monthDay;
        if (rule.fromMonthEnd)
            alarm.periodFlags |= PeriodFlag::FromMonthEnd;
    }
    alarm.interval = kind == PeriodYearly ? 1 : request.every;
    alarm.start = StartOf(kind, date);
    alarm.endType = EndNever;
    alarm.end = alarm.start;
    alarm.eventCount = 1;
    if (request.count) {
        alarm.endType = EndAfterEventsType;
        alarm.eventCount = *request.count;
        alarm.end = At0001(EndAfterEvents(kind, alarm.start, alarm.interval, *request.count, rule));
    } else if (request.until) {
        // Takes the same second of the day as the start, so an end on the very day of the start
        // does not lie before it.
        const DateTime until(request.until->year, request.until->month, request.until->day, 0, 0, 1);
        const long events = CountEvents(kind, alarm.start, alarm.interval, until, rule);
        // The alarm is already partly filled in at this point; buildAlarm returns only the error
        // and drops it.
        if (events < 1)
            return "the alarm has no event on or before " + formatCalendarDate(*request.until);
        alarm.endType = EndOnDate;
        alarm.end = until;
        alarm.eventCount = static_cast<int>(events);
    }
    return {};
}
} // namespace

CalendarDate calendarDateOf(const DateTime& date)
{
    return {date.GetYear(), date.GetMonth(), date.GetDay()};
}

DateTime dateOrToday(const std::optional<CalendarDate>& date, const DateTime& now)
{
    if (date)
        return DateTime(date->year, date->month, date->day, 0, 0, 0);
    return now.AtTime(0, 0, 0);
}

BuiltAlarm buildAlarm(const AddRequest& request, const AlarmPresetting& presetting, const DateTime& now)
{
    RequestedAlarm made;
    made.date = dateOrToday(request.date, now);
    // The presetting must come first, since ApplyActions overwrites parts of the alarm it makes.
    made.alarm = newAlarm(presetting, now, request.time);
    ApplyActions(request, made.alarm);
    const int kind = KindOf(request.repeat);
    made.periodical = kind != PeriodOnce;
    if (!made.periodical) {
        const DateTime rings = made.date.AtTime(request.time.hour, request.time.minute, 0);
        // Only one-off alarms are held against the clock. A repeating alarm may have a time that
        // has gone by today, as later events can still follow.
        if (WholeMinutesBetween(now, rings) < 0)
            return {std::nullopt, formatTimeOfDay(request.time) + " on " +
                                      formatCalendarDate(calendarDateOf(made.date)) + " has already passed"};
        made.alarm.date = made.date;
        return {made, {}};
    }
    if (std::string error = ApplyRecurrence(request, kind, made.date, made.alarm); !error.empty())
        return {std::nullopt, error};
    made.alarm.date = made.date;
    return {made, {}};
}
