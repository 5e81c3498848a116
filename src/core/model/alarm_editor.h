// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_editor.h - the alarm properties dialog as the edit flow runs it.
#pragma once

#include "core/model/alarm.h"
#include "core/model/date_time.h"

class AlarmEditor
{
public:
    virtual ~AlarmEditor() = default;
    // Runs the dialog modally on the record and the dialog date. True on OK, with both holding
    // the user's choices (the record may have changed its kind); false on Cancel, both unchanged.
    virtual bool EditAlarm(Alarm& record, DateTime& date, bool isNew) = 0;
};
