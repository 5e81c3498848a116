// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_file_fuzz.cpp - any bytes as an alarm file: the reader never fails, what it reads is
// written back and read again unchanged, and every reader of a record copes with it, the
// heartbeat included.
#include "fuzz_check.h"

#include "core/firing_fakes.h"

#include "core/lists/alarm_list_rows.h"
#include "core/model/alarm_archive.h"
#include "core/model/clock.h"
#include "core/model/recurrence.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <cstring>
#include <span>

namespace {
bool SameDate(const DateTime& a, const DateTime& b)
{
    return a.GetStatus() == b.GetStatus() && std::memcmp(&a.m_dt, &b.m_dt, sizeof a.m_dt) == 0;
}

// Every field, bit for bit.
bool SameRecord(const Alarm& a, const Alarm& b)
{
    return a.flags == b.flags && a.snoozeMinutes == b.snoozeMinutes && a.time == b.time &&
           a.lastRing == b.lastRing && a.text == b.text && a.soundFile == b.soundFile &&
           a.runFile == b.runFile && a.musicFile == b.musicFile && a.periodFlags == b.periodFlags &&
           SameDate(a.date, b.date) && SameDate(a.start, b.start) && SameDate(a.end, b.end) &&
           a.endType == b.endType && a.interval == b.interval && a.eventCount == b.eventCount &&
           a.monthDay == b.monthDay;
}

// What the heartbeat, the clock face, the tray tip and the lists ask of a record.
void UseRecord(const Alarm& alarm)
{
    static const DateTime days[] = {DateTime(2024, 2, 29, 0, 0, 0), DateTime(2023, 12, 31, 0, 0, 0),
                                    DateTime(1899, 12, 30, 0, 0, 0), DateTime(9999, 12, 31, 0, 0, 0)};
    for (const DateTime& day : days)
        (void)alarm.OccursOn(day);
    (void)alarm.DisplayLine();
    (void)alarm.PeriodName();
    (void)alarm.PeriodicalSortKey();
    const DatedAlarm row{alarm.date, alarm};
    for (int type = 0; type < kListTypeCount; ++type)
        (void)AlarmListRows::Cells(type, row);
    const int kind = static_cast<int>(alarm.periodFlags & 7u);
    (void)CountEvents(kind, alarm.start, alarm.interval, alarm.end);
    (void)EndAfterEvents(kind, alarm.start, alarm.interval, alarm.eventCount);
}

// The records as today's alarms and as periodical ones, through a few ticks at noon.
void Tick(const std::vector<Alarm>& alarms)
{
    JumpingClock clock;
    clock.SetDate(2024, 2, 29, 12, 0, 0);
    EventLog log;
    MemoryAlarmStore store(log, clock);
    store.SetToday(alarms);
    store.SetPeriodicals(alarms);
    RecordingHost host(log);
    BusyState busy;
    ScriptedWindows windows(log, clock, busy);
    windows.reply = {MessageChoice::Continue, 5, 30};
    RecordingActions actions(log);
    MemoryProfileStore profile;
    const NoFolderLocator folders;
    const Settings settings(profile, folders, clock, Settings::SkinsLookup::Skip);
    Heartbeat heartbeat(store, host, windows, actions.actions, settings, clock, busy);
    for (int i = 0; i < 3; ++i) {
        heartbeat.Tick();
        clock.Advance(400);
    }
    FUZZ_CHECK(!busy.Busy());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FixedClock clock(DateTime(2024, 3, 13, 10, 0, 0));

    // Fields an older file lacks are those of a new alarm made today, as in the program.
    const Alarm model = newAlarm(AlarmPresetting{}, clock.Now());
    const std::vector<Alarm> alarms = ReadAlarmFile(std::span<const uint8_t>(data, size), model);
    for (const Alarm& alarm : alarms)
        UseRecord(alarm);
    Tick(alarms);

    MemorySink sink;
    FUZZ_CHECK(WriteAlarmFile(sink, alarms, 5, 0));
    const std::vector<Alarm> again = ReadAlarmFile(sink.Bytes(), model);
    FUZZ_CHECK(again.size() == alarms.size());
    for (size_t i = 0; i < alarms.size(); ++i)
        FUZZ_CHECK(SameRecord(alarms[i], again[i]));
    return 0;
}
