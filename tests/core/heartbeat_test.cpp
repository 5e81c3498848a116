// SPDX-License-Identifier: GPL-3.0-or-later
// heartbeat_test.cpp - the tick driven through whole stretches of a day by a clock that can jump.
#include "core/firing_fakes.h"
#include "support/case_name.h"

#include "core/firing/clock_shift.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <gtest/gtest.h>

namespace {
using namespace AlarmFlag;
// Drives the heartbeat against an in-memory store and a clock the tests move, and checks what
// rings, in which order, and what ends up marked in memory and in the day files. The fakes write
// to one shared event log, so the order across player, speech, windows and store can be compared
// as a list of texts. Tests either run the clock second by second, as a timer would, or jump it
// and tick once, as after a sleep or a late start. The later tests cover time held back by
// dialogs, changes of the UTC offset and the list of missed alarms. Two small tests at the end use
// the missed-alarm log and the clock shift on their own.
constexpr uint32_t kRinging = PlaySound | ShowMessage;

// Test listings show a case by its name.
template <class Case>
requires requires(const Case& c)
{
    // Limits the overload to types with a name member; other parameters, such as the bool further
    // down, keep GoogleTest's own printing.
    c.name;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// case types.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Each test starts on Tuesday 14 May 2024 at 07:00 with no alarms. Alarms go in through SetToday
// and SetPeriodicals, which fill memory and file alike; a later change to one of the two does not
// reach the other by itself.
class HeartbeatTest : public ::testing::Test
{
protected:
    HeartbeatTest()
    {
        clock.SetDate(2024, 5, 14, 7, 0, 0);
        // The log is declared after the heartbeat, so it can be handed over only here, once the
        // members are built.
        heartbeat.SetMissedLog(&missed);
    }

    // Without period flags this is a one-off alarm, which the missed list calls "Once".
    Alarm MakeAlarm(int h, int m, uint32_t flags = kRinging, int snooze = 0)
    {
        Alarm alarm(h, m);
        alarm.flags = flags;
        alarm.snoozeMinutes = snooze;
        alarm.soundFile = "bell.wav";
        alarm.text = "tea";
        return alarm;
    }
    // In force since January, so the start date does not hold it back unless a test moves it.
    Alarm Daily(int h, int m, uint32_t flags = kRinging)
    {
        Alarm alarm = MakeAlarm(h, m, flags);
        alarm.periodFlags = PeriodFlag::Daily;
        alarm.start = DateTime(2024, 1, 1, 0, 0, 1);
        return alarm;
    }
    // Ticks once a second up to and including h:m:s of the current day.
    void RunTo(int h, int m, int s)
    {
        // The end is taken from the clock's date at the call. After a message that ran past
        // midnight, the same call means the next day; an end already passed gives no tick.
        const DateTime end = clock.Now().AtTime(h, m, s);
        while (clock.Now() < end) {
            clock.Advance(1);
            heartbeat.Tick();
        }
    }
    // Jumps straight to the time and ticks once, so the heartbeat sees none of the time between.
    void TickAt(int h, int m, int s)
    {
        clock.Set(h, m, s);
        heartbeat.Tick();
    }
    // Compares whole texts: "play bell.wav" does not count "play bell.wav repeat".
    int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(log.begin(), log.end(), event));
    }

    // Later members are built from earlier ones, so the order of declaration must be kept.
    JumpingClock clock;
    EventLog log;
    RecordingActions actions{log};
    BusyState busy;
    ScriptedWindows windows{log, clock, busy};
    RecordingHost host{log};
    MemoryAlarmStore store{log, clock};
    MemoryProfileStore profile;
    NoFolderLocator folders;
    Settings settings{profile, folders, clock, Settings::SkinsLookup::Skip};
    Heartbeat heartbeat{store, host, windows, actions.actions, settings, clock, busy};
    MissedAlarmLog missed{profile};

    // The missed alarms as "YYYY-MM-DD HH:MM text kind", oldest first.
    std::vector<std::string> Missed() const
    {
        std::vector<std::string> lines;
        // Sixteen characters keep the date, the hour and the minute and drop the seconds.
        for (const MissedAlarm& m : missed.Entries())
            lines.push_back(m.due.Format().substr(0, 16) + " " + m.text + " " + m.kind);
        return lines;
    }
    Alarm Named(int h, int m, const char* text, uint32_t flags = kRinging)
    {
        Alarm alarm = MakeAlarm(h, m, flags);
        alarm.text = text;
        return alarm;
    }
};

