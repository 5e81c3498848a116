// SPDX-License-Identifier: GPL-3.0-or-later
// tick_schedule_test.cpp - a hidden program ticks once a minute, yet rings what the one-second tick
// rang: the same day is run by both, with alarms in one minute, a snooze, a clock set forward and
// back, a machine asleep, a dialog that holds the alarms back, and midnight.
#include "core/firing_fakes.h"

#include "core/firing/tick_schedule.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {
using namespace AlarmFlag;

TEST(TickSchedule, WaitsForTheNextSecondOrTheNextWholeMinute)
{
    struct Case
    {
        int second, ms;
        bool everySecond;
        int delayMs;
    } cases[] = {
        {0, 0, false, 60000 + TickSchedule::kLateMs},     {30, 0, false, 30000 + TickSchedule::kLateMs},
        {59, 900, false, 100 + TickSchedule::kLateMs},    {30, 250, true, 750 + TickSchedule::kLateMs},
        {59, 999, true, 1 + TickSchedule::kLateMs},       {0, 0, true, 1000 + TickSchedule::kLateMs},
        {12, 1500, false, 47001 + TickSchedule::kLateMs}, // a bad fraction counts as the end of the second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.second) + "." + std::to_string(c.ms));
        EXPECT_EQ(TickSchedule::DelayMs(DateTime(2024, 5, 14, 23, 59, c.second), c.ms, c.everySecond),
                  c.delayMs);
    }
}

// The user at the message window: takes 20 seconds over each, snoozes "nap" for five minutes at
// its first ring, stops everything else. Notes each ring with the minute it rang in.
class NappingUser : public FiringWindows
{
public:
    explicit NappingUser(JumpingClock& clock) : m_clock(clock) {}
    MessageChoice ShowAlarmMessage(Alarm& alarm) override
    {
        const DateTime now = m_clock.Now();
        char line[64];
        std::snprintf(line, sizeof line, "%s %02d:%02d at %s", alarm.text.c_str(), alarm.time.hour,
                      alarm.time.minute, now.Format().substr(0, 16).c_str());
        rings.push_back(line);
        m_clock.Advance(20);
        if (alarm.text == "nap" && m_napped++ == 0) {
            alarm.snoozeMinutes = 5;
            return MessageChoice::Continue;
        }
        return MessageChoice::Stop;
    }
    CountdownEnd ShutDownCountdown(int) override { return CountdownEnd::Cancelled; }
    std::vector<std::string> rings;

private:
    JumpingClock& m_clock;
    int m_napped = 0;
};

// Seconds since 14 May 2024 began, the day the test runs (and the night after).
long SecondsOf(const DateTime& t)
{
    return (t.GetDay() - 14) * 86400L + t.GetHour() * 3600L + t.GetMinute() * 60L + t.GetSecond();
}

// What happens to the machine when its clock reaches a moment (once).
struct Event
{
    enum Kind { SetClock, Sleep, DialogOpens, DialogCloses } kind;
    long at;          // SecondsOf the moment
    long seconds = 0; // how far the clock is set (back when negative), or how long the machine sleeps
};

constexpr long At(int h, int m, int s)
{
    return h * 3600L + m * 60L + s;
}

class Day
{
public:
    Day()
    {
        SetClock(At(7, 0, 0));
        const auto alarm = [](int h, int m, const char* text, uint32_t flags = ShowMessage) {
            Alarm a(h, m);
            a.text = text;
            a.flags = flags;
            return a;
        };
        store.SetToday({alarm(7, 5, "first"), alarm(7, 5, "second"), alarm(7, 30, "nap"),
                        alarm(8, 0, "skipped over"), alarm(8, 45, "in the hour again"),
                        alarm(11, 0, "asleep, overdue", ShowMessage | PlayIfOverdue),
                        alarm(11, 30, "asleep, missed"), alarm(12, 26, "asleep, late"),
                        alarm(14, 0, "held back"), alarm(23, 59, "last")});
        store.dayFiles[MemoryAlarmStore::DateOf(DateTime(2024, 5, 15, 0, 0, 0))] = {alarm(0, 0, "new day")};
        Alarm daily = alarm(0, 1, "daily");
        daily.periodFlags = PeriodFlag::Daily;
        daily.start = DateTime(2024, 5, 15, 0, 0, 0);
        store.SetPeriodicals({daily});
    }

