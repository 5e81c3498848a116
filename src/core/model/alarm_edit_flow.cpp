// alarm_edit_flow.cpp - the alarm dialog on new and stored alarms, and filing the result.
#include "model/alarm_edit_flow.h"

#include "model/alarm_store.h"
#include "settings/alarm_presetting.h"

#include <utility>

namespace {

// The kind that governs a record is the first of daily, weekly, monthly, yearly.
bool IsWeekly(const CMsg& msg)
{
    return (msg.nPeriodFlags & PeriodFlag::Daily) == 0 && (msg.nPeriodFlags & PeriodFlag::Weekly) != 0;
}

bool HasWeekday(const CMsg& msg, const COleDateTime& date)
{
    const int dow = date.GetDayOfWeek();
    return dow >= 1 && (msg.nPeriodFlags & (PeriodFlag::Sunday << (dow - 1))) != 0;
}

} // namespace

AlarmEditFlow::AlarmEditFlow(AlarmStore& store, IAlarmEditor* editor, Filed filed)
    : m_store(store), m_editor(editor), m_filed(std::move(filed))
{}

CMsg AlarmEditFlow::EditAt(int hour, int minute, bool isNew)
{
    if (!isNew) {
        if (const int i = m_store.FindDateAlarmNear(hour, minute); i >= 0)
            return RunDialog(false, static_cast<size_t>(i), m_store.DateAlarms()[static_cast<size_t>(i)]);
        if (const int j = m_store.FindPeriodicalNear(hour, minute); j >= 0)
            return RunDialog(true, static_cast<size_t>(j), m_store.Periodicals()[static_cast<size_t>(j)]);
    }
    return RunNewDialog(
        newAlarm(currentAlarmPresetting(), COleDateTime::GetCurrentTime(), CHourMinute(hour, minute)));
}

CMsg AlarmEditFlow::Edit(const CMsg& msg, bool isNew)
{
    if (isNew)
        return RunNewDialog(msg);
    const int index = m_store.indexOf(msg);
    if (index < 0)
        return msg;
    return RunDialog(msg.IsPeriodical(), static_cast<size_t>(index), msg);
}

CMsg AlarmEditFlow::RunNewDialog(CMsg msg)
{
    COleDateTime date = m_store.SelectedDate();
    if (m_editor && m_editor->EditAlarm(msg, date, true))
        File(msg, date, true);
    m_store.LoadTodayAlarms();
    return msg;
}

CMsg AlarmEditFlow::RunDialog(bool fromPeriodicals, size_t index, CMsg msg)
{
    // The record leaves its array for the dialog; Cancel puts the original back in its place.
    CMsg taken = m_store.takeAlarm(fromPeriodicals, index);

    COleDateTime date = msg.IsPeriodical() ? msg.dtDate : m_store.SelectedDate();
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

void AlarmEditFlow::File(const CMsg& msg, const COleDateTime& date, bool isNew)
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
        COleDateTime day = m_store.SelectedDate();
        for (int i = 0; i < 14 && !HasWeekday(msg, day); ++i)
            day += COleDateTimeSpan(1, 0, 0, 0);
        m_store.SelectDate(day);
    }
    if (m_filed)
        m_filed();
}