struct OverdueCase
{
    const char* name;
    int h, m, s; // when the 08:00 alarm is first looked at
    bool playIfOverdue;
    bool rings;
};

class OverdueWindowTest : public HeartbeatTest, public ::testing::WithParamInterface<OverdueCase>
{
};

TEST_P(OverdueWindowTest, RingsWithinTenMinutesOrWhenAskedAndIsDoneEitherWay)
{
    const OverdueCase& c = GetParam();
    store.SetToday({MakeAlarm(8, 0, kRinging | (c.playIfOverdue ? PlayIfOverdue : 0))});
    TickAt(c.h, c.m, c.s);
    EXPECT_EQ(Count("message 08:00"), c.rings ? 1 : 0);
    ASSERT_EQ(store.TodayFile().size(), 1u);
    // The mark must reach the file as well as memory, or a reload would bring the alarm back as
    // due.
    EXPECT_TRUE(store.TodayFile()[0].IsDone());
    EXPECT_TRUE(store.today[0].IsDone());
    // An alarm that rang is not counted as missed; one that was passed over adds a line above the
    // list.
    EXPECT_EQ(host.dueList, c.rings ? "Chime Warden" : "1 missed\r\nChime Warden");
}

// Lateness is counted in whole minutes and must be below ten: 08:09:59 is 9 and rings, 08:10:00 is
// 10 and does not.
INSTANTIATE_TEST_SUITE_P(Heartbeat, OverdueWindowTest,
                         ::testing::Values(OverdueCase{"NineMinutesLate", 8, 9, 59, false, true},
                                           OverdueCase{"TenMinutesLate", 8, 10, 0, false, false},
                                           OverdueCase{"TenMinutesLateButAsked", 8, 10, 0, true, true},
                                           OverdueCase{"MissedWhileOff", 13, 0, 0, false, false},
                                           OverdueCase{"MissedWhileOffButAsked", 13, 0, 0, true, true}),
                         CaseName);

TEST_F(HeartbeatTest, AnAlarmAheadWaitsAndIsListed)
{
    store.SetToday({MakeAlarm(8, 0)});
    RunTo(7, 59, 59);
    EXPECT_EQ(Count("message 08:00"), 0);
    EXPECT_EQ(host.dueList, "08:00 tea");
    RunTo(8, 0, 0);
    EXPECT_EQ(Count("message 08:00"), 1);
}

TEST_F(HeartbeatTest, RingsTheActionsInOrderAndStopsTheSoundAfterTheMessage)
{
    store.SetToday({MakeAlarm(8, 0, kRinging | Repeat | Speak | RunFile)});
    store.today[0].runFile = "notes.txt";
    // The file name was set in memory only; copying it back keeps a reload from losing it.
    store.TodayFile() = store.today;
    TickAt(8, 0, 0);
    EXPECT_EQ(log,
              (EventLog{"play bell.wav repeat", "speak tea", "open notes.txt", "message 08:00", "stop"}));
    // The ring holds one busy scope while the message is open, which keeps nested ticks from
    // ringing. It must be released afterwards, or no later tick would do anything.
    EXPECT_EQ(windows.busyWhileShown, std::vector<int>{1});
    EXPECT_FALSE(busy.Busy());
}

struct SoundCase
{
    const char* name;
    uint32_t flags;
    int soundOn;
    EventLog events;
};

class SoundTest : public HeartbeatTest, public ::testing::WithParamInterface<SoundCase>
{
};

TEST_P(SoundTest, PlaysAsTheAlarmAndTheSettingsSay)
{
    settings.soundOn = GetParam().soundOn;
    store.SetToday({MakeAlarm(8, 0, GetParam().flags)});
    TickAt(8, 0, 0);
    EXPECT_EQ(log, GetParam().events);
}

