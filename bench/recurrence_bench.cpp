// SPDX-License-Identifier: GPL-3.0-or-later
// Occurrence test of 10,000 periodical alarms of mixed kinds for one date (one heartbeat's scan).
#include "core/model/alarm.h"
#include "core/model/clock.h"
#include "core/model/recurrence.h"
#include "core/settings/alarm_presetting.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Builds a repeatable mix of periodical alarms and times how long it takes to ask each whether it
// occurs on one fixed date. Both benchmarks use the same mix: one passes the full date and time,
// the other a CalendarDay made once per pass. Comparing them shows what preparing the day
// beforehand saves or costs.
std::vector<Alarm> MixedAlarms(int count)
{
    std::vector<Alarm> alarms;
    alarms.reserve(count);
    const DateTime start(2007, 1, 1, 0, 0, 1);
    const DateTime now = SystemClock().Now();
    for (int i = 0; i < count; ++i) {
        Alarm alarm = newAlarm(AlarmPresetting{}, now, TimeOfDay(i % 24, i % 60));
        alarm.start = start + TimeSpan(static_cast<double>(i % 400));
        alarm.end = alarm.start + TimeSpan(1825.0);
        // Three end types against four kinds repeat every 12 alarms, so each kind meets each end
        // type. The interval follows the kind, as both use i % 4: daily gets 1, weekly 2, monthly
        // 3 and yearly 4.
        alarm.endType = i % 3;
        alarm.interval = 1 + i % 4;
        alarm.date = alarm.start;
        switch (i % 4) {
        case 0:
            alarm.periodFlags = PeriodFlag::Daily;
            break;
        case 1:
            // One day bit moves with i and the bit three above Sunday is set for all. At i = 17
            // the two coincide (17 % 7 = 3), leaving a single day.
            alarm.periodFlags =
                PeriodFlag::Weekly | (PeriodFlag::Sunday << (i % 7)) | (PeriodFlag::Sunday << 3);
            break;
        case 2:
            alarm.periodFlags = PeriodFlag::Monthly | (i % 8 == 2 ? PeriodFlag::FromMonthEnd : 0);
            // Runs from 1 to 31, so short months are covered too: i = 30 gives 31.
            alarm.monthDay = 1 + i % 31;
            break;
        default:
            alarm.periodFlags = PeriodFlag::Yearly;
            break;
        }
        alarms.push_back(alarm);
    }
    return alarms;
}

// Fixed, so that the number of occurring alarms doesn't change with the day of the run.
const DateTime kToday(2008, 6, 18, 14, 5, 30);

void OccursOnDate(benchmark::State& state)
{
    const std::vector<Alarm> alarms = MixedAlarms(10000);
    for (auto _ : state) {
        int occurring = 0;
        for (const Alarm& alarm : alarms)
            occurring += alarm.OccursOn(kToday);
        benchmark::DoNotOptimize(occurring);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(alarms.size()));
}
BENCHMARK(OccursOnDate)->Unit(benchmark::kMicrosecond);

void OccursOnCalendarDay(benchmark::State& state)
{
    const std::vector<Alarm> alarms = MixedAlarms(10000);
    for (auto _ : state) {
        // Made inside the timed loop, so its cost counts once per 10,000 tests.
        const CalendarDay today(kToday);
        int occurring = 0;
        for (const Alarm& alarm : alarms)
            occurring += alarm.OccursOn(today);
        benchmark::DoNotOptimize(occurring);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(alarms.size()));
}
BENCHMARK(OccursOnCalendarDay)->Unit(benchmark::kMicrosecond);

} // namespace
