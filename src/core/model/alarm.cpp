// SPDX-License-Identifier: GPL-3.0-or-later
// alarm.cpp - the alarm record: new alarms from the presetting, copies, equality and its texts.
#include "core/model/alarm.h"

#include <string>
#include <utility>

namespace {
// Builds alarms from a presetting, compares them, and derives their display text and sort key. The
// display line and the period name are made afresh from the fields on each call, so nothing needs
// updating when a field changes. The sort key packs group, month, day and time into one number of
// minutes, using these constants as its place values.
constexpr long kMinutesIn31Days = 31L * kMinutesPerDay;
constexpr long kMinutesIn372Days = 372L * kMinutesPerDay;
constexpr size_t kDisplayTextLength = 50;

DateTime OneSecondPastMidnight(const DateTime& t)
{
    return t.AtTime(0, 0, 1);
}

// "%02d" of the number, without a formatter: the tray's due list makes many of these each second.
std::string TwoDigits(int n)
{
    // A time of -1, as Alarm() has, takes this path and shows as "-1:-1".
    if (n < 0 || n > 99)
        return std::to_string(n);
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

bool IsUtf8Continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Base of a weekly key: the first weekday set from Sunday, or the group before them all.
long WeeklyBase(uint32_t periodFlags)
{
    // The lowest weekday set decides: Monday and Friday together give base 22, Monday's. Only the
    // time is added to it, so one unit between weekdays is enough.
    for (int day = 0; day < 7; ++day) {
        if (periodFlags & (PeriodFlag::Sunday << day))
            return (21 + day) * kMinutesIn372Days;
    }
    return 20 * kMinutesIn372Days;
}
} // namespace

std::string Utf8Left(const std::string& text, size_t n)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only lead bytes are counted, so the cut at character n + 1 falls after all bytes of
        // character n: one character of "éa" is the two bytes of "é".
        if (IsUtf8Continuation(static_cast<unsigned char>(text[i])))
            continue;
        if (characters == n)
            return text.substr(0, i);
        ++characters;
    }
    return text;
}

Alarm::Alarm() : Alarm(-1, -1) {}

Alarm::Alarm(int hour, int minute) : time(hour, minute), lastRing(hour, minute) {}

Alarm newAlarm(const AlarmPresetting& presetting, const DateTime& now, TimeOfDay time)
{
    // date, endType, interval, eventCount and monthDay keep their member defaults; lastRing starts
    // equal to the time.
    Alarm msg(time.hour, time.minute);
    msg.start = OneSecondPastMidnight(now);
    msg.end = OneSecondPastMidnight(now + TimeSpan(1825.0));
    msg.flags = presetting.flags;
    msg.snoozeMinutes = presetting.snoozeMinutes;
    msg.text = presetting.text;
    msg.soundFile = presetting.soundFile;
    msg.musicFile = presetting.musicFile;
    msg.runFile = presetting.runFile;
    return msg;
}

// Snooze, last ring, start, end, end type, interval, event count and month day are not compared,
// so alarms differing only in these count as equal.
bool Alarm::operator==(const Alarm& other) const
{
    return periodFlags == other.periodFlags && flags == other.flags && time == other.time &&
           text == other.text && musicFile == other.musicFile && runFile == other.runFile &&
           soundFile == other.soundFile && date == other.date;
}

std::string Alarm::DisplayLine() const
{
    std::string shown = Utf8Left(text, kDisplayTextLength);
    if (shown.empty())
        shown = "No text";
    std::string line = TwoDigits(time.hour) + ':' + TwoDigits(time.minute) + ' ' + shown;
    if (snoozeMinutes != 0)
        line += " Z.z.z";
    return line;
}

std::string Alarm::PeriodName() const
{
    std::string name = "Once";
    // With several kind bits set, the first in this order names the alarm.
    if (periodFlags & PeriodFlag::Daily)
        name = "Daily";
    else if (periodFlags & PeriodFlag::Weekly)
        name = "Weekly";
    else if (periodFlags & PeriodFlag::Monthly)
        name = "Monthly";
    else if (periodFlags & PeriodFlag::Yearly)
        name = "Yearly";
    if (interval != 1) {
        name += '*';
        name += std::to_string(interval);
    }
    return name;
}

long Alarm::PeriodicalSortKey() const
{
    // Lies below the keys of all periodical alarms, whose bases start at 10 units.
    if (!IsPeriodical())
        return -1;
    long base = 0, month = 0, day = 0;
    if (periodFlags & PeriodFlag::Daily) {
        base = 10 * kMinutesIn372Days;
    } else if (periodFlags & PeriodFlag::Weekly) {
        base = WeeklyBase(periodFlags);
    } else if (periodFlags & PeriodFlag::Monthly) {
        // Day 5 at 08:00 gives 30 units + 5 days + 480 minutes. Groups lie further apart than the
        // largest month, day and time can add, so they don't mix.
        base = 30 * kMinutesIn372Days;
        day = date.GetDay();
    } else {
        base = 40 * kMinutesIn372Days;
        month = date.GetMonth();
        day = date.GetDay();
    }
    return base + month * kMinutesIn31Days + day * kMinutesPerDay + time.MinutesOfDay();
}