// The final "stop" goes with the message, not with the sound: the message-only case has it though
// nothing was played, and the case without a message lacks it.
INSTANTIATE_TEST_SUITE_P(
    Heartbeat, SoundTest,
    ::testing::Values(
        SoundCase{"Once", kRinging, 1, {"play bell.wav", "message 08:00", "stop"}},
        SoundCase{"SoundOff", kRinging | Repeat, 0, {"message 08:00", "stop"}},
        // Without a message nothing would stop a repetition, so the sound plays once.
        SoundCase{"NoMessageNoRepeat", PlaySound | Repeat, 1, {"play bell.wav"}},
        SoundCase{"SystemPlayer", kRinging | SystemPlayer, 1, {"open bell.wav", "message 08:00", "stop"}},
        SoundCase{"MessageOnly", ShowMessage, 1, {"message 08:00", "stop"}}),
    CaseName);

TEST_F(HeartbeatTest, TwoAlarmsOfOneMinuteRingOnTwoTicksInArrayOrder)
{
    Alarm second = MakeAlarm(8, 0);
    second.text = "second";
    store.SetToday({MakeAlarm(8, 0), second});
    // The second tick comes at 08:00:05, with the second alarm still inside the overdue window.
    windows.reply.secondsOpen = 5;
    TickAt(8, 0, 0);
    EXPECT_EQ(Count("message 08:00"), 1);
    EXPECT_TRUE(store.today[0].IsDone());
    EXPECT_FALSE(store.today[1].IsDone());
    heartbeat.Tick();
    EXPECT_EQ(Count("message 08:00"), 2);
    EXPECT_TRUE(store.today[1].IsDone());
}

// The limit of one ring per scan holds for each list separately, so two messages can follow each
// other in one tick.
TEST_F(HeartbeatTest, TodaysAlarmAndAPeriodicalOneRingInOneTickTodaysFirst)
{
    store.SetToday({MakeAlarm(8, 0)});
    store.SetPeriodicals({Daily(8, 0, ShowMessage)});
    store.periodicals[0].text = "daily";
    TickAt(8, 0, 0);
    EXPECT_EQ(log, (EventLog{"play bell.wav", "message 08:00", "stop", "message 08:00", "stop"}));
    EXPECT_TRUE(store.TodayFile()[0].IsDone());
    EXPECT_TRUE(store.periodicalFile[0].IsDone());
}

TEST_F(HeartbeatTest, APeriodicalAlarmRingsOnlyOnItsDays)
{
    Alarm weekly = Daily(8, 0);
    weekly.periodFlags =
        PeriodFlag::Weekly | (PeriodFlag::Sunday << 3); // Wednesdays; 14 May 2024 is a Tuesday
    store.SetPeriodicals({weekly});
    TickAt(8, 0, 0);
    EXPECT_TRUE(log.empty());
    // A day on which the alarm does not occur must leave it unmarked.
    EXPECT_FALSE(store.periodicals[0].IsDone());
}

TEST_F(HeartbeatTest, FiveMinuteSnoozeRingsAgainMoreThanFiveWholeMinutesAfterTheRing)
{
    store.SetToday({MakeAlarm(10, 0)});
    // The window opens at 10:00:00 and closes at 10:00:40. The snooze is counted from the ring, so
    // those 40 seconds do not push it back.
    windows.reply = {MessageChoice::Continue, 5, 40};
    TickAt(10, 0, 0);
    EXPECT_EQ(store.today[0].lastRing, TimeOfDay(10, 0));
    EXPECT_EQ(store.TodayFile()[0].snoozeMinutes, 5);
    // At 10:05:59 five whole minutes have passed, which is not more than five; at 10:06:00 it is
    // six.
    RunTo(10, 5, 59);
    EXPECT_EQ(Count("message 10:00"), 1);
    EXPECT_EQ(host.dueList, "10:00 tea Z.z.z");
    RunTo(10, 6, 0);
    EXPECT_EQ(Count("message 10:00"), 2);
}

