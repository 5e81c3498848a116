// SPDX-License-Identifier: GPL-3.0-or-later
// simulated_month_test.cpp - the real store and heartbeat over a month of ticks: a data folder
// with a few hundred alarms of every kind, a machine that sleeps, a program that is closed over
// night and restarted within a day. Every occurrence rings exactly once (twice when snoozed), or
// is passed over as overdue, and the files end with exactly the expected done bits.
#include "firing_fakes.h"
#include "store_test_env.h"

#include "core/firing/heartbeat_store.h"
#include "core/firing/tick_schedule.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_files.h"
#include "core/model/alarm_store.h"
#include "core/model/recurrence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

namespace {

// Calendar dates as day numbers, worked out here without the program's date type.
long DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Ymd
{
    int y, m, d;
};

Ymd CivilFromDays(long z)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

int LastDay(int y, int m)
{
    return static_cast<int>(DaysFromCivil(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1) -
                            DaysFromCivil(y, m, 1));
}

int Weekday(long day) // 1 Sunday .. 7 Saturday
{
    return static_cast<int>(((day + 4) % 7 + 7) % 7) + 1;
}

DateTime At(long day, int h = 0, int mi = 0, int s = 0)
{
    const Ymd c = CivilFromDays(day);
    return DateTime(c.y, c.m, c.d, h, mi, s);
}

long DayOf(const DateTime& t)
{
    return DaysFromCivil(t.GetYear(), t.GetMonth(), t.GetDay());
}

// Seconds since the first simulated day began.
long SecondsOf(const DateTime& t, long firstDay)
{
    return (DayOf(t) - firstDay) * 86400L + t.GetHour() * 3600L + t.GetMinute() * 60L + t.GetSecond();
}

enum class Kind { Once, Daily, Weekly, MonthlyFromBegin, MonthlyFromEnd, Yearly };

// One alarm as the test means it; the record is made from it, and the oracle reads it.
struct Plan
{
    int id = 0;
    Kind kind = Kind::Once;
    long date = 0; // the target date, or the date the periodical was filed on
    long start = 0;
    int interval = 1;
    uint32_t weekdays = 0; // PeriodFlag::Sunday << (weekday - 1)
    int monthDay = 1;
    int endType = EndNever;
    long end = 0;
    int hour = -1, minute = 0; // hour -1: a random free time
    bool playIfOverdue = false;
    bool message = true;
    int snooze = 0; // minutes the user snoozes for at the first ring of a day

    // A snoozed alarm is due again snooze + 1 minutes after its time; it rings then when that is
    // within the overdue window or it rings when overdue, and the user stops it.
    bool RingsAfterSnooze() const
    {
        return snooze > 0 && (snooze + 1 < AlarmStore::kOverdueWindow - 2 || playIfOverdue);
    }
    int SnoozeLeft() const { return RingsAfterSnooze() ? 0 : snooze; }

    std::string Text() const { return "A" + std::to_string(id); }

    // The rules of recurrence, stated over plain day numbers.
    bool Occurs(long day) const
    {
        const Ymd c = CivilFromDays(day);
        if (kind == Kind::Once)
            return day == date;
        if (day < start || (endType != EndNever && day > end))
            return false;
        const Ymd s = CivilFromDays(start);
        const int months = 12 * (c.y - s.y) + (c.m - s.m);
        switch (kind) {
        case Kind::Daily:
            return (day - start) % interval == 0;
        case Kind::Weekly:
            return (weekdays & (PeriodFlag::Sunday << (Weekday(day) - 1))) &&
                   ((day - start + 1) / 7) % interval == 0;
        case Kind::MonthlyFromBegin:
            return c.d == monthDay && months % interval == 0;
        case Kind::MonthlyFromEnd:
            return c.d == LastDay(c.y, c.m) - monthDay + 1 && months % interval == 0;
        case Kind::Yearly: {
            const Ymd on = CivilFromDays(date);
            return c.d == on.d && c.m == on.m;
        }
        default:
            return false;
        }
    }

