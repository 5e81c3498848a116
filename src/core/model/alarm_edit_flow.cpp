// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_edit_flow.cpp - the alarm dialog on new and stored alarms, and filing the result.
#include "core/model/alarm_edit_flow.h"

#include "core/model/alarm_store.h"

#include <utility>

namespace {

// The kind that governs a record is the first of daily, weekly, monthly, yearly.
bool IsWeekly(const Alarm& alarm)
{
    return (alarm.periodFlags & PeriodFlag::Daily) == 0 && (alarm.periodFlags & PeriodFlag::Weekly) != 0;
}

bool HasWeekday(const Alarm& alarm, const DateTime& date)
{
    const int dow = date.GetDayOfWeek();
    // Relies on the weekday flags being consecutive bits from Sunday: day 1 tests Sunday itself,
    // day 4 the bit three places higher. The check for at least 1 comes first so that the shift
    // count is never negative.
    return dow >= 1 && (alarm.periodFlags & (PeriodFlag::Sunday << (dow - 1))) != 0;
}

} // namespace

AlarmEditFlow::AlarmEditFlow(AlarmStore& store, AlarmEditor* editor, Filed filed)
    : m_store(store), m_editor(editor), m_filed(std::move(filed))
{}

Alarm AlarmEditFlow::EditAt(int hour, int minute, bool isNew)
{
    if (!isNew) {
        // Date alarms are searched before periodicals, so a date alarm wins when both lie near the
        // time. RunDialog() takes the record by value, so the copy exists before takeAlarm() moves
        // the original out.
        if (const int i = m_store.FindDateAlarmNear(hour, minute); i >= 0)
            return RunDialog(false, static_cast<size_t>(i), m_store.DateAlarms()[static_cast<size_t>(i)]);
        if (const int j = m_store.FindPeriodicalNear(hour, minute); j >= 0)
            return RunDialog(true, static_cast<size_t>(j), m_store.Periodicals()[static_cast<size_t>(j)]);
    }
    return RunNewDialog(
        newAlarm(m_store.NewAlarmPresetting(), m_store.TimeSource().Now(), TimeOfDay(hour, minute)));
}

Alarm AlarmEditFlow::Edit(const Alarm& alarm, bool isNew)
{
    if (isNew)
        return RunNewDialog(alarm);
    const int index = m_store.indexOf(alarm);
    if (index < 0)
        return alarm;
    return RunDialog(alarm.IsPeriodical(), static_cast<size_t>(index), alarm);
}

Alarm AlarmEditFlow::RunNewDialog(Alarm alarm)
{
    DateTime date = m_store.SelectedDate();
    if (m_editor && m_editor->EditAlarm(alarm, date, true))
        File(alarm, date, true);
    m_store.LoadTodayAlarms();
    return alarm;
}

Alarm AlarmEditFlow::RunDialog(bool fromPeriodicals, size_t index, Alarm alarm)
{
    // The record leaves its array for the dialog; Cancel puts the original back in its place.
    Alarm taken = m_store.takeAlarm(fromPeriodicals, index);

    // A periodical alarm carries its own date; a date alarm belongs to the day whose file is
    // loaded, which is the selected one.
    DateTime date = alarm.IsPeriodical() ? alarm.date : m_store.SelectedDate();
    if (m_editor && m_editor->EditAlarm(alarm, date, false)) {
        // File() saves the array of the new kind, so the array the record left is saved here;
        // otherwise its file would still hold the old record. This comes before File(), which may
        // select another date and reload the date alarms from disk.
        if (alarm.IsPeriodical() != fromPeriodicals) {
            if (fromPeriodicals)
                m_store.SavePeriodicals();
            else
                m_store.SaveDateAlarms();
        }
        File(alarm, date, false);
    } else {
        // Taking the record out changed memory only, so putting it back is enough and no file is
        // written.
        m_store.putBack(fromPeriodicals, index, std::move(taken));
    }
    m_store.LoadTodayAlarms();
    return alarm;
}

void AlarmEditFlow::File(const Alarm& alarm, const DateTime& date, bool isNew)
{
    if (alarm.IsPeriodical()) {
        if (isNew && date != m_store.SelectedDate())
            m_store.SelectDate(date);
        m_store.AddPeriodical(alarm, date);
        m_store.SavePeriodicals();
    } else {
        if (date != m_store.SelectedDate()) {
            m_store.SaveDateAlarms(); // the old date no longer holds it
            // Loads the new day's alarms into the array AddDateAlarm() appends to, so the record
            // joins them. AddDateAlarm() also judges from the selected date whether the time has
            // passed.
            m_store.SelectDate(date);
        }
        m_store.AddDateAlarm(alarm);
        m_store.SaveDateAlarms();
    }
    if (IsWeekly(alarm)) {
        DateTime day = m_store.SelectedDate();
        // Moves to the first day on or after the selected one that the alarm rings on: from a
        // Wednesday, a Monday alarm takes five steps. The bound ends the loop when no weekday is
        // set.
        for (int i = 0; i < 14 && !HasWeekday(alarm, day); ++i)
            day += TimeSpan(1, 0, 0, 0);
        m_store.SelectDate(day);
    }
    if (m_filed)
        m_filed();
}