TEST_F(HeartbeatTest, SnoozeLongerThanTheOverdueWindowIsMarkedAgainWithoutRinging)
{
    store.SetToday({MakeAlarm(10, 0)});
    // At 10:16 the snooze is over, but the alarm is then 16 minutes past its own time, beyond the
    // ten-minute window. It takes a new ring time without a message, and so on through the day.
    windows.reply = {MessageChoice::Continue, 15, 0};
    TickAt(10, 0, 0);
    RunTo(10, 16, 0);
    EXPECT_EQ(Count("message 10:00"), 1);
    EXPECT_EQ(store.TodayFile()[0].lastRing, TimeOfDay(10, 16));
    RunTo(23, 59, 59);
    EXPECT_EQ(Count("message 10:00"), 1);
}

TEST_F(HeartbeatTest, StopEndsTheSnoozeWhateverWasChosen)
{
    // The alarm arrives with a snooze of 10 and the window sets 60; the reply Stop has to clear
    // both.
    store.SetToday({MakeAlarm(10, 0, kRinging, 10)});
    windows.reply = {MessageChoice::Stop, 60, 0};
    TickAt(10, 0, 0);
    EXPECT_EQ(store.TodayFile()[0].snoozeMinutes, 0);
    RunTo(23, 59, 59);
    EXPECT_EQ(Count("message 10:00"), 1);
}

TEST_F(HeartbeatTest, ClosingTheWindowKeepsTheChosenSnooze)
{
    store.SetToday({MakeAlarm(10, 0)});
    // Closing counts as Continue, not as Stop: the alarm is marked and the 30 minutes stay.
    windows.reply = {MessageChoice::Closed, 30, 0};
    TickAt(10, 0, 0);
    EXPECT_EQ(store.TodayFile()[0].snoozeMinutes, 30);
    EXPECT_TRUE(store.TodayFile()[0].IsDone());
}

TEST_F(HeartbeatTest, EditOpensTheAlarmAndLeavesItUnmarked)
{
    store.SetToday({MakeAlarm(10, 0)});
    windows.reply.choice = MessageChoice::Edit;
    TickAt(10, 0, 0);
    // The store is moved to the date of the ring before the editor opens.
    EXPECT_EQ(log,
              (EventLog{"play bell.wav", "message 10:00", "stop", "select 2024-05-14", "edit 10:00 tea"}));
    EXPECT_FALSE(store.TodayFile()[0].IsDone());
}

struct ShutDownCase
{
    const char* name;
    bool cancel;
    EventLog events;
};

class ShutDownTest : public HeartbeatTest, public ::testing::WithParamInterface<ShutDownCase>
{
};

// The alarm asks for a message and speech too, but the shut-down flag leaves both out.
TEST_P(ShutDownTest, ShowsNoMessageAndCountsDownAfterTheScan)
{
    windows.cancelShutDown = GetParam().cancel;
    store.SetToday({MakeAlarm(22, 0, kRinging | ShutDown | Speak)});
    TickAt(22, 0, 0);
    EXPECT_EQ(log, GetParam().events);
    // Depth 0 shows that the ring's busy scope has ended before the countdown opens.
    EXPECT_EQ(windows.busyWhileShown, std::vector<int>{0});
    EXPECT_TRUE(store.TodayFile()[0].IsDone());
}

// The sound stops either way, and the alarm is marked even when the countdown is cancelled.
INSTANTIATE_TEST_SUITE_P(
    Heartbeat, ShutDownTest,
    ::testing::Values(ShutDownCase{"Cancelled", true, {"play bell.wav", "countdown 10", "stop"}},
                      ShutDownCase{"PowersOff",
                                   false,
                                   {"play bell.wav", "countdown 10", "stop", "pause 500", "power off"}}),
    CaseName);

TEST_F(HeartbeatTest, DoesNothingWhileBusy)
{
    store.SetToday({MakeAlarm(8, 0)});
    {
        BusyScope dialog(busy);
        TickAt(8, 0, 0);
    }
    EXPECT_TRUE(log.empty());
    // A busy tick does not refresh the due list either, so it is still the empty initial text.
    EXPECT_EQ(host.dueList, "");
}

TEST_F(HeartbeatTest, NestedBusyScopesHoldTheHeartbeatUntilTheOutermostEnds)
{
    store.SetToday({MakeAlarm(8, 0)});
    {
        BusyScope editor(busy);
        {
            BusyScope show(busy); // the tray's Show while the editor is open
        }
        TickAt(8, 0, 0);
        EXPECT_TRUE(log.empty());
    }
    // The end of the inner scope must only lower the depth. With a plain flag it would release the
    // heartbeat while the editor was still open.
    EXPECT_FALSE(busy.Busy());
    heartbeat.Tick();
    EXPECT_EQ(Count("message 08:00"), 1);
}

