// SPDX-License-Identifier: GPL-3.0-or-later
// recording_editor.h - an alarm dialog that notes what it was opened on and cancels.
#pragma once

#include "core/firing/busy_flag.h"
#include "core/model/alarm_editor.h"

#include <string>
#include <vector>

class RecordingEditor : public AlarmEditor
{
public:
    struct Call
    {
        TimeOfDay time;
        std::string text;
        DateTime date;
        bool isNew;
        int busy;
    };
    bool EditAlarm(Alarm& alarm, DateTime& date, bool isNew) override
    {
        calls.push_back({alarm.time, alarm.text, date, isNew, busy ? busy->Depth() : -1});
        return false;
    }
    std::vector<Call> calls;
    const BusyState* busy = nullptr; // the window's, noted while the dialog is open
};
