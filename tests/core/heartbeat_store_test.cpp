// SPDX-License-Identifier: GPL-3.0-or-later
// heartbeat_store_test.cpp - the heartbeat on the real alarm store and its files in a temporary folder.
#include "core/firing_fakes.h"
#include "core/store_test_env.h"

#include "core/firing/heartbeat_store.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Drives the real heartbeat over the real alarm store and its files, with the clock, message
// window, display and media player replaced by fakes. A test puts alarms in through the store or
// straight into a file, moves time with RunTo, and then checks the event log, the due list or the
// files read back. Time starts ten minutes before midnight on 13 March 2024, so a run soon crosses
// into the next day.
class HeartbeatOnStoreTest : public ::testing::Test
{
protected:
    HeartbeatOnStoreTest()
    {
        // Set before Init, so that Init does not see JumpingClock's own default date, 31 March.
        clock.SetDate(2024, 3, 13, 23, 50, 0);
        store.Init(nullptr);
    }

    Alarm MakeAlarm(int h, int m, uint32_t periodFlags)
    {
        Alarm alarm(h, m);
        alarm.flags = AlarmFlag::ShowMessage;
        alarm.periodFlags = periodFlags;
        // Weeks before the simulated days, so a periodical alarm is already in force on them.
        alarm.start = DateTime(2024, 1, 1, 0, 0, 1);
        return alarm;
    }
    std::vector<Alarm> FileOf(const std::string& name) const
    {
        // Read afresh from disk, so the checks see what was saved and not what the store holds in
        // memory.
        std::vector<Alarm> alarms;
        env.files->LoadFile(alarms, env.Path(name), clock.Now());
        return alarms;
    }
    void RunTo(int y, int mo, int d, int h, int m, int s)
    {
        const DateTime end(y, mo, d, h, m, s);
        // The clock moves before the tick: the starting second gets no tick and the end second
        // does. A message held open inside Tick can carry the clock past the end, and the loop
        // then simply stops.
        while (clock.Now() < end) {
            clock.Advance(1);
            heartbeat.Tick();
        }
    }

    // Members are built in this order and destroyed in reverse. Later ones take references to
    // earlier ones, so heartbeat stays last.
    StoreTestEnv env;
    JumpingClock clock;
    EventLog log;
    RecordingActions actions{log};
    BusyState busy;
    ScriptedWindows windows{log, clock, busy};
    RecordingHost host{log};
    AlarmStore store{*env.options, clock};
    AlarmEditFlow editFlow{store};
    HeartbeatStoreAdapter heartbeatStore{store, editFlow};
    Heartbeat heartbeat{heartbeatStore, host, windows, actions.actions, *env.options, clock, busy};
};

TEST_F(HeartbeatOnStoreTest, MidnightClearsThePeriodicalDoneBitsOnceAndARestartKeepsThem)
{
    store.AddPeriodical(MakeAlarm(8, 0, PeriodFlag::Daily)); // already past today: done
    store.SavePeriodicals();
    ASSERT_TRUE(FileOf("Templates.alm").at(0).IsDone());
    RunTo(2024, 3, 13, 23, 59, 59);
    EXPECT_TRUE(FileOf("Templates.alm").at(0).IsDone());

    RunTo(2024, 3, 14, 0, 0, 1);
    EXPECT_FALSE(FileOf("Templates.alm").at(0).IsDone());
    EXPECT_EQ(env.profile.Raw("Options", "StartingDate"), "03/14/2024");
    EXPECT_EQ(store.SelectedDate().GetDay(), 14);

    RunTo(2024, 3, 14, 8, 0, 0);
    EXPECT_EQ(log, (EventLog{"message 08:00", "stop"}));
    EXPECT_TRUE(FileOf("Templates.alm").at(0).IsDone());

    // A second store on the same day stands for a restart: it must not clear the done bit again,
    // or the 08:00 alarm would count as not yet rung.
    AlarmStore restarted(*env.options, clock);
    restarted.Init(nullptr);
    EXPECT_TRUE(restarted.Periodicals().at(0).IsDone());
    EXPECT_TRUE(FileOf("Templates.alm").at(0).IsDone());
}