TEST_F(HeartbeatTest, AlarmsHeldBackByADialogRingWhenItClosesHoweverLate)
{
    store.SetToday({MakeAlarm(8, 0), MakeAlarm(8, 5)});
    store.SetPeriodicals({Daily(8, 10)});
    RunTo(7, 50, 0);
    {
        // The ticks go on under the dialog and do nothing but let the heartbeat see time pass.
        // That is how it knows at 08:40 that the 08:00 alarm was held back, not slept through, and
        // rings it 40 minutes late.
        BusyScope dialog(busy);
        RunTo(8, 40, 0);
    }
    EXPECT_TRUE(log.empty());
    heartbeat.Tick(); // one of each kind per scan
    EXPECT_EQ(log,
              (EventLog{"play bell.wav", "message 08:00", "stop", "play bell.wav", "message 08:10", "stop"}));
    // Two more ticks let the 08:05 alarm, second in its list, have its turn.
    RunTo(8, 40, 2);
    EXPECT_EQ(Count("message 08:05"), 1);
    EXPECT_EQ(Count("message 08:00") + Count("message 08:10"), 2);
    EXPECT_TRUE(store.TodayFile()[0].IsDone() && store.TodayFile()[1].IsDone() &&
                store.periodicalFile[0].IsDone());
}

class HeldByAMessageTest : public HeartbeatTest, public ::testing::WithParamInterface<bool>
{
};

// The timer that rang is not called again while its message is open; other timers may tick.
TEST_P(HeldByAMessageTest, AlarmsThatFallDueWhileAMessageIsOpenRingAfterItOnePerScan)
{
    store.SetToday({MakeAlarm(8, 0), MakeAlarm(8, 0), MakeAlarm(8, 20)});
    windows.heartbeat = GetParam() ? &heartbeat : nullptr;
    // The rings follow one another: 08:00:00 to 08:30:00, 08:30:01 to 09:00:01, then the 08:20
    // alarm from 09:00:02 to 09:30:02. The last is over 40 minutes late and rings because messages
    // held it back.
    windows.reply.secondsOpen = 30 * 60;
    RunTo(9, 40, 0);
    EXPECT_EQ(Count("message 08:00"), 2);
    EXPECT_EQ(Count("message 08:20"), 1);
    for (const Alarm& alarm : store.TodayFile())
        EXPECT_TRUE(alarm.IsDone());
}

INSTANTIATE_TEST_SUITE_P(Heartbeat, HeldByAMessageTest, ::testing::Values(false, true), [](const auto& c) {
    return std::string(c.param ? "TickingMeanwhile" : "NoTicksMeanwhile");
});

TEST_F(HeartbeatTest, AlarmsMissedWhileTheMachineSleptUnderADialogAreStillOverdue)
{
    store.SetToday({MakeAlarm(8, 0), MakeAlarm(8, 15)});
    {
        BusyScope dialog(busy);
        RunTo(7, 55, 0);
        // No ticks ran in these 25 minutes, so they count as lateness, unlike the ten minutes
        // under the dialog that follow.
        clock.Set(8, 20, 0); // asleep from 07:55 to 08:20
        RunTo(8, 30, 0);
    }
    RunTo(8, 30, 2);
    EXPECT_EQ(Count("message 08:00"), 0); // 20 minutes late when the machine woke
    EXPECT_EQ(Count("message 08:15"), 1); // 5 minutes late then, held back after
    EXPECT_TRUE(store.TodayFile()[0].IsDone());
}

