// SPDX-License-Identifier: GPL-3.0-or-later
// store_alarm_book.cpp - the running program's alarms as an alarm book.
#include "core/commands/store_alarm_book.h"

#include "core/model/alarm_store.h"
#include "core/model/clock.h"
#include "core/model/recurrence.h"

// Passes each change to the file book and, only once that reports success, has the store reload
// the arrays the change can affect, then runs the callback. A failed write therefore leaves the
// store as it was.
bool StoreAlarmBook::Add(const RequestedAlarm& alarm)
{
    const bool written = m_files.Add(alarm);
    if (written)
        Reload(alarm.periodical, alarm.date);
    return written;
}

bool StoreAlarmBook::Remove(const ListedAlarm& alarm)
{
    const bool written = m_files.Remove(alarm);
    if (written)
        Reload(alarm.periodical, alarm.date);
    return written;
}

void StoreAlarmBook::Reload(bool periodical, const DateTime& date)
{
    if (periodical) {
        m_store.LoadPeriodicals();
    } else {
        // Two times are on the same day when neither is earlier by date.
        const auto sameDay = [&date](const DateTime& other) {
            return !EarlierByDate(date, other) && !EarlierByDate(other, date);
        };
        // Both reloads run when the selected date is today; a change to some other date needs
        // neither.
        if (sameDay(m_store.SelectedDate()))
            m_store.LoadDateAlarms();
        if (sameDay(m_clock.Now()))
            m_store.LoadTodayAlarms();
    }
    if (m_changed)
        m_changed();
}
