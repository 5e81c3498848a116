// SPDX-License-Identifier: GPL-3.0-or-later
// alarm.h - one alarm: when it rings, what it does, its snooze and its run-time state.
#pragma once

#include "core/model/date_time.h"
#include "core/model/time_of_day.h"

#include <cstdint>
#include <string>

struct CalendarDay;

// Action bits of Alarm::flags.
namespace AlarmFlag {
constexpr uint32_t PlayIfOverdue = 0x001;
constexpr uint32_t PlaySound = 0x002;
constexpr uint32_t ShowMessage = 0x004;
constexpr uint32_t RunFile = 0x010;
constexpr uint32_t Done = 0x020;
constexpr uint32_t Speak = 0x040;
constexpr uint32_t ShutDown = 0x080;
constexpr uint32_t SystemPlayer = 0x100;
constexpr uint32_t Repeat = 0x200;
} // namespace AlarmFlag

// Bits of Alarm::periodFlags.
namespace PeriodFlag {
constexpr uint32_t Daily = 0x0001;
constexpr uint32_t Weekly = 0x0002;
constexpr uint32_t Monthly = 0x0004;
constexpr uint32_t Yearly = 0x0008;
constexpr uint32_t KindMask = 0x000F;
constexpr uint32_t Sunday = 0x0010; // Sunday << (day of week - 1) for the other days
constexpr uint32_t WeekdayMask = 0x07F0;
constexpr uint32_t FromMonthEnd = 0x4000;
} // namespace PeriodFlag

enum EndType : int32_t { EndNever = 0, EndOnDate = 1, EndAfterEventsType = 2 };

// The values a new alarm starts with; the settings keep them as the presetting.
struct AlarmPresetting
{
    uint32_t flags = AlarmFlag::PlayIfOverdue | AlarmFlag::PlaySound | AlarmFlag::ShowMessage;
    int32_t snoozeMinutes = 0;
    std::string text;
    std::string soundFile;
    std::string musicFile;
    std::string runFile;
};

class Alarm
{
public:
    uint32_t flags = AlarmFlag::PlayIfOverdue | AlarmFlag::PlaySound | AlarmFlag::ShowMessage;
    int32_t snoozeMinutes = 0;
    TimeOfDay time;
    TimeOfDay lastRing;
    std::string text; // UTF-8; may hold line breaks
    std::string soundFile;
    std::string runFile;
    std::string musicFile; // stored, copied and compared; used by no action
    uint32_t periodFlags = 0;
    DateTime date;
    DateTime start;
    DateTime end;
    int32_t endType = EndNever;
    int32_t interval = 1;
    int32_t eventCount = 1;
    int32_t monthDay = 1;

    // A record of the values above, with the time as its alarm time and last ring; Alarm() has
    // no time (-1, -1). Constructing one reads no settings and no clock: newAlarm() makes the
    // record a user starts from.
    Alarm();
    Alarm(int hour, int minute);

    // Equal in periodFlags, flags, time, the four texts and date; the store finds an
    // alarm again in its arrays by this.
    bool operator==(const Alarm& other) const;
    bool operator!=(const Alarm& other) const { return !(*this == other); }

    bool IsPeriodical() const { return (periodFlags & PeriodFlag::KindMask) != 0; }
    bool IsDone() const { return (flags & AlarmFlag::Done) != 0; }

    // "%02d:%02d %s" (with " Z.z.z" when snoozing), the text cut to 50 characters.
    std::string DisplayLine() const;
    // "Daily", "Weekly", "Monthly", "Yearly" or "Once", with "*N" for an interval N other than 1.
    std::string PeriodName() const;
    // Orders periodical alarms: daily, weekly by first weekday, monthly, yearly, each by time.
    long PeriodicalSortKey() const;
    // Whether a periodical alarm recurs on the calendar date; false for a target-date alarm.
    // An interval below 1 counts as 1. Scans over many alarms break the date down once and
    // pass a CalendarDay.
    bool OccursOn(const DateTime& date) const;
    bool OccursOn(const CalendarDay& day) const;
};

// A new alarm at the time (none by default): the presetting's actions, snooze, texts and sound;
// it starts on the day of now and ends 1825 days later, both at 00:00:01.
Alarm newAlarm(const AlarmPresetting& presetting, const DateTime& now, TimeOfDay time = {});

// The first n characters of a UTF-8 text (never splitting a character).
std::string Utf8Left(const std::string& text, size_t n);
