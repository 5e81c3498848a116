// alarm_edit_flow.cpp - the alarm dialog on new and stored alarms, and filing the result.
#include "core/model/alarm_edit_flow.h"

#include "core/model/alarm_store.h"

#include <utility>

namespace {

// The kind that governs a record is the first of daily, weekly, monthly, yearly.
bool IsWeekly(const Alarm& msg)
{
    return (msg.periodFlags & PeriodFlag::Daily) == 0 && (msg.periodFlags & PeriodFlag::Weekly) != 0;
}

bool HasWeekday(const Alarm& msg, const DateTime& date)
{
    const int dow = date.GetDayOfWeek();
    return dow >= 1 && (msg.periodFlags & (PeriodFlag::Sunday << (dow - 1))) != 0;
}

} // namespace

AlarmEditFlow::AlarmEditFlow(AlarmStore& store, AlarmEditor* editor, Filed filed)
    : m_store(store), m_editor(editor), m_filed(std::move(filed))
{}

Alarm AlarmEditFlow::EditAt(int hour, int minute, bool isNew)
{
    if (!isNew) {
        if (const int i = m_store.FindDateAlarmNear(hour, minute); i >= 0)
            return RunDialog(false, static_cast<size_t>(i), m_store.DateAlarms()[static_cast<size_t>(i)]);
        if (const int j = m_store.FindPeriodicalNear(hour, minute); j >= 0)
            return RunDialog(true, static_cast<size_t>(j), m_store.Periodicals()[static_cast<size_t>(j)]);
    }
    return RunNewDialog(
        newAlarm(m_store.NewAlarmPresetting(), m_store.TimeSource().Now(), TimeOfDay(hour, minute)));
}

Alarm AlarmEditFlow::Edit(const Alarm& msg, bool isNew)
{
    if (isNew)
        return RunNewDialog(msg);
    const int index = m_store.indexOf(msg);
    if (index < 0)
        return msg;
    return RunDialog(msg.IsPeriodical(), static_cast<size_t>(index), msg);
}

Alarm AlarmEditFlow::RunNewDialog(Alarm msg)
{
    DateTime date = m_store.SelectedDate();
    if (m_editor && m_editor->EditAlarm(msg, date, true))
        File(msg, date, true);
    m_store.LoadTodayAlarms();
    return msg;
}

Alarm AlarmEditFlow::RunDialog(bool fromPeriodicals, size_t index, Alarm msg)
{
    // The record leaves its array for the dialog; Cancel puts the original back in its place.
    Alarm taken = m_store.takeAlarm(fromPeriodicals, index);

    DateTime date = msg.IsPeriodical() ? msg.date : m_store.SelectedDate();
    if (m_editor && m_editor->EditAlarm(msg, date, false)) {
        if (msg.IsPeriodical() != fromPeriodicals) {
            if (fromPeriodicals)
                m_store.SavePeriodicals();
            else
                m_store.SaveDateAlarms();
        }
        File(msg, date, false);
    } else {
        m_store.putBack(fromPeriodicals, index, std::move(taken));
    }
    m_store.LoadTodayAlarms();
    return msg;
}

void AlarmEditFlow::File(const Alarm& msg, const DateTime& date, bool isNew)
{
    if (msg.IsPeriodical()) {
        if (isNew && date != m_store.SelectedDate())
            m_store.SelectDate(date);
        m_store.AddPeriodical(msg, date);
        m_store.SavePeriodicals();
    } else {
        if (date != m_store.SelectedDate()) {
            m_store.SaveDateAlarms(); // the old date no longer holds it
            m_store.SelectDate(date);
        }
        m_store.AddDateAlarm(msg);
        m_store.SaveDateAlarms();
    }
    if (IsWeekly(msg)) {
        DateTime day = m_store.SelectedDate();
        for (int i = 0; i < 14 && !HasWeekday(msg, day); ++i)
            day += TimeSpan(1, 0, 0, 0);
        m_store.SelectDate(day);
    }
    if (m_filed)
        m_filed();
}
