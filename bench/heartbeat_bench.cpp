// SPDX-License-Identifier: GPL-3.0-or-later
// heartbeat_bench.cpp - one heartbeat tick over 10,000 periodical alarms and 1,000 of today's.
#include "core/firing/alarm_actions.h"
#include "core/firing/busy_flag.h"
#include "core/firing/firing_windows.h"
#include "core/firing/heartbeat.h"
#include "core/firing/heartbeat_store.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"
#include "core/model/clock.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "support/silent_actions.h" // nothing rings aloud while the benchmark runs

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {
class QuietHost : public HeartbeatHost
{
public:
    void RefreshDisplay() override {}
    void RedrawClockFace() override {}
    void ReleaseMouseCapture() override {}
    void ShowDueList(const std::string& text) override { benchmark::DoNotOptimize(text.size()); }
    std::size_t DueListChars() const override { return 127; } // as the tray tooltip
    void RepaintNow() override {}
};

class NoWindows : public FiringWindows
{
public:
    MessageChoice ShowAlarmMessage(Alarm&) override { return MessageChoice::Stop; }
    CountdownEnd ShutDownCountdown(int) override { return CountdownEnd::Cancelled; }
};

// 10,000 periodical alarms of every kind and 1,000 of today's in a temporary data folder.
class BusyDay
{
public:
    static constexpr int kPeriodicals = 10000;
    static constexpr int kToday = 1000;

    explicit BusyDay(bool allDone)
    {
        std::random_device rd;
        m_folder = fs::temp_directory_path() / ("cw_heartbeat_bench_" + std::to_string(rd()));
        fs::create_directories(m_folder);
        m_options.dataFolder = m_folder.string() + "/";

        const uint32_t kinds[] = {PeriodFlag::Daily, PeriodFlag::Weekly | 0x07F0, PeriodFlag::Monthly,
                                  PeriodFlag::Yearly};
        std::vector<Alarm> periodicals;
        for (int i = 0; i < kPeriodicals; ++i) {
            Alarm alarm = Later(i, "Water the plants and call the office", allDone);
            alarm.periodFlags = kinds[i % 4];
            alarm.date = m_clock.Now().AtTime(0, 0, 0);
            alarm.start = DateTime(2020, 1, 1, 0, 0, 1);
            periodicals.push_back(alarm);
        }
        std::vector<Alarm> today;
        for (int i = 0; i < kToday; ++i)
            today.push_back(Later(i, "Meeting", allDone));
        AlarmFiles(m_options).SaveFile(periodicals, m_options.dataFolder + AlarmFiles::kPeriodicalFileName);
        AlarmFiles(m_options).SaveFile(today, m_options.dataFolder + AlarmFiles::FileName(m_clock.Now()));
        m_profile.WriteString("Options", "StartingDate", FormatMonthDayYear(m_clock.Now()));
        m_store.Init(nullptr);
    }
    ~BusyDay()
    {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    // A tick that looks for due alarms, as the first of each minute and the one after a change do.
    void Tick()
    {
        m_heartbeat.ScanAtNextTick();
        m_heartbeat.Tick();
    }
    // A shown window's tick within the minute of the last scan: the hands move on.
    void TickWithinTheMinute() { m_heartbeat.Tick(); }
    // A tick at a minute before six in the morning, before any of the alarms.
    void TickAtMinute(int minute)
    {
        m_clock.Set(m_day + TimeSpan(0, minute / 60, minute % 60, 0));
        m_heartbeat.Tick();
    }

private:
    // An alarm later today, after 06:00, spread over the rest of the day.
    Alarm Later(int i, const char* text, bool done) const
    {
        const int minute = 6 * 60 + 1 + i % (18 * 60 - 2);
        Alarm alarm =
            newAlarm(readAlarmPresetting(m_options), m_clock.Now(), TimeOfDay(minute / 60, minute % 60));
        alarm.text = text;
        alarm.snoozeMinutes = 0;
        if (done)
            alarm.flags |= AlarmFlag::Done;
        return alarm;
    }

    fs::path m_folder;
    MemoryProfileStore m_profile;
    const DateTime m_day{2024, 3, 13, 0, 0, 0};
    FixedClock m_clock{DateTime(2024, 3, 13, 6, 0, 0)};
    NoFolderLocator m_locator;
    Settings m_options{m_profile, m_locator, m_clock, Settings::SkinsLookup::Skip};
    AlarmStore m_store{m_options, m_clock};
    AlarmEditFlow m_editFlow{m_store};
    HeartbeatStoreAdapter m_heartbeatStore{m_store, m_editFlow};
    QuietHost m_host;
    NoWindows m_windows;
    SilentActions m_actions;
    BusyState m_busy;
    Heartbeat m_heartbeat{m_heartbeatStore, m_host, m_windows, m_actions.actions, m_options, m_clock, m_busy};
};

// Nothing is due: every alarm is still ahead today, so the due list holds all of them.
void BM_TickAllAhead(benchmark::State& state)
{
    BusyDay day(false);
    for (auto _ : state)
        day.Tick();
}
BENCHMARK(BM_TickAllAhead)->Unit(benchmark::kMicrosecond);

// The shown window's other ticks: within the minute of the last scan, with the alarms unchanged.
void BM_TickWithinTheMinute(benchmark::State& state)
{
    BusyDay day(false);
    day.Tick();
    for (auto _ : state)
        day.TickWithinTheMinute();
}
BENCHMARK(BM_TickWithinTheMinute)->Unit(benchmark::kMicrosecond);

// The hidden program's tick, once a minute: every tick falls in another minute, so nothing worked
// out for the minute before (the due list) holds.
void BM_TickEachMinute(benchmark::State& state)
{
    BusyDay day(false);
    int minute = 0;
    for (auto _ : state) {
        day.TickAtMinute(minute);
        minute = (minute + 1) % (6 * 60);
    }
}
BENCHMARK(BM_TickEachMinute)->Unit(benchmark::kMicrosecond);

// Every alarm has rung already today: the scans skip them and the due list is empty.
void BM_TickAllDone(benchmark::State& state)
{
    BusyDay day(true);
    for (auto _ : state)
        day.Tick();
}
BENCHMARK(BM_TickAllDone)->Unit(benchmark::kMicrosecond);
} // namespace