TEST_F(HeartbeatOnStoreTest, TodaysAlarmRingsWhileAnotherDateIsSelected)
{
    clock.SetDate(2024, 3, 14, 10, 0, 0);
    // The jump of the clock passes midnight without a tick, so the new-day work is called by hand.
    store.NewDay();
    const DateTime otherDay(2024, 3, 20, 0, 0, 0);
    const std::string todayFile = AlarmFiles::FileName(clock.Now());
    const std::string otherFile = AlarmFiles::FileName(otherDay);
    env.files->SaveFile({MakeAlarm(10, 5, 0), MakeAlarm(11, 0, 0)}, env.Path(todayFile));
    // Same time as today's alarm, so taking the selected date for today would change this file
    // too, which the byte comparison below would show.
    env.files->SaveFile({MakeAlarm(10, 5, 0)}, env.Path(otherFile));
    const auto otherBytes = ReadBytes(env.Path(otherFile));
    store.LoadTodayAlarms();
    store.SelectDate(otherDay);

    RunTo(2024, 3, 14, 10, 5, 0);
    EXPECT_EQ(log, (EventLog{"message 10:05", "stop"}));
    const std::vector<Alarm> today = FileOf(todayFile);
    ASSERT_EQ(today.size(), 2u);
    EXPECT_TRUE(today[0].IsDone());
    EXPECT_FALSE(today[1].IsDone());
    EXPECT_EQ(ReadBytes(env.Path(otherFile)), otherBytes);
    EXPECT_EQ(store.SelectedDate().GetDay(), 20);
    EXPECT_EQ(host.dueList, "11:00 No text");
}
// Alarms, snooze ends and the day fall on whole minutes: within the minute of the last scan a tick
// only moves the hands, until the alarms change, the window asks, the alarms were held back or
// the clock was set. Each of those scans at the next tick.
TEST_F(HeartbeatOnStoreTest, WithinTheMinuteOfItsLastScanATickOnlyMovesTheHands)
{
    RunTo(2024, 3, 13, 23, 50, 1); // the first tick scans
    EXPECT_EQ(host.dueLists, 1);
    RunTo(2024, 3, 13, 23, 50, 59);
    EXPECT_EQ(host.dueLists, 1);
    EXPECT_EQ(host.redraws, 59) << "the hands move every second";
    RunTo(2024, 3, 13, 23, 51, 0);
    EXPECT_EQ(host.dueLists, 2) << "a new minute";

    RunTo(2024, 3, 13, 23, 51, 10);
    store.AddPeriodical(MakeAlarm(23, 55, PeriodFlag::Daily));
    store.SavePeriodicals();
    RunTo(2024, 3, 13, 23, 51, 11);
    EXPECT_EQ(host.dueLists, 3) << "the alarms changed";
    EXPECT_EQ(host.dueList, "23:55 No text");

    struct Case
    {
        const char* what;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"the window asks", [&] { heartbeat.ScanAtNextTick(); }},
        {"the alarms were held back",
         [&] {
             // The tick under the busy scope must not scan. The scope ends with this lambda, so
             // the following tick catches up with one scan.
             BusyScope held(busy);
             clock.Advance(1);
             heartbeat.Tick();
         }},
        {"the clock was set back an hour", [&] { clock.Advance(-3600); }},
    };
    for (const Case& c : cases) {
        // Brings the first case to second 20; the later cases find the clock already beyond it and
        // this does nothing. All three stay clear of the next minute, which would cause a scan by
        // itself.
        RunTo(clock.Now().GetYear(), clock.Now().GetMonth(), clock.Now().GetDay(), clock.Now().GetHour(),
              clock.Now().GetMinute(), 20);
        const int scans = host.dueLists;
        c.before();
        clock.Advance(1);
        heartbeat.Tick();
        EXPECT_EQ(host.dueLists, scans + 1) << c.what;
        clock.Advance(1);
        heartbeat.Tick();
        EXPECT_EQ(host.dueLists, scans + 1) << c.what << ": and then only the hands again";
    }
}