TEST_F(HeartbeatTest, AMessageStoppedAfterMidnightMarksTheDayItRangOn)
{
    // SetToday writes to the file of the clock's date, so the clock visits the 15th first and ends
    // on the day the test starts from.
    clock.SetDate(2024, 5, 15, 8, 0, 0);
    store.SetToday({MakeAlarm(8, 0)});
    clock.SetDate(2024, 5, 14, 23, 50, 0);
    store.SetToday({MakeAlarm(23, 55)});
    windows.heartbeat = &heartbeat;
    windows.reply.secondsOpen = 20 * 60;
    // The message closes at 00:15 on the 15th, so the next run to 08:00 is on that day.
    RunTo(23, 55, 0);
    EXPECT_TRUE(store.dayFiles.at("2024-05-14").at(0).IsDone());
    EXPECT_FALSE(store.dayFiles.at("2024-05-15").at(0).IsDone());
    RunTo(8, 0, 0);
    EXPECT_EQ(Count("message 08:00"), 1);
    EXPECT_TRUE(store.dayFiles.at("2024-05-15").at(0).IsDone());
}

TEST_F(HeartbeatTest, StartsANewDayOnTheFirstTickAfterMidnight)
{
    TickAt(23, 59, 58);
    // A second tick in the same second must not look like a new day.
    heartbeat.Tick();
    EXPECT_EQ(Count("new day"), 0);
    // Lands exactly on 00:00:00, which already belongs to the new date.
    clock.Advance(2);
    heartbeat.Tick();
    heartbeat.Tick();
    EXPECT_EQ(Count("new day"), 1);
}

struct ClockChangeCase
{
    const char* name;
    int alarmH, alarmM;
    int startH, startM;   // ticks run from here ...
    int changeH, changeM; // ... the offset changes when the clock reaches this time ...
    int offsetChange;     // ... by these minutes ...
    int endH, endM;       // ... and ticks run on to here
    int rings;
};

class ClockChangeTest : public HeartbeatTest, public ::testing::WithParamInterface<ClockChangeCase>
{
};

TEST_P(ClockChangeTest, CountsRealTimeAcrossTheChange)
{
    const ClockChangeCase& c = GetParam();
    clock.SetDate(2024, 3, 31, c.startH, c.startM, 0);
    store.SetToday({MakeAlarm(c.alarmH, c.alarmM)});
    // Lets the heartbeat see the old offset, so that the next tick can notice the change.
    heartbeat.Tick();
    RunTo(c.changeH, c.changeM, 0);
    // The fake clock starts at an offset of 60; in spring 120 puts it from 02:00 to 03:00, in
    // autumn 0 puts it from 03:00 to 02:00.
    clock.ChangeOffset(60 + c.offsetChange);
    heartbeat.Tick();
    RunTo(c.endH, c.endM, 0);
    char message[32];
    std::snprintf(message, sizeof message, "message %02d:%02d", c.alarmH, c.alarmM);
    EXPECT_EQ(Count(message), c.rings);
}

// By the wall clock the skipped 02:30 would be 30 minutes late at 03:00 and be passed over; in
// real time it is not late at all.
INSTANTIATE_TEST_SUITE_P(
    Heartbeat, ClockChangeTest,
    ::testing::Values(
        // Spring: 02:00 becomes 03:00. The skipped 02:30 rings at the change, not an hour late.
        ClockChangeCase{"SkippedHourRingsAtTheChange", 2, 30, 1, 50, 2, 0, 60, 3, 5, 1},
        ClockChangeCase{"TimeAfterTheGapWaits", 3, 30, 1, 50, 2, 0, 60, 3, 29, 0},
        // Autumn: 03:00 becomes 02:00. The repeated hour rings once.
        ClockChangeCase{"RepeatedHourRingsOnce", 2, 30, 2, 0, 3, 0, -60, 4, 0, 1}),
    CaseName);

TEST_F(HeartbeatTest, SnoozeAcrossTheAutumnChangeCountsRealMinutes)
{
    clock.SetDate(2024, 10, 27, 2, 50, 0);
    // The third ring comes 37 real minutes after 02:50, so without this flag it would be marked
    // without ringing.
    store.SetToday({MakeAlarm(2, 50, kRinging | PlayIfOverdue)});
    windows.reply = {MessageChoice::Continue, 5, 0};
    heartbeat.Tick();
    // Set before the second ring at 02:56, which then starts the 30-minute snooze.
    windows.reply = {MessageChoice::Continue, 30, 0};
    RunTo(2, 56, 0);
    EXPECT_EQ(Count("message 02:50"), 2);
    RunTo(3, 0, 0);
    clock.ChangeOffset(0); // 03:00 becomes 02:00; the snooze ends at 03:27 real time, 02:27 now
    heartbeat.Tick();
    // 30 whole minutes of real time since 02:56, which is not yet more than 30.
    RunTo(2, 26, 59);
    EXPECT_EQ(Count("message 02:50"), 2);
    RunTo(2, 27, 0);
    EXPECT_EQ(Count("message 02:50"), 3);
}

