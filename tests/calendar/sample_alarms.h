// SPDX-License-Identifier: GPL-3.0-or-later
// sample_alarms.h - one alarm of every kind our calendar export writes, for the calendar tests and
// the sample exporter.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_file_index.h"
#include "core/model/recurrence.h"

#include <string>
#include <vector>

namespace calendar_samples {

// Builds a periodical alarm with start and end at one second past midnight and the date at
// midnight itself. The end is a placeholder 1825 days, five times 365, after the start; samples
// with an end of their own replace it together with endType.
inline Alarm Make(int hour, int minute, const std::string& text, uint32_t periodFlags, DateTime start,
                  int interval = 1)
{
    Alarm alarm(hour, minute);
    alarm.text = text;
    alarm.periodFlags = periodFlags;
    alarm.start = start.AtTime(0, 0, 1);
    alarm.end = (start + TimeSpan(1825.0)).AtTime(0, 0, 1);
    alarm.date = start.AtTime(0, 0, 0);
    alarm.interval = interval;
    alarm.soundFile = "/home/user/Music/chime.wav";
    return alarm;
}

// Each weekday is the Sunday bit shifted by the days since Sunday, which relies on the seven flags
// being neighbouring bits in that order.
constexpr uint32_t kMonday = PeriodFlag::Sunday << 1;
constexpr uint32_t kTuesday = PeriodFlag::Sunday << 2;
constexpr uint32_t kThursday = PeriodFlag::Sunday << 4;
constexpr uint32_t kFriday = PeriodFlag::Sunday << 5;
constexpr uint32_t kSaturday = PeriodFlag::Sunday << 6;

inline std::vector<DatedAlarm> DatedSamples()
{
    Alarm plain(7, 5);
    plain.text = "Dentist";
    plain.soundFile = "/home/user/Music/chime.wav";
    plain.date = DateTime(2027, 3, 9, 0, 0, 0);

    Alarm everything(23, 59);
    // Quotes, semicolon, comma and line break have a meaning in iCalendar text, and the two last
    // characters take two and three bytes in UTF-8, so escaping and line folding are both put to
    // work.
    everything.text = "Take the \"pills\"; then, sleep\nsecond line: \xC3\xA4\xE2\x82\xAC";
    everything.flags = AlarmFlag::PlayIfOverdue | AlarmFlag::PlaySound | AlarmFlag::ShowMessage |
                       AlarmFlag::RunFile | AlarmFlag::Speak | AlarmFlag::ShutDown | AlarmFlag::SystemPlayer |
                       AlarmFlag::Repeat | AlarmFlag::Done;
    everything.snoozeMinutes = 15;
    // 23:59 plus the snooze of 15 minutes passes midnight and gives 00:14.
    everything.lastRing = TimeOfDay(0, 14);
    everything.soundFile = "/home/user/Music/a;b,c\\d.ogg";
    everything.musicFile = "/home/user/Music/other.mp3";
    // Written without escaping, this line break would close the event early and spoil everything
    // after it.
    everything.runFile = "/home/user/bin/run me\r\nEND:VEVENT";
    everything.date = DateTime(2026, 12, 31, 0, 0, 0);
    // Each date stands in the pair and in the alarm; the round trip checks both.
    return {{DateTime(2027, 3, 9, 0, 0, 0), plain}, {DateTime(2026, 12, 31, 0, 0, 0), everything}};
}

inline std::vector<Alarm> PeriodicalSamples()
{
    const DateTime sunday(2027, 3, 7, 0, 0, 0); // a Sunday
    std::vector<Alarm> alarms;
    alarms.push_back(Make(6, 30, "Daily", PeriodFlag::Daily, DateTime(2027, 1, 1, 0, 0, 0)));
    Alarm every3 =
        Make(8, 0, "Every third day until June", PeriodFlag::Daily, DateTime(2027, 3, 1, 0, 0, 0), 3);
    every3.endType = EndOnDate;
    // Steps of three days from 1 March reach 29 June, the day before this end.
    every3.end = DateTime(2027, 6, 30, 0, 0, 1);
    alarms.push_back(every3);
    Alarm tenDays = Make(21, 15, "Ten days", PeriodFlag::Daily, DateTime(2027, 3, 1, 0, 0, 0), 2);
    tenDays.endType = EndAfterEventsType;
    tenDays.eventCount = 10;
    tenDays.end = EndAfterEvents(PeriodDaily, tenDays.start, 2, 10);
    alarms.push_back(tenDays);
    alarms.push_back(Make(9, 0, "Mondays and Fridays", PeriodFlag::Weekly | kMonday | kFriday, sunday));
    // The start is a Sunday, so the first day of the week decides the result: weeks from Sunday
    // give 13 March first, weeks from Monday give 20 March.
    alarms.push_back(Make(10, 0, "Second Saturdays", PeriodFlag::Weekly | kSaturday, sunday, 2));
    // Starts on a Wednesday, between the two weekdays, so the Tuesday of the first week is already
    // past.
    Alarm weeks = Make(18, 45, "Three weeks of Tuesdays and Thursdays",
                       PeriodFlag::Weekly | kTuesday | kThursday, DateTime(2027, 3, 10, 0, 0, 0), 3);
    weeks.endType = EndAfterEventsType;
    weeks.eventCount = 3;
    weeks.end = EndAfterEvents(PeriodWeekly, weeks.start, 3, 3);
    alarms.push_back(weeks);
    Alarm rent = Make(12, 0, "Rent", PeriodFlag::Monthly, DateTime(2027, 1, 20, 0, 0, 0));
    // 15 January lies before the start, which leaves 15 February as the first date.
    rent.monthDay = 15;
    alarms.push_back(rent);
    Alarm the31st = Make(12, 30, "The 31st", PeriodFlag::Monthly, DateTime(2027, 1, 1, 0, 0, 0));
    the31st.monthDay = 31;
    alarms.push_back(the31st);
    Alarm monthEnd = Make(17, 0, "Second-last day, every other month",
                          PeriodFlag::Monthly | PeriodFlag::FromMonthEnd, DateTime(2027, 2, 1, 0, 0, 0), 2);
    monthEnd.monthDay = 2;
    monthEnd.endType = EndAfterEventsType;
    monthEnd.eventCount = 5;
    // The braces repeat monthDay and the FromMonthEnd flag set above and have to agree with them.
    // The first such day is 27 February 2027.
    monthEnd.end = EndAfterEvents(PeriodMonthly, monthEnd.start, 2, 5, {2, true});
    alarms.push_back(monthEnd);
    Alarm leap = Make(7, 0, "Leap day", PeriodFlag::Yearly, DateTime(2027, 1, 1, 0, 0, 0));
    leap.date = DateTime(2028, 2, 29, 0, 0, 0);
    alarms.push_back(leap);
    Alarm yearly = Make(20, 0, "Bastille Day", PeriodFlag::Yearly, DateTime(2027, 8, 1, 0, 0, 0), 3);
    // The date's year lies before the start, and the start falls after 14 July, so 14 July 2027 is
    // already too early to count.
    yearly.date = DateTime(2026, 7, 14, 0, 0, 0);
    yearly.endType = EndOnDate;
    yearly.end = DateTime(2035, 7, 14, 0, 0, 1);
    alarms.push_back(yearly);
    return alarms;
}

} // namespace calendar_samples
