// Occurrence test of 10,000 periodical alarms of mixed kinds for one date (one heartbeat's scan).
#include "core/model/alarm.h"
#include "core/model/clock.h"
#include "core/model/recurrence.h"
#include "core/settings/alarm_presetting.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<Alarm> MixedAlarms(int count)
{
    std::vector<Alarm> alarms;
    alarms.reserve(count);
    const DateTime start(2007, 1, 1, 0, 0, 1);
    const DateTime now = SystemClock().Now();
    for (int i = 0; i < count; ++i) {
        Alarm msg = newAlarm(AlarmPresetting{}, now, TimeOfDay(i % 24, i % 60));
        msg.start = start + TimeSpan(static_cast<double>(i % 400));
        msg.end = msg.start + TimeSpan(1825.0);
        msg.endType = i % 3;
        msg.interval = 1 + i % 4;
        msg.date = msg.start;
        switch (i % 4) {
        case 0:
            msg.periodFlags = PeriodFlag::Daily;
            break;
        case 1:
            msg.periodFlags =
                PeriodFlag::Weekly | (PeriodFlag::Sunday << (i % 7)) | (PeriodFlag::Sunday << 3);
            break;
        case 2:
            msg.periodFlags = PeriodFlag::Monthly | (i % 8 == 2 ? PeriodFlag::FromMonthEnd : 0);
            msg.monthDay = 1 + i % 31;
            break;
        default:
            msg.periodFlags = PeriodFlag::Yearly;
            break;
        }
        alarms.push_back(msg);
    }
    return alarms;
}

const DateTime kToday(2008, 6, 18, 14, 5, 30);

void OccursOnDate(benchmark::State& state)
{
    const std::vector<Alarm> alarms = MixedAlarms(10000);
    for (auto _ : state) {
        int occurring = 0;
        for (const Alarm& msg : alarms)
            occurring += msg.OccursOn(kToday);
        benchmark::DoNotOptimize(occurring);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(alarms.size()));
}
BENCHMARK(OccursOnDate)->Unit(benchmark::kMicrosecond);

void OccursOnCalendarDay(benchmark::State& state)
{
    const std::vector<Alarm> alarms = MixedAlarms(10000);
    for (auto _ : state) {
        const CalendarDay today(kToday);
        int occurring = 0;
        for (const Alarm& msg : alarms)
            occurring += msg.OccursOn(today);
        benchmark::DoNotOptimize(occurring);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(alarms.size()));
}
BENCHMARK(OccursOnCalendarDay)->Unit(benchmark::kMicrosecond);

} // namespace
