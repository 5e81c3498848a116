// SPDX-License-Identifier: GPL-3.0-or-later
// heartbeat_store.h - the program's alarm store as the heartbeat uses it.
#pragma once

#include "core/firing/heartbeat.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_store.h"

// Forwards the heartbeat's calls to the alarm store, except Edit, which goes to the edit flow, and
// the overdue window, which is a constant of the store class. It keeps no alarms or results of its
// own, so the references it returns come straight from the store.
class HeartbeatStoreAdapter : public HeartbeatStore
{
public:
    // Both must outlive this object.
    HeartbeatStoreAdapter(AlarmStore& store, AlarmEditFlow& editFlow) : m_store(store), m_editFlow(editFlow)
    {}

    const std::vector<Alarm>& TodayAlarms() const override { return m_store.TodayAlarms(); }
    const std::vector<Alarm>& Periodicals() const override { return m_store.Periodicals(); }
    Alarm& TodayAlarmAt(std::size_t index) override { return m_store.TodayAlarmAt(index); }
    Alarm& PeriodicalAt(std::size_t index) override { return m_store.PeriodicalAt(index); }
    // Replaces the base class's calculation, whose buffer stays unused here. FindDue reads the
    // flags by alarm index, so they must follow the order of Periodicals().
    const std::vector<bool>& PeriodicalsOccurringOn(const CalendarDay& day) const override
    {
        return m_store.PeriodicalsOccurringOn(day);
    }
    void NewDay() override { m_store.NewDay(); }
    void SelectDate(const DateTime& date) override { m_store.SelectDate(date); }
    void LoadTodayAlarms() override { m_store.LoadTodayAlarms(); }
    void LoadDateAlarms() override { m_store.LoadDateAlarms(); }
    void SaveTodayAlarms() override { m_store.SaveTodayAlarms(); }
    void SavePeriodicals() override { m_store.SavePeriodicals(); }
    void Edit(const Alarm& alarm) override { m_editFlow.Edit(alarm, false); }
    std::string UpcomingText(std::size_t maxChars) const override { return m_store.UpcomingText(maxChars); }
    // Replaces the base default of 10 with the store's constant, which both Scan and HeldBack then
    // use.
    int OverdueWindow() const override { return AlarmStore::kOverdueWindow; }
    std::optional<std::uint64_t> AlarmsRevision() const override { return m_store.AlarmsRevision(); }

private:
    AlarmStore& m_store;
    AlarmEditFlow& m_editFlow;
};