TEST_F(HeartbeatTest, StartedAfterThreeAlarmsRingsTheOneInTheWindowAndListsTheOthersOnce)
{
    store.SetToday({Named(7, 0, "gym"), Named(8, 0, "bus"), Named(9, 0, "call"),
                    Named(8, 30, "pills", kRinging | PlayIfOverdue)});
    // At 09:05 "call" is 5 minutes late and rings, "gym" and "bus" are far past ten and go to the
    // list. "pills" may ring however late, but comes after "call" in the array and waits for the
    // next scan.
    TickAt(9, 5, 0); // the program starts
    EXPECT_EQ(log, (EventLog{"play bell.wav", "message 09:00", "stop"})) << "one ring per scan";
    EXPECT_EQ(Missed(), (std::vector<std::string>{"2024-05-14 07:00 gym Once", "2024-05-14 08:00 bus Once"}));
    EXPECT_EQ(host.summaries, 1);
    EXPECT_EQ(host.dueList.substr(0, 10), "2 missed\r\n");
    heartbeat.Tick(); // "play if overdue" rings, and is not listed
    EXPECT_EQ(Count("message 08:30"), 1);
    // Further ticks must neither list the same alarms again nor show the summary a second time.
    RunTo(23, 59, 59);
    EXPECT_EQ(missed.Count(), 2u);
    EXPECT_EQ(host.summaries, 1);
    for (const Alarm& alarm : store.TodayFile())
        EXPECT_TRUE(alarm.IsDone());

    // Seen: the tooltip drops the count; a new program finds nothing left.
    missed.Clear();
    // The due list is rebuilt by a tick, so clearing alone would leave the old count in it.
    heartbeat.Tick();
    EXPECT_EQ(host.dueList, "Chime Warden");
    MissedAlarmLog again(profile);
    again.Load();
    EXPECT_EQ(again.Count(), 0u);
}

TEST_F(HeartbeatTest, ASleepAcrossMidnightListsWhatFellDueOnBothDays)
{
    clock.SetDate(2024, 5, 15, 12, 0, 0);
    store.SetToday({Named(0, 20, "early"), Named(8, 5, "wake")});
    clock.SetDate(2024, 5, 14, 22, 0, 0);
    store.SetToday({Named(21, 0, "done before"), Named(23, 45, "late")});
    // Already done, so it must stay out of the missed list although its time has passed.
    store.today[0].flags |= Done;
    store.TodayFile() = store.today;
    store.SetPeriodicals({Daily(23, 30), Daily(6, 0)});
    store.periodicals[0].text = "nightly";
    store.periodicals[1].text = "morning";
    // On the 14th this alarm does not occur yet, so 06:00 is listed for the 15th alone.
    store.periodicals[1].start = DateTime(2024, 5, 15, 0, 0, 1); // from the day after
    RunTo(23, 0, 0);
    clock.SetDate(2024, 5, 15, 8, 10, 0); // the machine wakes
    heartbeat.Tick();
    EXPECT_EQ(Count("message 08:05"), 1);
    // The days come in order, but within a day its own alarms precede the periodical ones: 23:45
    // stands before 23:30.
    EXPECT_EQ(Missed(),
              (std::vector<std::string>{"2024-05-14 23:45 late Once", "2024-05-14 23:30 nightly Daily",
                                        "2024-05-15 00:20 early Once", "2024-05-15 06:00 morning Daily"}));
    EXPECT_EQ(host.summaries, 1);
    // The 14th is over when the machine wakes, yet its mark has to go into its own file.
    EXPECT_TRUE(store.dayFiles.at("2024-05-14").at(1).IsDone());
    EXPECT_TRUE(store.dayFiles.at("2024-05-15").at(0).IsDone());
}