    Alarm Record() const
    {
        Alarm msg(hour, minute);
        msg.text = Text();
        msg.flags = AlarmFlag::Speak | (message ? AlarmFlag::ShowMessage : 0) |
                    (playIfOverdue ? AlarmFlag::PlayIfOverdue : 0);
        msg.date = At(date);
        msg.start = At(start);
        msg.end = At(end);
        msg.endType = endType;
        msg.interval = interval;
        msg.monthDay = monthDay;
        static const std::map<Kind, uint32_t> kinds = {
            {Kind::Once, 0},
            {Kind::Daily, PeriodFlag::Daily},
            {Kind::Weekly, PeriodFlag::Weekly},
            {Kind::MonthlyFromBegin, PeriodFlag::Monthly},
            {Kind::MonthlyFromEnd, PeriodFlag::Monthly | PeriodFlag::FromMonthEnd},
            {Kind::Yearly, PeriodFlag::Yearly}};
        msg.periodFlags = kinds.at(kind) | weekdays;
        return msg;
    }
};

// When the program runs: from a start to a stop, possibly with the machine asleep in between.
struct Span
{
    long from, to; // seconds since the first day began; `to` is excluded
    bool newProcess;
};

// The user at the alarm message window: snoozes a snoozing alarm at its first ring of the day,
// stops everything else, and takes a few seconds over each.
class User : public FiringWindows
{
public:
    User(JumpingClock& clock, std::map<std::string, int>& specSnooze) : m_clock(clock), m_snooze(specSnooze)
    {}

    MessageChoice ShowAlarmMessage(Alarm& alarm) override
    {
        const std::string key = alarm.text + "@" + m_clock.Now().Format().substr(0, 10);
        const int seen = m_seen[key]++;
        m_clock.Advance(15);
        const int snooze = m_snooze[alarm.text];
        if (snooze > 0 && seen == 0) {
            alarm.snoozeMinutes = snooze;
            return MessageChoice::Continue;
        }
        return MessageChoice::Stop;
    }
    CountdownEnd ShutDownCountdown(int) override { return CountdownEnd::Cancelled; }

private:
    JumpingClock& m_clock;
    std::map<std::string, int>& m_snooze;
    std::map<std::string, int> m_seen;
};

// Whatever speaks notes the alarm and the moment it rang.
class RingLog : public MediaPlayer, public Speech, public FileOpener, public PowerOff
{
public:
    RingLog(const JumpingClock& clock, long firstDay) : m_clock(clock), m_firstDay(firstDay) {}
    void Play(const std::string&, bool) override {}
    void Stop() override {}
    void Speak(const std::string& text) override
    {
        rings[text].push_back(SecondsOf(m_clock.Now(), m_firstDay));
    }
    void OpenOrRun(const std::string&) override {}
    void TurnOff() override { ADD_FAILURE() << "power off"; }

    std::map<std::string, std::vector<long>> rings;
    AlarmActions actions{*this, *this, *this, *this};

private:
    const JumpingClock& m_clock;
    long m_firstDay;
};

class NullHost : public HeartbeatHost
{
public:
    void RefreshDisplay() override {}
    void RedrawClockFace() override {}
    void ReleaseMouseCapture() override {}
    void ShowDueList(const std::string&) override {}
    void RepaintNow() override {}
    void Pause(int) override {}
};

// The program as a process: its store and heartbeat, built at start like the main window's.
struct Program
{
    Program(Settings& settings, FiringWindows& windows, AlarmActions& actions, const Clock& clock)
        : store(settings, clock), heartbeatStore(store, editFlow)
    {
        store.Init(nullptr);
        heartbeat =
            std::make_unique<Heartbeat>(heartbeatStore, host, windows, actions, settings, clock, busy);
    }
    AlarmStore store;
    AlarmEditFlow editFlow{store};
    HeartbeatStoreAdapter heartbeatStore;
    NullHost host;
    BusyState busy;
    std::unique_ptr<Heartbeat> heartbeat;
};

class SimulatedMonth : public ::testing::Test
{
protected:
    static constexpr int kDays = 31;
    const long first = DaysFromCivil(2024, 2, 10);
    const long last = first + kDays - 1; // 11 March 2024

