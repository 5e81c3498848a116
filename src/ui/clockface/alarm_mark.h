// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_mark.h - the mark of one alarm of the selected date, made anew for each paint.
#pragma once

#include "ui/clockface/mark.h"

#include "core/model/alarm.h"

class AlarmMark : public Mark
{
public:
    // The alarm must outlive the mark; the mark stands at the alarm's time on the selected date.
    AlarmMark(const Alarm& alarm, const DateTime& selectedDate, const Clock& clock);

    // Sets the angle from the alarm's time; false when the alarm is not on the dial of the mode.
    bool PlaceForTime();
    // Draws the mark when the alarm is on the dial: red when selected, otherwise in the color
    // of its kind; snoozing alarms get circles.
    void DrawAlarm(QPainter& painter, QPoint centre, bool selected);
    void DrawLabel(QPainter&, QPoint) const override {}

    const Alarm& alarm;
};
