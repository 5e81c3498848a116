// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_request.h - the alarm that `add` asks for, made as New makes one in the window.
#pragma once

#include "core/commands/command_line.h"
#include "core/model/alarm.h"

#include <optional>
#include <string>

// A new alarm and where it goes: the file of its date, or the periodical alarms with the date
// they were added on (a yearly alarm rings on that date's month and day).
struct RequestedAlarm
{
    Alarm alarm;
    DateTime date; // at 00:00:00
    bool periodical = false;
};

// The alarm, or why the request cannot make one (a one-off time that has passed, an end before
// the first event).
struct BuiltAlarm
{
    std::optional<RequestedAlarm> alarm;
    std::string error;
};

// What the request leaves unset comes from the presetting; the date defaults to today by now.
// A periodical alarm starts as the window starts one: a daily or yearly one on its date, a
// weekly one on the Sunday of that week, a monthly one on the first of that month.
BuiltAlarm buildAlarm(const AddRequest& request, const AlarmPresetting& presetting, const DateTime& now);

// The calendar date of a date-time.
CalendarDate calendarDateOf(const DateTime& date);

// The request's date at 00:00:00, or today's by now.
DateTime dateOrToday(const std::optional<CalendarDate>& date, const DateTime& now);
