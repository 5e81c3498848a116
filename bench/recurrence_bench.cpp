// Occurrence test of 10,000 periodical alarms of mixed kinds for one date (one heartbeat's scan).
#include "model/msg.h"
#include "model/recurrence.h"
#include "settings/alarm_presetting.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<CMsg> MixedAlarms(int count)
{
    std::vector<CMsg> alarms;
    alarms.reserve(count);
    const COleDateTime start(2007, 1, 1, 0, 0, 1);
    for (int i = 0; i < count; ++i) {
        CMsg msg =
            newAlarm(currentAlarmPresetting(), COleDateTime::GetCurrentTime(), CHourMinute(i % 24, i % 60));
        msg.dtStart = start + COleDateTimeSpan(static_cast<double>(i % 400));
        msg.dtEnd = msg.dtStart + COleDateTimeSpan(1825.0);
        msg.nEndType = i % 3;
        msg.nInterval = 1 + i % 4;
        msg.dtDate = msg.dtStart;
        switch (i % 4) {
        case 0:
            msg.nPeriodFlags = PeriodFlag::Daily;
            break;
        case 1:
            msg.nPeriodFlags =
                PeriodFlag::Weekly | (PeriodFlag::Sunday << (i % 7)) | (PeriodFlag::Sunday << 3);
            break;
        case 2:
            msg.nPeriodFlags = PeriodFlag::Monthly | (i % 8 == 2 ? PeriodFlag::FromMonthEnd : 0);
            msg.nMonthDay = 1 + i % 31;
            break;
        default:
            msg.nPeriodFlags = PeriodFlag::Yearly;
            break;
        }
        alarms.push_back(msg);
    }
    return alarms;
}

const COleDateTime kToday(2008, 6, 18, 14, 5, 30);

void OccursOnDate(benchmark::State& state)
{
    const std::vector<CMsg> alarms = MixedAlarms(10000);
    for (auto _ : state) {
        int occurring = 0;
        for (const CMsg& msg : alarms)
            occurring += msg.OccursOn(kToday);
        benchmark::DoNotOptimize(occurring);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(alarms.size()));
}
BENCHMARK(OccursOnDate)->Unit(benchmark::kMicrosecond);

void OccursOnCalendarDay(benchmark::State& state)
{
    const std::vector<CMsg> alarms = MixedAlarms(10000);
    for (auto _ : state) {
        const CCalendarDay today(kToday);
        int occurring = 0;
        for (const CMsg& msg : alarms)
            occurring += msg.OccursOn(today);
        benchmark::DoNotOptimize(occurring);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(alarms.size()));
}
BENCHMARK(OccursOnCalendarDay)->Unit(benchmark::kMicrosecond);

} // namespace