    // 02-10 from 06:00; asleep on 02-20 from 07:00:10 to 09:32; closed from 02-25 22:00 to 02-26
    // 08:00; closed on 03-05 from 12:00 to 12:32; runs to the end of 03-11.
    std::vector<Span> Spans() const
    {
        const auto s = [&](long day, int h, int m, int sec = 0) {
            return (day - first) * 86400L + h * 3600L + m * 60L + sec;
        };
        const long d20 = DaysFromCivil(2024, 2, 20), d25 = DaysFromCivil(2024, 2, 25),
                   d05 = DaysFromCivil(2024, 3, 5);
        return {{s(first, 6, 0), s(d20, 7, 0, 10), true},
                {s(d20, 9, 32), s(d25, 22, 0), false},
                {s(d25 + 1, 8, 0), s(d05, 12, 0), true},
                {s(d05, 12, 32), s(last + 1, 0, 0), true}};
    }

    std::vector<Plan> MakeAlarms() const
    {
        std::mt19937 random(20240210);
        const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        std::vector<Plan> plans;
        // Times of day that no random alarm takes: 14:00 to 14:30 for the snoozing ones; the 15
        // minutes before a start, where what rings depends on how long the backlog of overdue
        // alarms takes; the minute before a stop, which the last tick may or may not see.
        std::vector<std::pair<int, int>> kept = {{14 * 60, 14 * 60 + 30}};
        for (const Span& span : Spans()) {
            const int start = static_cast<int>(span.from % 86400 / 60),
                      stop = static_cast<int>(span.to % 86400 / 60);
            kept.push_back({start - 15, start - 1});
            kept.push_back({stop - 1, stop});
        }
        const auto free = [&](int minute) {
            return std::none_of(kept.begin(), kept.end(),
                                [&](auto k) { return minute >= k.first && minute <= k.second; });
        };
        const auto add = [&](Plan plan) {
            plan.id = static_cast<int>(plans.size());
            if (plan.hour < 0) {
                int minute;
                do
                    minute = pick(0, 24 * 60 - 1);
                while (!free(minute));
                plan.hour = minute / 60, plan.minute = minute % 60;
                plan.playIfOverdue = pick(0, 3) == 0;
                plan.message = pick(0, 4) != 0;
            }
            plans.push_back(plan);
        };
        // Overdue by three minutes when the machine wakes up, and first in its file: it rings.
        add({.kind = Kind::Once, .date = DaysFromCivil(2024, 2, 20), .hour = 9, .minute = 29});
        const auto anyDay = [&] { return first - 3 + pick(0, kDays + 5); };
        for (int i = 0; i < 180; ++i)
            add({.kind = Kind::Once, .date = anyDay()});
        for (int i = 0; i < 30; ++i) {
            Plan plan{.kind = Kind::Daily, .start = anyDay(), .interval = pick(1, 5)};
            if (i % 3 == 1)
                plan.endType = EndOnDate, plan.end = plan.start + pick(0, 20);
            if (i % 3 == 2) {
                plan.endType = EndAfterEventsType;
                plan.end = DayOf(EndAfterEvents(PeriodDaily, At(plan.start), plan.interval, pick(1, 6)));
            }
            plan.date = plan.start;
            add(plan);
        }
        for (int i = 0; i < 30; ++i) {
            Plan plan{.kind = Kind::Weekly, .start = anyDay() - 10, .interval = pick(1, 3)};
            plan.weekdays = static_cast<uint32_t>(pick(1, 127)) << 4;
            if (i % 4 == 3)
                plan.endType = EndOnDate, plan.end = plan.start + pick(7, 30);
            plan.date = plan.start;
            add(plan);
        }
        for (int i = 0; i < 30; ++i) {
            const bool fromEnd = i % 2 == 1;
            Plan plan{.kind = fromEnd ? Kind::MonthlyFromEnd : Kind::MonthlyFromBegin,
                      .start = first - 40 + pick(0, 40),
                      .interval = pick(1, 2),
                      .monthDay = fromEnd ? pick(1, 4) : pick(1, 31)};
            plan.date = plan.start;
            add(plan);
        }
        for (int i = 0; i < 6; ++i)
            add({.kind = Kind::Yearly,
                 .date = DaysFromCivil(2020, 2, 29),
                 .start = DaysFromCivil(2020, 2, 29)});
        // Snoozing ones, on days and at times that the machine is awake for.
        // A snooze of 15 minutes makes the alarm due again 16 minutes after its time: too late
        // to ring again, unless it rings when overdue.
        for (int i = 0; i < 12; ++i) {
            add({.kind = Kind::Once,
                 .date = first + 1 + pick(0, kDays - 2),
                 .hour = 14,
                 .minute = 5 * pick(0, 2),
                 .playIfOverdue = i % 3 == 2,
                 .snooze = i % 3 == 0 ? 5 : 15});
        }
        add({.kind = Kind::Daily, .date = first - 5, .start = first - 5, .hour = 14, .snooze = 5});
        // Every day at midnight: it rings on the first tick of the day, after the new-day work.
        add({.kind = Kind::Daily, .date = first - 5, .start = first - 5, .hour = 0, .message = false});
        return plans;
    }

