// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing "All Target Date Alarms" in the alarm list over a data folder of 10,000 day files.
#include "core/lists/alarm_list_rows.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_file_index.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"
#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "platform/desktop_opener.h"
#include "platform/settings_profile_store.h"
#include "ui/dialogs/alarm_list_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

namespace fs = std::filesystem;

namespace {
// 10,000 day files of three alarms each in a temporary data folder, made once.
class TenThousandDays
{
public:
    static constexpr int kFiles = 10000;

    TenThousandDays()
    {
        fs::create_directories(m_folder);
        m_options.dataFolder = m_folder.string() + "/";
        m_storedOptions.dataFolder = m_options.dataFolder;
        const AlarmFiles files(m_options);
        DateTime day(2000, 1, 1, 0, 0, 0);
        // Written on earlier days, as a data folder is.
        const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (int i = 0; i < kFiles; ++i, day += TimeSpan(1, 0, 0, 0)) {
            std::vector<Alarm> alarms;
            for (int h : {18, 7, 12}) {
                alarms.emplace_back(h, i % 60);
                alarms.back().text = "Lunch with the team";
                alarms.back().date = day;
            }
            const std::string path = m_options.dataFolder + AlarmFiles::FileName(day);
            files.SaveFile(alarms, path);
            fs::last_write_time(path, yesterday);
        }
    }
    ~TenThousandDays()
    {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    Settings& Options() { return m_options; }
    // The same data folder with the settings kept in the program's own store (an INI file).
    Settings& StoredOptions() { return m_storedOptions; }

private:
    // First: the settings store below keeps its file in it.
    fs::path m_folder =
        fs::temp_directory_path() / ("cw_list_bench_" + std::to_string(std::random_device{}()));
    MemoryProfileStore m_profile;
    SystemClock m_clock;
    NoFolderLocator m_locator;
    Settings m_options{m_profile, m_locator, m_clock, Settings::SkinsLookup::Skip};
    SettingsProfileStore m_storedProfile{QString::fromStdString((m_folder / "settings.conf").string())};
    Settings m_storedOptions{m_storedProfile, m_locator, m_clock, Settings::SkinsLookup::Skip};
};

// The list chosen again and again in the program's life (firstOpen: the first time, with nothing
// read before kept).
void ListAllTargetDateAlarms(benchmark::State& state, Settings& settings, bool firstOpen = false)
{
    const SystemClock clock;
    AlarmStore store{settings, clock};
    AlarmEditFlow editFlow{store};
    store.Init(nullptr);
    auto files = std::make_unique<AlarmFileIndex>(settings, clock);
    const QColor dialogColor(227, 235, 253);
    DesktopOpener desktop;
    size_t rows = 0;
    if (!firstOpen) {
        // Opened once before, as in a program that has shown the list: each timed opening is
        // one again, not an average with the first.
        AlarmListRows earlier;
        earlier.SetType(ListType::AllTargetDateAlarms);
        earlier.Fill(store, *files);
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (firstOpen)
            files = std::make_unique<AlarmFileIndex>(settings, clock);
        auto dialog =
            std::make_unique<AlarmListDialog>(settings, store, editFlow, *files, desktop, dialogColor);
        auto* type = dialog->findChild<QComboBox*>(QStringLiteral("listType"));
        state.ResumeTiming();
        emit type->activated(ListType::AllTargetDateAlarms);
        rows = static_cast<size_t>(
            dialog->findChild<QTreeView*>(QStringLiteral("alarmList"))->model()->rowCount());
        state.PauseTiming();
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto days = std::make_unique<TenThousandDays>(); // before the benchmarks, gone after
    benchmark::RegisterBenchmark("AllTargetDateAlarms", [&days](benchmark::State& state) {
        ListAllTargetDateAlarms(state, days->Options());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AllTargetDateAlarms/SettingsStore", [&days](benchmark::State& state) {
        ListAllTargetDateAlarms(state, days->StoredOptions());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AllTargetDateAlarms/SettingsStore/FirstOpen", [&days](
                                                                                    benchmark::State& state) {
        ListAllTargetDateAlarms(state, days->StoredOptions(), true);
    })->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