// Which periodical alarms occur today is worked out once, and again after every change: an
// alarm added or changed between two ticks rings at its minute, and the day after has its own.
TEST_F(HeartbeatOnStoreTest, PeriodicalAlarmsChangedBetweenTicksRingAtTheirMinute)
{
    // Weekday bits run upwards from Sunday: 13 March is the Wednesday and 14 March the Thursday.
    constexpr uint32_t kWednesday = PeriodFlag::Sunday << 3, kThursday = PeriodFlag::Sunday << 4;
    store.AddPeriodical(MakeAlarm(23, 53, PeriodFlag::Weekly | kThursday));
    store.SavePeriodicals();
    RunTo(2024, 3, 13, 23, 51, 0);

    store.AddPeriodical(MakeAlarm(23, 52, PeriodFlag::Weekly | kWednesday));
    store.SavePeriodicals();
    // Index 0 is the 23:53 alarm, added first and for Thursdays only; with the Wednesday bit it
    // occurs today as well.
    Alarm changed = store.takeAlarm(true, 0);
    changed.periodFlags |= kWednesday;
    store.putBack(true, 0, changed);
    store.SavePeriodicals();
    EXPECT_EQ(host.dueList, "Chime Warden"); // until the next tick
    RunTo(2024, 3, 13, 23, 51, 1);
    EXPECT_EQ(host.dueList, "23:52 No text\r\n23:53 No text");
    RunTo(2024, 3, 13, 23, 59, 0);
    EXPECT_EQ(log, (EventLog{"message 23:52", "stop", "message 23:53", "stop"}));

    RunTo(2024, 3, 14, 0, 0, 1);
    EXPECT_EQ(host.dueList, "23:53 No text");
    RunTo(2024, 3, 14, 23, 59, 0);
    EXPECT_EQ(log, (EventLog{"message 23:52", "stop", "message 23:53", "stop", "message 23:53", "stop"}));
}

TEST_F(HeartbeatOnStoreTest, AMessageStoppedAfterMidnightMarksItsOwnDayAndKeepsTheNextDaysAlarms)
{
    const std::string lateFile = AlarmFiles::FileName(clock.Now());
    const std::string nextFile = AlarmFiles::FileName(DateTime(2024, 3, 14, 0, 0, 0));
    env.files->SaveFile({MakeAlarm(23, 55, 0)}, env.Path(lateFile));
    env.files->SaveFile({MakeAlarm(8, 0, 0)}, env.Path(nextFile));
    store.LoadTodayAlarms();
    windows.reply.secondsOpen = 20 * 60; // stopped at 00:15
    // With the heartbeat set, the window ticks it 1200 times while open, so midnight passes inside
    // ShowAlarmMessage.
    windows.heartbeat = &heartbeat;

    RunTo(2024, 3, 13, 23, 55, 0);
    EXPECT_EQ(log, (EventLog{"message 23:55", "stop"}));
    ASSERT_EQ(FileOf(lateFile).size(), 1u);
    // Both days hold one alarm at index 0, so marking by position after the day changed would hit
    // the 08:00 alarm instead.
    EXPECT_TRUE(FileOf(lateFile)[0].IsDone());
    const std::vector<Alarm> next = FileOf(nextFile);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].time, TimeOfDay(8, 0));
    EXPECT_FALSE(next[0].IsDone());

    RunTo(2024, 3, 14, 8, 0, 0);
    EXPECT_EQ(log, (EventLog{"message 23:55", "stop", "message 08:00", "stop"}));
    EXPECT_TRUE(FileOf(nextFile).at(0).IsDone());
}
} // namespace
