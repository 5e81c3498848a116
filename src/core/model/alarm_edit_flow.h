// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_edit_flow.h - editing an alarm: the alarm dialog on a new or stored alarm, and filing
// what the user confirmed under the date and kind the dialog chose.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_editor.h"
#include "core/model/date_time.h"

#include <cstddef>
#include <functional>

class AlarmStore;

class AlarmEditFlow
{
public:
    // Runs once a confirmed alarm is filed: the selected date and its alarms may have changed.
    using Filed = std::function<void()>;

    // Edits the alarms of the store (which must outlive the flow) through the editor; without an
    // editor nothing is ever confirmed. New alarms are made at the time of the store's clock.
    explicit AlarmEditFlow(AlarmStore& store, AlarmEditor* editor = nullptr, Filed filed = {});

    void setEditor(AlarmEditor* editor) { m_editor = editor; }

    // The alarm dialog on the alarm near the time (unless isNew), else on a new one at the time.
    Alarm EditAt(int hour, int minute, bool isNew);
    // The alarm dialog on a copy of the record; an existing record that is not in the store is
    // not edited. Returns the copy as the dialog left it.
    Alarm Edit(const Alarm& alarm, bool isNew);

private:
    // The dialog on a record taken out of its array at index, or on a new record.
    Alarm RunDialog(bool fromPeriodicals, size_t index, Alarm alarm);
    Alarm RunNewDialog(Alarm alarm);
    // Files a record the dialog confirmed, for the date it chose. A new alarm selects that
    // date; an edited periodical alarm leaves the selected date where the user was.
    void File(const Alarm& alarm, const DateTime& date, bool isNew);

    AlarmStore& m_store;
    AlarmEditor* m_editor;
    Filed m_filed;
};
