// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_mark.cpp - placing and drawing the mark of one alarm.
#include "ui/clockface/alarm_mark.h"

// Turns one alarm's time into an angle on the dial and draws it in a color picked by selection,
// then by period flags; a time outside 0:00 to 23:59 draws nothing.
AlarmMark::AlarmMark(const Alarm& alarm, const DateTime& selectedDate, const Clock& clock)
    : Mark(clock), alarm(alarm)
{
    when = selectedDate.AtTime(alarm.time.hour, alarm.time.minute, 0);
}

bool AlarmMark::PlaceForTime()
{
    const TimeOfDay& t = alarm.time;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59)
        return false;
    // The leading :: picks the free function; without it the name would find this method, which
    // takes no arguments.
    return ::PlaceForTime(t.hour, t.minute, mode, angle);
}

void AlarmMark::DrawAlarm(QPainter& painter, QPoint centre, bool selected)
{
    visible = 1;
    if (!PlaceForTime())
        return;
    const bool circles = alarm.snoozeMinutes != 0;
    Draw(painter, centre, selected ? kSelectedMarkColor : MarkColor(alarm.periodFlags), circles);
    if (selected)
        DrawLabel(painter, centre);
}