    // The span that runs at the moment, if any.
    const Span* SpanAt(const std::vector<Span>& spans, long second) const
    {
        for (const Span& span : spans)
            if (second >= span.from && second < span.to)
                return &span;
        return nullptr;
    }

    // When the program first looks at an occurrence at `second`: then, when it runs; at the next
    // start or wake-up of the same day; never when the day is over before.
    std::optional<long> FirstLook(const std::vector<Span>& spans, long second) const
    {
        if (SpanAt(spans, second))
            return second;
        for (const Span& span : spans)
            if (span.from > second)
                return span.from / 86400 == second / 86400 ? std::optional<long>(span.from) : std::nullopt;
        return std::nullopt;
    }
};

TEST_F(SimulatedMonth, EveryOccurrenceRingsOnceOrIsOverdueAndTheFilesHoldTheDoneBits)
{
    StoreTestEnv env(At(first, 6, 0));
    JumpingClock clock;
    env.profile.WriteString("Options", "StartingDate", "02/09/2024");

    const std::vector<Plan> plans = MakeAlarms();
    std::map<long, std::vector<Alarm>> dayFiles;
    std::vector<Alarm> periodicals;
    std::map<std::string, int> snoozeOf;
    for (const Plan& plan : plans) {
        (plan.kind == Kind::Once ? dayFiles[plan.date] : periodicals).push_back(plan.Record());
        snoozeOf[plan.Text()] = plan.snooze;
    }
    for (const auto& [day, alarms] : dayFiles)
        ASSERT_TRUE(env.files->SaveFile(alarms, env.Path(AlarmFiles::FileName(At(day)))));
    ASSERT_TRUE(env.files->SaveFile(periodicals, env.Path(AlarmFiles::kPeriodicalFileName)));

    RingLog log(clock, first);
    User user(clock, snoozeOf);
    const std::vector<Span> spans = Spans();
    std::unique_ptr<Program> program;
    for (const Span& span : spans) {
        const DateTime from = At(first + span.from / 86400);
        clock.SetDate(from.GetYear(), from.GetMonth(), from.GetDay(), 0, 0, 0);
        clock.Advance(static_cast<int>(span.from % 86400));
        if (span.newProcess) {
            program.reset(); // the old process ends before the new one reads the files
            program = std::make_unique<Program>(*env.options, user, log.actions, clock);
        }
        // The window stays hidden: the program wakes on each whole minute, and a second after a
        // tick that found an alarm due (after a start, a backlog is handled one alarm per tick).
        while (SecondsOf(clock.Now(), first) < span.to) {
            program->heartbeat->Tick();
            const bool everySecond = program->busy.Busy() || program->heartbeat->FoundDue();
            clock.Advance(TickSchedule::DelayMs(clock.Now(), 0, everySecond) / TickSchedule::kSecondMs);
        }
    }
    ASSERT_FALSE(program->busy.Busy());
    program.reset();

    // What should have rung, and when.
    std::map<std::string, std::vector<long>> expected;
    std::set<std::pair<int, long>> handled; // (alarm, day) that the program looked at
    for (const Plan& plan : plans) {
        for (long day = first; day <= last; ++day) {
            if (!plan.Occurs(day))
                continue;
            const long due = (day - first) * 86400L + plan.hour * 3600L + plan.minute * 60L;
            const auto look = FirstLook(spans, due);
            if (!look)
                continue;
            handled.insert({plan.id, day});
            const long late = (*look - due) / 60;
            if (late >= AlarmStore::kOverdueWindow && !plan.playIfOverdue)
                continue;
            expected[plan.Text()].push_back(*look);
            if (plan.RingsAfterSnooze())
                expected[plan.Text()].push_back(due + (plan.snooze + 1) * 60L);
        }
    }

    for (const Plan& plan : plans) {
        const std::vector<long>& want = expected[plan.Text()];
        const std::vector<long>& got = log.rings[plan.Text()];
        ASSERT_EQ(got.size(), want.size())
            << plan.Text() << " rang " << got.size() << " times, not " << want.size() << " (first "
            << (got.empty() ? -1 : got[0]) << ", due " << plan.hour << ":" << plan.minute << " on day "
            << plan.date - first << ")";
        for (size_t i = 0; i < want.size(); ++i) {
            // Alarms of one minute ring one per tick; after a start the overdue ones wait in a
            // backlog that takes a few minutes.
            EXPECT_GE(got[i], want[i]) << plan.Text() << " rang early";
            const bool afterStart =
                std::any_of(spans.begin(), spans.end(), [&](const Span& s) { return s.from == want[i]; });
            EXPECT_LT(got[i], want[i] + (afterStart ? 600 : 90)) << plan.Text() << " rang late";
        }
    }

    // The files: a target-date alarm is done when the program looked at its day's occurrence;
    // a periodical one when it occurred on the last day. A snooze that rang again was stopped;
    // one that came too late stays in the record, passed over.
    for (const auto& [day, msgs] : dayFiles) {
        std::vector<Alarm> stored;
        env.files->LoadFile(stored, env.Path(AlarmFiles::FileName(At(day))), clock.Now());
        ASSERT_EQ(stored.size(), msgs.size());
        for (const Alarm& msg : stored) {
            const int id = std::stoi(msg.text.substr(1));
            const bool looked = handled.count({id, day}) == 1;
            EXPECT_EQ(msg.IsDone(), looked) << msg.text << " on day " << day - first;
            EXPECT_EQ(msg.snoozeMinutes, looked ? plans.at(static_cast<size_t>(id)).SnoozeLeft() : 0)
                << msg.text;
        }
    }
    std::vector<Alarm> stored;
    env.files->LoadFile(stored, env.Path(AlarmFiles::kPeriodicalFileName), clock.Now());
    ASSERT_EQ(stored.size(), periodicals.size());
    for (const Alarm& msg : stored) {
        const Plan& plan = plans.at(static_cast<size_t>(std::stoi(msg.text.substr(1))));
        EXPECT_EQ(msg.IsDone(), plan.Occurs(last)) << msg.text;
        EXPECT_EQ(msg.snoozeMinutes, 0) << msg.text;
    }
    EXPECT_EQ(env.profile.GetString("Options", "StartingDate", ""), "03/11/2024");
}

// Periodical alarms made weeks before the month are edited one morning from their marks on the
// clock face. Each still rings that day unless its time of day has passed, and the calendar
// stays on the day of the edit.
TEST_F(SimulatedMonth, PeriodicalsMadeWeeksEarlierRingOnTheDayTheyAreEdited)
{
    StoreTestEnv env(At(first, 6, 0));
    JumpingClock clock;
    env.profile.WriteString("Options", "StartingDate", "02/09/2024");

    struct Editor : AlarmEditor
    {
        std::function<void(Alarm&)> change;
        bool EditAlarm(Alarm& record, DateTime&, bool) override
        {
            change(record);
            return true;
        }
    } editor;

    const long editDay = first + 3; // a Tuesday
    const int days = 7;
    const auto made = [](Plan plan, long on) {
        plan.message = false;
        plan.date = plan.start = on;
        return plan;
    };
    // Moved from 09:00 to 10:00 on the morning of the edit.
    const Plan moved = made({.id = 0, .kind = Kind::Daily, .hour = 9}, first - 21);
    // Kept as it was: Monday to Friday at noon, and every day at 07:00, rung before the edit.
    const Plan workdays = made({.id = 1, .kind = Kind::Weekly, .weekdays = 0x3e0, .hour = 12}, first - 36);
    const Plan early = made({.id = 2, .kind = Kind::Daily, .hour = 7}, first - 28);
    ASSERT_TRUE(env.files->SaveFile({moved.Record(), workdays.Record(), early.Record()},
                                    env.Path(AlarmFiles::kPeriodicalFileName)));

    std::map<std::string, int> noSnooze;
    RingLog log(clock, first);
    User user(clock, noSnooze);
    NullHost host;
    clock.SetDate(2024, 2, 10, 6, 0, 0);
    AlarmStore store(*env.options, clock);
    store.Init(nullptr);
    AlarmEditFlow editFlow(store, &editor);
    HeartbeatStoreAdapter heartbeatStore(store, editFlow);
    BusyState busy;
    Heartbeat heartbeat(heartbeatStore, host, user, log.actions, *env.options, clock, busy);

    bool edited = false;
    while (SecondsOf(clock.Now(), first) < days * 86400L) {
        if (!edited && SecondsOf(clock.Now(), first) >= (editDay - first) * 86400L + 8 * 3600L) {
            edited = true;
            editor.change = [](Alarm& msg) { msg.time = TimeOfDay(10, 0); };
            editFlow.EditAt(9, 0, false);
            editor.change = [](Alarm&) {};
            editFlow.EditAt(12, 0, false);
            editFlow.EditAt(7, 0, false);
            EXPECT_EQ(DayOf(store.SelectedDate()), editDay);
        }
        heartbeat.Tick();
        clock.Advance(TickSchedule::DelayMs(clock.Now(), 0, busy.Busy() || heartbeat.FoundDue()) /
                      TickSchedule::kSecondMs);
    }
    ASSERT_TRUE(edited);

    const auto expectRings = [&](const Plan& plan, int hourFromEdit) {
        std::vector<long> want;
        for (long day = first; day < first + days; ++day)
            if (plan.Occurs(day))
                want.push_back((day - first) * 86400L + (day < editDay ? plan.hour : hourFromEdit) * 3600L);
        const std::vector<long>& got = log.rings[plan.Text()];
        ASSERT_EQ(got.size(), want.size()) << plan.Text();
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_GE(got[i], want[i]) << plan.Text();
            EXPECT_LT(got[i], want[i] + 60) << plan.Text();
        }
    };
    expectRings(moved, 10);
    expectRings(workdays, 12);
    expectRings(early, 7);

