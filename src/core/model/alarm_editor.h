// alarm_editor.h - the alarm properties dialog as the edit flow runs it.
#pragma once

#include "model/msg.h"
#include "model/ole_date_time.h"

class IAlarmEditor
{
public:
    virtual ~IAlarmEditor() = default;
    // Runs the dialog modally on the record and the dialog date. True on OK, with both holding
    // the user's choices (the record may have changed its kind); false on Cancel, both unchanged.
    virtual bool EditAlarm(CMsg& record, COleDateTime& date, bool isNew) = 0;
};
