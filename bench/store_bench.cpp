// SPDX-License-Identifier: GPL-3.0-or-later
// Alarm files at scale: listing and marking 10,000 day files, reading them all, and a large save.
#include "core/model/alarm_file_index.h"
#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// A data folder of 10,000 day files of three alarms each, made once for all benchmarks.
class DataFolderOf10000Days
{
public:
    // The members are already initialised when this body runs, so m_options and m_files can be
    // used here; only the folder path is still to be set.
    DataFolderOf10000Days()
    {
        std::random_device rd;
        m_folder = fs::temp_directory_path() / ("cw_bench_" + std::to_string(rd()));
        fs::create_directories(m_folder);
        // The index is given only these settings and a clock, so this path is what leads it to the
        // temporary folder.
        m_options.dataFolder = m_folder.string() + "/";
        const std::vector<Alarm> three = {MakeAlarm(7, 30, "Wake up"),
                                          MakeAlarm(12, 0, "Lunch with the team"),
                                          MakeAlarm(18, 45, "Train home")};
        // The files cover 1 January 2000 to 18 May 2027 without a gap, so the March 2007 date
        // asked for below has a file on every day around it.
        DateTime day(2000, 1, 1, 0, 0, 0);
        // Written on earlier days, as a data folder is.
        const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (int i = 0; i < kFiles; ++i, day += TimeSpan(1, 0, 0, 0)) {
            const std::string path = m_folder.string() + "/" + AlarmFiles::FileName(day);
            m_files.SaveFile(three, path);
            // Has to follow the save, which would set the time to now again.
            fs::last_write_time(path, yesterday);
        }
        // One more file whose name holds no date, so the folder has 10,001 files while the counter
        // reports the 10,000 day files.
        m_files.SaveFile(three, m_folder.string() + "/Templates.alm");
    }
    ~DataFolderOf10000Days()
    {
        // With an error code remove_all reports a failed deletion instead of throwing, which would
        // end the program from a destructor.
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    const fs::path& Folder() const { return m_folder; }

    static constexpr int kFiles = 10000;

    Alarm MakeAlarm(int h, int m, const char* text) const
    {
        Alarm alarm = newAlarm(readAlarmPresetting(m_options), m_clock.Now(), TimeOfDay(h, m));
        alarm.text = text;
        return alarm;
    }

    const Clock& TimeSource() const { return m_clock; }
    const Settings& Options() const { return m_options; }
    const AlarmFiles& Files() const { return m_files; }

private:
    SystemClock m_clock;
    NoFolderLocator m_locator;
    MemoryProfileStore m_profile;
    // Members are initialised in the order declared: the settings need the clock, locator and
    // profile above, and m_files below needs the settings.
    Settings m_options{m_profile, m_locator, m_clock, Settings::SkinsLookup::Skip};
    AlarmFiles m_files{m_options};
    fs::path m_folder;
};

// The folder is built on the first call and removed at program exit. Callers make that first call
// before their timed loop, so the writing isn't measured.
DataFolderOf10000Days& Folder()
{
    static DataFolderOf10000Days folder;
    return folder;
}

void BM_ScanFilesAndDayMask(benchmark::State& state)
{
    const Clock& clock = Folder().TimeSource();
    const DateTime march(2007, 3, 9, 0, 0, 0);
    for (auto _ : state) {
        // A new index in each pass, so building it and scanning the folder are both part of the
        // time.
        AlarmFileIndex collection(Folder().Options(), clock);
        collection.ScanFiles();
        benchmark::DoNotOptimize(collection.DayMask(march));
    }
    state.counters["files"] = DataFolderOf10000Days::kFiles;
}
BENCHMARK(BM_ScanFilesAndDayMask)->Unit(benchmark::kMillisecond);

void BM_DayMaskOnly(benchmark::State& state)
{
    AlarmFileIndex collection(Folder().Options(), Folder().TimeSource());
    // Scanned once before the loop, leaving the mask alone to be timed; set against the benchmark
    // above, it shows the share of the scan.
    collection.ScanFiles();
    const DateTime march(2007, 3, 9, 0, 0, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(collection.DayMask(march));
}
BENCHMARK(BM_DayMaskOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadAll(benchmark::State& state)
{
    AlarmFileIndex collection(Folder().Options(), Folder().TimeSource());
    collection.ScanFiles();
    for (auto _ : state) {
        // The same index loads again and again, so whatever it keeps from one load is there for
        // the next.
        collection.LoadAll();
        benchmark::DoNotOptimize(collection.Dates().data());
    }
    state.counters["alarms"] = static_cast<double>(collection.AllAlarms().size());
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

// The first reading of the folder: nothing read before is kept.
void BM_LoadAllFirst(benchmark::State& state)
{
    // Building and scanning are timed here as well, so the difference from BM_LoadAll isn't the
    // loading alone.
    for (auto _ : state) {
        AlarmFileIndex collection(Folder().Options(), Folder().TimeSource());
        collection.ScanFiles();
        collection.LoadAll();
        benchmark::DoNotOptimize(collection.Dates().data());
    }
}
BENCHMARK(BM_LoadAllFirst)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoad1000Alarms(benchmark::State& state)
{
    // The day before the first day file, so no file of the shared folder is replaced. It stays
    // there until the folder is removed, and a later scan would meet it.
    const std::string path = Folder().Folder().string() + "/BA_1999_12_31.alm";
    std::vector<Alarm> alarms;
    // One alarm a minute from 00:00: i = 999 gives 16:39.
    for (int i = 0; i < 1000; ++i)
        alarms.push_back(Folder().MakeAlarm(i / 60 % 24, i % 60, "An alarm with an ordinary message"));
    std::vector<Alarm> read;
    for (auto _ : state) {
        Folder().Files().SaveFile(alarms, path);
        Folder().Files().LoadFile(read, path, Folder().TimeSource().Now());
        benchmark::DoNotOptimize(read.data());
    }
    // Read after the loop, when the file is sure to have been saved, and outside the timing.
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(BM_SaveAndLoad1000Alarms)->Unit(benchmark::kMillisecond);

} // namespace