    std::vector<Alarm> stored;
    env.files->LoadFile(stored, env.Path(AlarmFiles::kPeriodicalFileName), clock.Now());
    ASSERT_EQ(stored.size(), 3u);
    for (const Alarm& msg : stored) {
        const Plan& plan = msg.text == moved.Text() ? moved : msg.text == workdays.Text() ? workdays : early;
        EXPECT_EQ(DayOf(msg.date), plan.date) << msg.text; // still the day it was made
    }
}

// Days with windows held open: the user leaves one alarm's message open for a long while, and
// the program's timer keeps ticking (every ten seconds here) under it, as a modal window lets it.
class HoldingUser : public FiringWindows
{
public:
    HoldingUser(JumpingClock& clock, long firstDay) : m_clock(clock), m_firstDay(firstDay) {}

    MessageChoice ShowAlarmMessage(Alarm& alarm) override
    {
        shown.push_back(alarm.text);
        const auto hold = holdUntil.find(alarm.text);
        if (hold != holdUntil.end() && heartbeat)
            TickUntil(hold->second);
        else
            m_clock.Advance(15);
        return MessageChoice::Stop;
    }
    CountdownEnd ShutDownCountdown(int) override { return CountdownEnd::Cancelled; }
    // Ticks the heartbeat every ten seconds up to the moment, seconds since the first day.
    void TickUntil(long second)
    {
        while (SecondsOf(m_clock.Now(), m_firstDay) < second) {
            m_clock.Advance(10);
            heartbeat->Tick();
        }
    }

