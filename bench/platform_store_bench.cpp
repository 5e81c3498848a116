// SPDX-License-Identifier: GPL-3.0-or-later
// The real store: all alarms of 2,000 day files listed with the settings in a QSettings file, as
// the program does it (each file read makes a new record with the user's presetting).
#include "core/model/alarm_file_index.h"
#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "platform/directory_listing.h"
#include "platform/settings_profile_store.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <random>

namespace fs = std::filesystem;

namespace {

// Times two jobs over a temporary folder of alarm day files: gathering every alarm into one list,
// and finding the files alone. The fixture writes the files and a settings file once, then lends
// out its settings and clock. Each timed pass builds a fresh index from those two, so nothing an
// earlier index held is reused; ScanFiles comes first, then LoadAll and AllAlarms where the alarms
// are wanted.
class DataFolderOf2000Days
{
public:
    DataFolderOf2000Days()
    {
        std::random_device rd;
        // The random suffix keeps fixtures apart: up to three can exist in one run.
        m_root = fs::temp_directory_path() / ("cw_bench_real_" + std::to_string(rd()));
        fs::create_directories(m_root / "alarms");
        m_settings.emplace(QString::fromStdString((m_root / "settings.conf").string()));
        m_settings->WriteInt("MsgPresetting", "nFlags", 0x246);
        m_settings->WriteString("MsgPresetting", "sText", "Tea, then the post");
        m_settings->WriteString("MsgPresetting", "sSoundFile", "/usr/share/sounds/bell.wav");
        m_settings->WriteInt("Options", "nDialMode", 1);
        m_options.emplace(*m_settings, m_locator, m_clock, Settings::SkinsLookup::Skip);
        // The slash is needed because file names are appended by plain concatenation.
        m_options->dataFolder = (m_root / "alarms").string() + "/";
        const AlarmFiles files(*m_options);
        std::vector<Alarm> three = {Alarm(7, 30), Alarm(12, 0), Alarm(18, 45)};
        DateTime day(2020, 1, 1, 0, 0, 0);
        // One file a day from 2020-01-01 to 2025-06-22, 6,000 alarms in all.
        for (int i = 0; i < kFiles; ++i, day += TimeSpan(1, 0, 0, 0))
            files.SaveFile(three, m_options->dataFolder + AlarmFiles::FileName(day));
    }
    ~DataFolderOf2000Days()
    {
        // With an error code a failed removal doesn't throw, which in a destructor would end the
        // program.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    static constexpr int kFiles = 2000;
    const Clock& TimeSource() const { return m_clock; }
    const Settings& Options() const { return *m_options; }

private:
    fs::path m_root;
    NoFolderLocator m_locator;
    // Optional because its path lies in a folder that exists only once the constructor body runs.
    std::optional<SettingsProfileStore> m_settings;
    SystemClock m_clock;
    // Declared last, so destroyed before the store, locator and clock it was built with.
    std::optional<Settings> m_options;
};

void BM_ListAllAlarmsOf2000DayFiles(benchmark::State& state)
{
    // The library may call this function several times while settling the iteration count; static
    // writes the files only once.
    static DataFolderOf2000Days folder;
    for (auto _ : state) {
        AlarmFileIndex collection(folder.Options(), folder.TimeSource());
        collection.ScanFiles();
        collection.LoadAll();
        const std::vector<DatedAlarm> all = collection.AllAlarms();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["files"] = DataFolderOf2000Days::kFiles;
}
BENCHMARK(BM_ListAllAlarmsOf2000DayFiles)->Unit(benchmark::kMillisecond);

// Listing the data folder's day files, through the system's directory stream as the program does,
// and through the standard library.
template <bool kSystem> void BM_ScanFilesOf2000Days(benchmark::State& state)
{
    // Each instantiation has its own static, hence its own folder.
    static DataFolderOf2000Days folder;
    // Outlives every index made in the loop that is handed a reference to it.
    const DirectoryListing system;
    for (auto _ : state) {
        AlarmFileIndex collection(folder.Options(), folder.TimeSource(),
                                  kSystem ? static_cast<const FolderListing&>(system)
                                          : FolderListing::Standard());
        collection.ScanFiles();
        benchmark::DoNotOptimize(collection.FilePaths().data());
    }
    state.counters["files"] = DataFolderOf2000Days::kFiles;
}
BENCHMARK(BM_ScanFilesOf2000Days<true>)->Name("ScanFilesOf2000Days/System")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanFilesOf2000Days<false>)->Name("ScanFilesOf2000Days/Standard")->Unit(benchmark::kMicrosecond);

} // namespace