    void SetClock(long seconds)
    {
        clock.SetDate(2024, 5, 14 + static_cast<int>(seconds / 86400),
                      static_cast<int>(seconds % 86400 / 3600), static_cast<int>(seconds % 3600 / 60),
                      static_cast<int>(seconds % 60));
    }
    long Now() const { return SecondsOf(clock.Now()); }

    // Runs to `end`, ticking every second, or as the schedule of a hidden window says. Returns how
    // often it ticked.
    long Run(long end, bool scheduled)
    {
        std::vector<bool> done(events.size(), false);
        long ticks = 0;
        long next = Now();
        const auto tick = [&] {
            heartbeat.Tick();
            ++ticks;
            const bool everySecond = !scheduled || busy.Busy() || heartbeat.FoundDue();
            next = Now() + TickSchedule::DelayMs(clock.Now(), 0, everySecond) / TickSchedule::kSecondMs;
        };
        while (Now() < end) {
            // The first event before the next tick happens first.
            std::size_t first = events.size();
            for (std::size_t i = 0; i < events.size(); ++i)
                if (!done[i] && events[i].at <= next &&
                    (first == events.size() || events[i].at < events[first].at))
                    first = i;
            if (first == events.size()) {
                SetClock(std::max(next, Now()));
                tick();
                continue;
            }
            done[first] = true;
            const Event& e = events[first];
            SetClock(std::max(e.at, Now()));
            switch (e.kind) {
            case Event::SetClock:
            case Event::Sleep:
                SetClock(Now() + e.seconds);
                // The one-second timer ticks a second later; a hidden window hears of the
                // change at once.
                if (scheduled)
                    tick();
                else
                    next = Now() + 1;
                break;
            case Event::DialogOpens:
                dialog.emplace(busy);
                break;
            case Event::DialogCloses:
                dialog.reset();
                break;
            }
        }
        return ticks;
    }

    JumpingClock clock;
    EventLog log;
    RecordingActions actions{log};
    BusyState busy;
    std::optional<BusyScope> dialog;
    NappingUser user{clock};
    RecordingHost host{log};
    MemoryAlarmStore store{log, clock};
    MemoryProfileStore profile;
    NoFolderLocator folders;
    Settings settings{profile, folders, clock, Settings::SkinsLookup::Skip};
    Heartbeat heartbeat{store, host, user, actions.actions, settings, clock, busy};
    std::vector<Event> events = {
        {Event::SetClock, At(7, 50, 30), 15 * 60},         // to 08:05:30
        {Event::SetClock, At(9, 0, 30), -30 * 60},         // back to 08:30:30
        {Event::Sleep, At(10, 0, 10), 2 * 3600 + 30 * 60}, // wakes at 12:30:10
        {Event::DialogOpens, At(13, 59, 50)},
        {Event::DialogCloses, At(14, 0, 40)},
    };
};

TEST(HiddenProgram, RingsWhatTheOneSecondTickRangInTheSameMinutes)
{
    const long end = 86400 + At(0, 10, 0);
    Day everySecond, hidden;
    everySecond.Run(end, false);
    hidden.Run(end, true);
    const std::vector<std::string> expected = {
        "first 07:05 at 2024-05-14 07:05",
        "second 07:05 at 2024-05-14 07:05",
        "nap 07:30 at 2024-05-14 07:30",
        "nap 07:30 at 2024-05-14 07:36",
        "skipped over 08:00 at 2024-05-14 08:05",
        "in the hour again 08:45 at 2024-05-14 08:45",
        "asleep, overdue 11:00 at 2024-05-14 12:30",
        "asleep, late 12:26 at 2024-05-14 12:30",
        "held back 14:00 at 2024-05-14 14:00",
        "last 23:59 at 2024-05-14 23:59",
        "new day 00:00 at 2024-05-15 00:00",
        "daily 00:01 at 2024-05-15 00:01",
    };
    EXPECT_EQ(everySecond.user.rings, expected);
    EXPECT_EQ(hidden.user.rings, expected);
    EXPECT_EQ(hidden.store.dayFiles, everySecond.store.dayFiles);
    EXPECT_EQ(hidden.store.periodicalFile, everySecond.store.periodicalFile);
}

TEST(HiddenProgram, TicksOnceAMinuteWhileNothingHappens)
{
    Day hidden;
    hidden.events.clear();
    hidden.store.SetToday({});
    hidden.store.SetPeriodicals({});
    hidden.SetClock(At(15, 0, 17));
    EXPECT_EQ(hidden.Run(At(16, 0, 0), true), 61); // the start, then each minute
}

} // namespace
