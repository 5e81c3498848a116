// alarm_file_fuzz.cpp - any bytes as an alarm file: the reader never fails, what it reads is
// written back and read again unchanged, and every reader of a record copes with it, the
// heartbeat included.
#include "fuzz_check.h"

#include "core/firing_fakes.h"

#include "lists/alarm_list_rows.h"
#include "model/alarm_archive.h"
#include "model/clock.h"
#include "model/recurrence.h"

#include <cstring>
#include <span>

namespace {
bool SameDate(const COleDateTime& a, const COleDateTime& b)
{
    return a.GetStatus() == b.GetStatus() && std::memcmp(&a.m_dt, &b.m_dt, sizeof a.m_dt) == 0;
}

// Every field, bit for bit.
bool SameRecord(const CMsg& a, const CMsg& b)
{
    return a.nFlags == b.nFlags && a.nSnoozeMinutes == b.nSnoozeMinutes && a.tmAlarm == b.tmAlarm &&
           a.tmLastRing == b.tmLastRing && a.sText == b.sText && a.sSoundFile == b.sSoundFile &&
           a.sRunFile == b.sRunFile && a.sMusicFile == b.sMusicFile && a.nPeriodFlags == b.nPeriodFlags &&
           SameDate(a.dtDate, b.dtDate) && SameDate(a.dtStart, b.dtStart) && SameDate(a.dtEnd, b.dtEnd) &&
           a.nEndType == b.nEndType && a.nInterval == b.nInterval && a.nEventCount == b.nEventCount &&
           a.nMonthDay == b.nMonthDay;
}

// What the heartbeat, the clock face, the tray tip and the lists ask of a record.
void UseRecord(const CMsg& msg)
{
    static const COleDateTime days[] = {
        COleDateTime(2024, 2, 29, 0, 0, 0), COleDateTime(2023, 12, 31, 0, 0, 0),
        COleDateTime(1899, 12, 30, 0, 0, 0), COleDateTime(9999, 12, 31, 0, 0, 0)};
    for (const COleDateTime& day : days)
        (void)msg.OccursOn(day);
    (void)msg.DisplayLine();
    (void)msg.PeriodName();
    (void)msg.PeriodicalSortKey();
    const CMsgWithDate row{msg.dtDate, msg};
    for (int type = 0; type < kListTypeCount; ++type)
        (void)CAlarmListRows::Cells(type, row);
    const int kind = static_cast<int>(msg.nPeriodFlags & 7u);
    (void)CountEvents(kind, msg.dtStart, msg.nInterval, msg.dtEnd);
    (void)EndAfterEvents(kind, msg.dtStart, msg.nInterval, msg.nEventCount);
}

// The records as today's alarms and as periodical ones, through a few ticks at noon.
void Tick(const std::vector<CMsg>& msgs)
{
    static JumpingClock clock;
    SetClock(&clock);
    clock.SetDate(2024, 2, 29, 12, 0, 0);
    EventLog log;
    MemoryAlarmStore store(log);
    store.SetToday(msgs);
    store.SetPeriodicals(msgs);
    RecordingHost host(log);
    ScriptedWindows windows(log, clock);
    windows.reply = {MessageChoice::Continue, 5, 30};
    RecordingActions actions(log);
    CHeartbeat heartbeat(store, host, windows, actions.actions);
    for (int i = 0; i < 3; ++i) {
        heartbeat.Tick();
        clock.Advance(400);
    }
    FUZZ_CHECK(BusyFlag() == 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FixedClock clock(COleDateTime(2024, 3, 13, 10, 0, 0));
    SetClock(&clock);

    // Fields an older file lacks are those of a new alarm made today, as in the program.
    const CMsg model = newAlarm(AlarmPresetting{}, clock.Now());
    const std::vector<CMsg> msgs = ReadAlarmFile(std::span<const uint8_t>(data, size), model);
    for (const CMsg& msg : msgs)
        UseRecord(msg);
    Tick(msgs);
    SetClock(&clock);

    MemorySink sink;
    FUZZ_CHECK(WriteAlarmFile(sink, msgs, 5, 0));
    const std::vector<CMsg> again = ReadAlarmFile(sink.Bytes(), model);
    FUZZ_CHECK(again.size() == msgs.size());
    for (size_t i = 0; i < msgs.size(); ++i)
        FUZZ_CHECK(SameRecord(msgs[i], again[i]));
    return 0;
}