    std::map<std::string, long> holdUntil; // alarm text -> when its message is closed
    std::vector<std::string> shown;
    Heartbeat* heartbeat = nullptr;

private:
    JumpingClock& m_clock;
    long m_firstDay;
};

class HeldWindows : public ::testing::Test
{
protected:
    static Alarm Record(const std::string& text, int h, int m, uint32_t periodFlags = 0)
    {
        Alarm msg(h, m);
        msg.text = text;
        msg.flags = AlarmFlag::Speak | AlarmFlag::ShowMessage;
        msg.periodFlags = periodFlags;
        msg.start = msg.date = At(DaysFromCivil(2024, 2, 1));
        return msg;
    }
    long Second(long day, int h, int m) const { return (day - first) * 86400L + h * 3600L + m * 60L; }
    std::vector<Alarm> File(long day) const
    {
        std::vector<Alarm> msgs;
        env.files->LoadFile(msgs, env.Path(AlarmFiles::FileName(At(day))), clock.Now());
        return msgs;
    }
    void Start(int h, int m)
    {
        clock.SetDate(2024, 2, 10, h, m, 0);
        env.profile.WriteString("Options", "StartingDate", "02/10/2024");
        program = std::make_unique<Program>(*env.options, user, rings.actions, clock);
        user.heartbeat = program->heartbeat.get();
    }