TEST_F(HeartbeatTest, AClockSetBackRingsNothingTwiceAndOneSetForwardListsWhatItSkipped)
{
    store.SetToday({Named(8, 0, "tea"), Named(9, 0, "post"), Named(11, 0, "lunch")});
    RunTo(8, 0, 30);
    EXPECT_EQ(Count("message 08:00"), 1);
    // The clock passes 08:00 a second time; the alarm is already marked and stays silent.
    TickAt(7, 30, 0); // set back by hand
    RunTo(8, 30, 0);
    EXPECT_EQ(Count("message 08:00"), 1);
    EXPECT_TRUE(Missed().empty());
    // From 08:30 to 11:05 in one step: 11:00 is 5 minutes late and rings, 09:00 is over two hours
    // late and is listed.
    TickAt(11, 5, 0); // set forward
    EXPECT_EQ(Count("message 11:00"), 1);
    EXPECT_EQ(Count("message 09:00"), 0);
    EXPECT_EQ(Missed(), std::vector<std::string>{"2024-05-14 09:00 post Once"});
    RunTo(12, 0, 0);
    // Each ring logs play, message and stop, so two rings make six entries.
    EXPECT_EQ(log.size(), 6u) << "two rings in all";
}

TEST_F(HeartbeatTest, WithTheSummaryOffOverdueAlarmsAreOnlyMarked)
{
    // The alarm is still marked done; the log entry, the summary and the count in the due list
    // fall away.
    settings.showMissedAlarms = 0;
    store.SetToday({MakeAlarm(7, 0)});
    TickAt(9, 0, 0);
    EXPECT_TRUE(store.TodayFile()[0].IsDone());
    EXPECT_EQ(missed.Count(), 0u);
    EXPECT_EQ(host.summaries, 0);
    EXPECT_EQ(host.dueList, "Chime Warden");
}

TEST(MissedAlarmLogTest, KeepsItsEntriesInTheSettingsStoreAcrossARestart)
{
    MemoryProfileStore profile;
    MissedAlarmLog log(profile);
    // The text holds the field separator and a line break, and both must survive the way through
    // the store.
    const MissedAlarm first{DateTime(2024, 5, 14, 7, 0, 0), "tea | milk\nsugar", "Weekly*2", true};
    const MissedAlarm second{DateTime(2024, 5, 15, 23, 59, 0), "", "Once", false};
    log.Add({first});
    log.Add({second});
    MissedAlarmLog restarted(profile);
    restarted.Load();
    EXPECT_EQ(restarted.Entries(), (std::vector<MissedAlarm>{first, second}));

    // Overwrites the first entry with an impossible date and time. Load has to drop that entry and
    // still read the one after it.
    profile.WriteString(MissedAlarmLog::kSection, "Alarm1", "2024-13-45 99:00|X|?|broken");
    restarted.Load();
    EXPECT_EQ(restarted.Entries(), std::vector<MissedAlarm>{second});
    restarted.Clear();
    // Clear on one log empties the shared store, so the other finds nothing once it loads again.
    log.Load();
    EXPECT_EQ(log.Count(), 0u);
}

TEST(ClockShiftTest, MinutesSinceFollowsRealTime)
{
    ClockShift shift;
    const DateTime beforeSpring(2024, 3, 31, 1, 59, 59);
    shift.Observe(beforeSpring, 60);
    EXPECT_EQ(shift.MinutesSince({1, 30}, beforeSpring), 29);
    const DateTime afterSpring(2024, 3, 31, 3, 0, 0);
    shift.Observe(afterSpring, 120);
    // 90 minutes by the wall clock less the 60 that were skipped.
    EXPECT_EQ(shift.MinutesSince({1, 30}, afterSpring), 30);
    // 02:30 did not exist that day, so it counts as the moment of the change.
    EXPECT_EQ(shift.MinutesSince({2, 30}, afterSpring), 0);
    EXPECT_EQ(shift.MinutesSince({3, 0}, afterSpring), 0);
    EXPECT_EQ(shift.MinutesSince({4, 0}, afterSpring), -60);
    // Forgotten on the next day.
    EXPECT_EQ(shift.MinutesSince({1, 30}, DateTime(2024, 4, 1, 3, 0, 0)), 90);
}
} // namespace
