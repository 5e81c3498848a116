// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm files kept from faults the fuzzer found, through the real store and heartbeat: read,
// searched, listed, rung and saved without fault (the sanitizer build checks the arithmetic).
#include "firing_fakes.h"
#include "store_test_env.h"

#include "core/firing/heartbeat_store.h"
#include "core/model/alarm_archive.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {
namespace fs = std::filesystem;

// Feeds each kept file to the real store as today's alarms and as the periodical alarms at once,
// then lets the heartbeat tick over the result. Several calls drop their return value, because
// getting through them without a fault is the check. The second test hands extreme hours and
// minutes straight to the time type.
const fs::path kKept = fs::path(CW_FIXTURES_DIR) / ".." / ".." / "fuzz" / "regressions" / "alarm_file";

TEST(FuzzRegressions, KeptAlarmFilesGoThroughTheStoreAndTheHeartbeat)
{
    ASSERT_TRUE(fs::is_directory(kKept));
    for (const auto& entry : fs::directory_iterator(kKept)) {
        StoreTestEnv env(DateTime(2024, 3, 13, 12, 0, 0));
        JumpingClock clock;
        clock.SetDate(2024, 3, 13, 12, 0, 0);
        const std::vector<uint8_t> bytes = ReadBytes(entry.path().string());
        // The name carries the clock's date, which is how the store comes to read these bytes as
        // today's alarms.
        WriteBytes(env.Path("BA_2024_03_13.alm"), bytes);
        WriteBytes(env.Path(AlarmFiles::kPeriodicalFileName), bytes);

        AlarmStore store(*env.options, clock);
        store.Init(nullptr);
        // The store must hold as many alarms as the plain reader gets from the same bytes, even if
        // that is none.
        EXPECT_EQ(store.TodayAlarms().size(), ReadAlarmFile(bytes, Alarm()).size()) << entry.path();
        store.FindDateAlarmNear(12, 0);
        store.FindPeriodicalNear(12, 0);
        store.UpcomingText();
        store.Marks();
        EventLog log;
        AlarmEditFlow editFlow(store);
        HeartbeatStoreAdapter heartbeatStore(store, editFlow);
        RecordingHost host(log);
        BusyState busy;
        ScriptedWindows windows(log, clock, busy);
        RecordingActions actions(log);
        Heartbeat heartbeat(heartbeatStore, host, windows, actions.actions, *env.options, clock, busy);
        // Ticks fall at 12:00, 12:05 and 12:10.
        for (int i = 0; i < 3; ++i, clock.Advance(300))
            heartbeat.Tick();
        // A busy state left held would silence later ticks.
        EXPECT_FALSE(busy.Busy());
    }
}

TEST(FuzzRegressions, TimesFarOutsideTheDayStayComparable)
{
    const TimeOfDay cases[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {1970435119, 5}, {-1, -1}, {23, 59}};
    for (const TimeOfDay& t : cases) {
        // Hours times 60 would overflow an int for the first three cases, so the result has to be
        // bounded.
        EXPECT_LE(std::abs(t.MinutesOfDay()), 1'000'000) << t.hour;
        EXPECT_EQ(t.AtOrAfter(t), true);
    }
    EXPECT_EQ((TimeOfDay{23, 59}).MinutesOfDay(), 1439);
    // -1 * 60 - 1 = -61: small negative times pass through unbounded.
    EXPECT_EQ((TimeOfDay{-1, -1}).MinutesOfDay(), -61);
}

} // namespace
