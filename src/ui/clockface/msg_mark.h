// msg_mark.h - the mark of one alarm of the selected date, made anew for each paint.
#pragma once

#include "ui/clockface/mark.h"

#include "model/msg.h"

class CMsgMark : public CMark
{
public:
    // The alarm must outlive the mark; the mark stands at the alarm's time on the selected date.
    CMsgMark(const CMsg& alarm, const COleDateTime& selectedDate);

    // Sets the angle from the alarm's time; false when the alarm is not on the dial of the mode.
    bool PlaceForTime();
    // Draws the mark when the alarm is on the dial: red when selected, otherwise in the colour
    // of its kind; snoozing alarms get circles.
    void DrawAlarm(QPainter& painter, QPoint centre, bool selected);
    void DrawLabel(QPainter&, QPoint) const override {}

    const CMsg& alarm;
};
