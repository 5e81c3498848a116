// msg_mark.cpp - placing and drawing the mark of one alarm.
#include "ui/clockface/msg_mark.h"

// Places and draws the mark of one alarm. The constructor fixes its moment, and DrawAlarm works
// out the angle for the current mode, so mode must be set before that call.
CMsgMark::CMsgMark(const CMsg& msg, const COleDateTime& selectedDate) : alarm(msg)
{
    when = selectedDate.AtTime(msg.tmAlarm.nHour, msg.tmAlarm.nMinute, 0);
}

bool CMsgMark::PlaceForTime()
{
    const CHourMinute& t = alarm.tmAlarm;
    // Out-of-range times leave angle untouched, and DrawAlarm then draws nothing.
    if (t.nHour < 0 || t.nHour > 23 || t.nMinute < 0 || t.nMinute > 59)
        return false;
    return ::PlaceForTime(t.nHour, t.nMinute, mode, angle);
}

void CMsgMark::DrawAlarm(QPainter& painter, QPoint centre, bool selected)
{
    visible = 1;
    if (!PlaceForTime())
        return;
    const bool circles = alarm.nSnoozeMinutes != 0;
    Draw(painter, centre, selected ? kSelectedMarkColour : MarkColour(alarm.nPeriodFlags), circles);
    if (selected)
        DrawLabel(painter, centre);
}