    const long first = DaysFromCivil(2024, 2, 10);
    StoreTestEnv env{At(DaysFromCivil(2024, 2, 10), 20, 0)};
    JumpingClock clock;
    RingLog rings{clock, first};
    HoldingUser user{clock, first};
    std::unique_ptr<Program> program;
};

TEST_F(HeldWindows, AMessageLeftOpenOvernightKeepsAndRingsTheMorningsAlarms)
{
    ASSERT_TRUE(env.files->SaveFile({Record("evening", 21, 0)}, env.Path(AlarmFiles::FileName(At(first)))));
    ASSERT_TRUE(env.files->SaveFile({Record("morning", 7, 0), Record("later", 9, 0)},
                                    env.Path(AlarmFiles::FileName(At(first + 1)))));
    ASSERT_TRUE(env.files->SaveFile({Record("daily", 6, 30, PeriodFlag::Daily)},
                                    env.Path(AlarmFiles::kPeriodicalFileName)));
    user.holdUntil["evening"] = Second(first + 1, 7, 30); // stopped the next morning
    Start(20, 0);
    user.TickUntil(Second(first + 1, 10, 0));
    program.reset();

    EXPECT_EQ(rings.rings["evening"], std::vector<long>{Second(first, 21, 0)});
    for (const char* held : {"morning", "daily"}) {
        ASSERT_EQ(rings.rings[held].size(), 1u) << held;
        EXPECT_GE(rings.rings[held][0], Second(first + 1, 7, 30)) << held;
        EXPECT_LT(rings.rings[held][0], Second(first + 1, 7, 32)) << held;
    }
    ASSERT_EQ(rings.rings["later"].size(), 1u);
    EXPECT_LT(rings.rings["later"][0], Second(first + 1, 9, 1));

    const std::vector<Alarm> evening = File(first), morning = File(first + 1);
    ASSERT_EQ(evening.size(), 1u);
    EXPECT_TRUE(evening[0].IsDone());
    ASSERT_EQ(morning.size(), 2u);
    EXPECT_EQ(morning[0].text, "morning");
    EXPECT_TRUE(morning[0].IsDone() && morning[1].IsDone());
}

TEST_F(HeldWindows, ADialogHeldOpenAcrossAnAlarmLetsItRingOnceWhenItCloses)
{
    ASSERT_TRUE(env.files->SaveFile({Record("noon", 12, 0), Record("noon too", 12, 0)},
                                    env.Path(AlarmFiles::FileName(At(first)))));
    Start(11, 50);
    {
        BusyScope dialog(program->busy); // an editor open from 11:50 to 12:30
        user.TickUntil(Second(first, 12, 10));
        {
            BusyScope show(program->busy); // the tray's Show inside it
        }
        user.TickUntil(Second(first, 12, 30));
        EXPECT_TRUE(user.shown.empty());
    }
    user.TickUntil(Second(first, 12, 31));
    program.reset();

    EXPECT_EQ(user.shown, (std::vector<std::string>{"noon", "noon too"}));
    for (const char* text : {"noon", "noon too"}) {
        ASSERT_EQ(rings.rings[text].size(), 1u) << text;
        EXPECT_GE(rings.rings[text][0], Second(first, 12, 30)) << text;
    }
    for (const Alarm& alarm : File(first))
        EXPECT_TRUE(alarm.IsDone()) << alarm.text;
}

} // namespace
