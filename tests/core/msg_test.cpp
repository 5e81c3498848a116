// Alarm record: plain construction, new alarms from the presetting, copies, equality, display texts, sort
// keys, snooze choices.
#include "model/clock.h"
#include "model/msg.h"
#include "model/snooze_collection.h"
#include "settings/alarm_presetting.h"
#include "settings/options.h"
#include "settings/profile_store.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Supplies just the media folder, from which the default sound path "/opt/cw/Media/tada.wav" in
// the tests is made up.
class MediaOnlyLocator : public NoFolderLocator
{
public:
    std::string ProgramMediaFolder() const override { return "/opt/cw/Media"; }
};

// A record built in a known world: a fixed clock, an empty memory store, known options.
class MsgTest : public ::testing::Test
{
protected:
    MsgTest()
        : m_clock(COleDateTime(2007, 3, 9, 15, 30, 42)), m_scopedClock(m_clock),
          m_options(m_locator, COptions::SkinsLookup::Skip)
    {
        // The process-wide settings now point at members of this fixture. Tests fill m_store
        // directly, and the code under test reads the same store through the process setting.
        SetProfileStore(&m_store);
        SetOptions(&m_options);
    }
    // The destructor body runs before the members are destroyed, so the process-wide pointers are
    // cleared while their targets still exist.
    ~MsgTest() override
    {
        SetOptions(nullptr);
        SetProfileStore(nullptr);
    }

    // A new alarm as the program makes one, from the process settings and clock.
    CMsg New(CHourMinute time = {}) const { return newAlarm(currentAlarmPresetting(), m_clock.Now(), time); }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. m_scopedClock is built on m_clock and m_options on m_locator, so each must stay
    // below the one it uses.
    FixedClock m_clock;
    ScopedClock m_scopedClock;
    MemoryProfileStore m_store;
    MediaOnlyLocator m_locator;
    COptions m_options;
};

TEST_F(MsgTest, ARecordIsBuiltFromItsOwnValuesOnly)
{
    // The stored values all differ from those expected below, so a constructor that looked into
    // the presetting would be noticed.
    m_store.WriteInt("MsgPresetting", "nFlags", 0x246);
    m_store.WriteInt("MsgPresetting", "nSnoozeMinutes", 15);
    m_store.WriteString("MsgPresetting", "sText", "Tea");
    m_store.WriteString("MsgPresetting", "sSoundFile", "bell.wav");
    for (const CMsg& msg : {CMsg(), CMsg(7, 45)}) {
        EXPECT_EQ(msg.nFlags, 7u);
        EXPECT_EQ(msg.nSnoozeMinutes, 0);
        EXPECT_EQ(msg.sText, "");
        EXPECT_EQ(msg.sSoundFile, "");
        EXPECT_EQ(msg.dtStart, COleDateTime());
        EXPECT_EQ(msg.dtEnd, COleDateTime());
        EXPECT_EQ(msg.nInterval, 1);
    }
    // Without arguments the time is -1:-1, which stands for no time set. With a time given,
    // tmLastRing starts out equal to the alarm time.
    EXPECT_EQ(CMsg().tmAlarm, CHourMinute(-1, -1));
    EXPECT_EQ(CMsg(7, 45).tmLastRing, CHourMinute(7, 45));
}

// The store is empty here, so what is checked are the built-in defaults, with the start date from
// the fixed clock and the sound path from the locator.
TEST_F(MsgTest, NewAlarmTakesItsDefaultsFromTheClockAndTheSettings)
{
    const CMsg msg = New();
    EXPECT_EQ(msg.tmAlarm, CHourMinute(-1, -1));
    EXPECT_EQ(msg.tmLastRing, CHourMinute(-1, -1));
    EXPECT_EQ(msg.nFlags, 7u);
    EXPECT_EQ(msg.nSnoozeMinutes, 0);
    EXPECT_EQ(msg.sSoundFile, "/opt/cw/Media/tada.wav");
    EXPECT_EQ(msg.sText, "");
    EXPECT_EQ(msg.nPeriodFlags, 0u);
    EXPECT_EQ(msg.dtDate, COleDateTime(0.0));
    // The start is the clock's day at one second past midnight; the 15:30:42 of the fixed clock is
    // dropped.
    EXPECT_EQ(msg.dtStart, COleDateTime(2007, 3, 9, 0, 0, 1));
    EXPECT_EQ(msg.dtEnd, COleDateTime(2012, 3, 7, 0, 0, 1)); // 1825 days, two leap days on the way
    EXPECT_EQ(msg.nEndType, 0);
    EXPECT_EQ(msg.nInterval, 1);
    EXPECT_EQ(msg.nEventCount, 1);
    EXPECT_EQ(msg.nMonthDay, 1);
    EXPECT_EQ(msg.sPresetSection, "MsgPresetting");

    const CMsg at = New(CHourMinute(7, 45));
    EXPECT_EQ(at.tmAlarm, CHourMinute(7, 45));
    EXPECT_EQ(at.tmLastRing, CHourMinute(7, 45));
}

TEST_F(MsgTest, StartIsTakenOnTheDayOfTheClockJustBeforeMidnight)
{
    // One second before the year ends, so a start rounded up or taken from a second clock reading
    // could land on the next day. The end is again 1825 days on: five years less the leap days of
    // 2008 and 2012, hence December 29.
    m_clock.Set(COleDateTime(2007, 12, 31, 23, 59, 59));
    const CMsg msg = New();
    EXPECT_EQ(msg.dtStart, COleDateTime(2007, 12, 31, 0, 0, 1));
    EXPECT_EQ(msg.dtEnd, COleDateTime(2012, 12, 29, 0, 0, 1));
}

TEST_F(MsgTest, PresettingReplacesTheDefaultsOfTheKeysItHolds)
{
    m_store.WriteInt("MsgPresetting", "nFlags", 0x246);
    m_store.WriteInt("MsgPresetting", "nSnoozeMinutes", 15);
    m_store.WriteString("MsgPresetting", "sText", "Tea");
    m_store.WriteString("MsgPresetting", "sMusicFile", "m.ogg");
    m_store.WriteString("MsgPresetting", "sRunFile", "run.sh");
    // The same key in another section must have no effect, so sSoundFile still has its default
    // below.
    m_store.WriteString("Options", "sSoundFile", "not the presetting section.wav");
    const CMsg msg = New(CHourMinute(6, 0));
    EXPECT_EQ(msg.nFlags, 0x246u);
    EXPECT_EQ(msg.nSnoozeMinutes, 15);
    EXPECT_EQ(msg.sText, "Tea");
    EXPECT_EQ(msg.sMusicFile, "m.ogg");
    EXPECT_EQ(msg.sRunFile, "run.sh");
    EXPECT_EQ(msg.sSoundFile, "/opt/cw/Media/tada.wav");

    // New reads the presetting afresh on each call, so a value stored between two calls shows up
    // in the second.
    m_store.WriteString("MsgPresetting", "sSoundFile", "bell.wav");
    EXPECT_EQ(New().sSoundFile, "bell.wav");
}

// The fields get values other than the constructor's, so one left out of a copy shows. tmLastRing
// is moved to 8:20 for that reason, as the constructor already sets it to 8:15. A field added to
// CMsg needs a line here and, if equality ignores it, one in expectSameFields.
TEST_F(MsgTest, CopiesAndMovesCarryEveryFieldButThePresetSection)
{
    CMsg source(8, 15);
    source.nFlags = 0x3F7;
    source.nSnoozeMinutes = 30;
    source.tmLastRing = CHourMinute(8, 20);
    source.sText = "a";
    source.sSoundFile = "b";
    source.sRunFile = "c";
    source.sMusicFile = "d";
    source.nPeriodFlags = 0x4004;
    source.dtDate = COleDateTime(2007, 1, 2, 0, 0, 0);
    source.dtStart = COleDateTime(2007, 1, 3, 0, 0, 1);
    source.dtEnd = COleDateTime(2007, 1, 4, 0, 0, 1);
    source.nEndType = 2;
    source.nInterval = 3;
    source.nEventCount = 4;
    source.nMonthDay = 5;
    // Equality ignores the snooze, last ring, range and interval fields, so comparing the records
    // alone would not notice their loss; they are checked one by one.
    const auto expectSameFields = [&](const CMsg& copy) {
        EXPECT_EQ(copy, source);
        EXPECT_EQ(copy.nSnoozeMinutes, 30);
        EXPECT_EQ(copy.tmLastRing, CHourMinute(8, 20));
        EXPECT_EQ(copy.dtStart, source.dtStart);
        EXPECT_EQ(copy.dtEnd, source.dtEnd);
        EXPECT_EQ(copy.nEndType, 2);
        EXPECT_EQ(copy.nInterval, 3);
        EXPECT_EQ(copy.nEventCount, 4);
        EXPECT_EQ(copy.nMonthDay, 5);
    };

    const CMsg copied(source);
    expectSameFields(copied);
    // Copy construction leaves the section name empty, whereas assignment below leaves the target
    // with the name it had.
    EXPECT_EQ(copied.sPresetSection, "");

    CMsg assigned(1, 1);
    assigned = source;
    expectSameFields(assigned);
    EXPECT_EQ(assigned.sPresetSection, "MsgPresetting"); // its own, not the source's

    // The move takes from a separate copy, so source keeps its values for the comparison.
    CMsg temp(source);
    const CMsg moved(std::move(temp));
    expectSameFields(moved);
    EXPECT_EQ(moved.sPresetSection, "");
}

// Each row changes one thing in a copy of the same record. Rows marked true touch schedule details
// and ring state that equality leaves out; the others touch what identifies an alarm. Text is
// compared with case, and the status of dtDate counts as well as its value.
TEST_F(MsgTest, EqualityLooksAtTheIdentifyingFieldsOnly)
{
    struct Case
    {
        const char* change;
        std::function<void(CMsg&)> apply;
        bool stillEqual;
    };
    const Case cases[] = {
        {"nSnoozeMinutes", [](CMsg& m) { m.nSnoozeMinutes = 5; }, true},
        {"tmLastRing", [](CMsg& m) { m.tmLastRing = CHourMinute(9, 9); }, true},
        {"dtStart", [](CMsg& m) { m.dtStart += COleDateTimeSpan(1.0); }, true},
        {"dtEnd", [](CMsg& m) { m.dtEnd += COleDateTimeSpan(1.0); }, true},
        {"nEndType", [](CMsg& m) { m.nEndType = 1; }, true},
        {"nInterval", [](CMsg& m) { m.nInterval = 2; }, true},
        {"nEventCount", [](CMsg& m) { m.nEventCount = 2; }, true},
        {"nMonthDay", [](CMsg& m) { m.nMonthDay = 2; }, true},
        {"nPeriodFlags", [](CMsg& m) { m.nPeriodFlags = PeriodFlag::Daily; }, false},
        {"nFlags", [](CMsg& m) { m.nFlags |= MsgFlag::Done; }, false},
        {"tmAlarm hour", [](CMsg& m) { m.tmAlarm.nHour = 11; }, false},
        {"tmAlarm minute", [](CMsg& m) { m.tmAlarm.nMinute = 31; }, false},
        {"sText case", [](CMsg& m) { m.sText = "TEA"; }, false},
        {"sSoundFile", [](CMsg& m) { m.sSoundFile += "x"; }, false},
        {"sRunFile", [](CMsg& m) { m.sRunFile = "x"; }, false},
        {"sMusicFile", [](CMsg& m) { m.sMusicFile = "x"; }, false},
        {"dtDate", [](CMsg& m) { m.dtDate = COleDateTime(2007, 3, 9, 0, 0, 0); }, false},
        {"dtDate status", [](CMsg& m) { m.dtDate.SetStatus(COleDateTime::null); }, false},
    };
    CMsg base(10, 30);
    base.sText = "tea";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // A fresh copy for each row keeps the changes from adding up.
        CMsg changed(base);
        c.apply(changed);
        // Both operators are checked, so that they cannot drift apart.
        EXPECT_EQ(changed == base, c.stillEqual);
        EXPECT_EQ(changed != base, !c.stillEqual);
    }
}

// The line is the time, a blank, then the text or "No text", and " Z.z.z" when a snooze is set.
// The cut adds no dots, and line breaks in the text are kept.
TEST_F(MsgTest, DisplayLineShowsTimeAndTheTextCutToFiftyCharacters)
{
    struct Case
    {
        int hour, minute;
        std::string text;
        int snooze;
        std::string line;
    };
    const std::string sixty(60, 'x');
    // Sixty characters in 120 bytes: the cut to fifty characters must leave 100 bytes, which is
    // why the expected line takes substr(0, 100).
    std::string umlauts;
    for (int i = 0; i < 60; ++i)
        umlauts += "\xc3\xa4"; // a two-byte character
    const Case cases[] = {
        {0, 0, "", 0, "00:00 No text"},
        {7, 5, "Tea", 0, "07:05 Tea"},
        {23, 59, "Tea", 15, "23:59 Tea Z.z.z"},
        {9, 0, "", 5, "09:00 No text Z.z.z"},
        {12, 0, "two\nlines", 0, "12:00 two\nlines"},
        {12, 0, sixty, 0, "12:00 " + sixty.substr(0, 50)},
        {12, 0, umlauts, 0, "12:00 " + umlauts.substr(0, 100)},
        // times out of range, as a damaged file may hold, print as "%02d" prints them
        {-1, -1, "x", 0, "-1:-1 x"},
        {100, 7, "x", 0, "100:07 x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CMsg msg(c.hour, c.minute);
        msg.sText = c.text;
        msg.nSnoozeMinutes = c.snooze;
        EXPECT_EQ(msg.DisplayLine(), c.line);
    }
}

// The count is of characters: a byte of the form 10xxxxxx belongs to the character before it and
// is not counted.
TEST(Utf8Left, CutsAtCharacterBoundaries)
{
    struct Case
    {
        std::string text;
        size_t n;
        std::string left;
    };
    // One literal is split before "b" because b is a hex digit and would be read as part of the
    // \xa4 escape. In the last row the two stray bytes count for nothing, so z is the first
    // character and a limit of 1 keeps all three bytes.
    const Case cases[] = {
        {"", 3, ""},
        {"abc", 0, ""},
        {"abc", 2, "ab"},
        {"abc", 5, "abc"},
        {"a\xc3\xa4"
         "b",
         2, "a\xc3\xa4"},                                // two-byte character kept whole
        {"\xe2\x82\xac\xe2\x82\xac", 1, "\xe2\x82\xac"}, // three-byte euro signs
        {"\xf0\x9f\x94\x94x", 1, "\xf0\x9f\x94\x94"},    // four-byte bell
        {"\x80\x80z", 1, "\x80\x80z"},                   // stray continuation bytes stay attached
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8Left(c.text, c.n), c.left) << c.text << " " << c.n;
}

// With several kinds set the earlier one in the order daily, weekly, monthly, yearly gives the
// name, as the two mixed rows show. An interval of 1 is left out, but 0 is printed.
TEST_F(MsgTest, PeriodNameNamesTheFirstKindAndAnIntervalOtherThanOne)
{
    struct Case
    {
        uint32_t flags;
        int interval;
        const char* name;
    };
    const Case cases[] = {
        {0, 1, "Once"},
        {PeriodFlag::Daily, 3, "Daily*3"},
        {PeriodFlag::Weekly | PeriodFlag::Sunday, 2, "Weekly*2"},
        {PeriodFlag::Monthly, 1, "Monthly"},
        {PeriodFlag::Yearly, 1, "Yearly"},
        {PeriodFlag::Weekly | PeriodFlag::Monthly, 1, "Weekly"},
        {PeriodFlag::Daily | PeriodFlag::Yearly, 1, "Daily"},
        {0, 0, "Once*0"},
    };
    for (const auto& c : cases) {
        CMsg msg(1, 0);
        msg.nPeriodFlags = c.flags;
        msg.nInterval = c.interval;
        EXPECT_EQ(msg.PeriodName(), c.name);
        EXPECT_EQ(msg.IsPeriodical(), (c.flags & PeriodFlag::KindMask) != 0);
    }
}

// Keys count in minutes. Each kind has a block of 5356800: daily starts at one block, weekly at
// two, monthly at three, yearly at four. A one-time alarm gets -1 and so sorts ahead of them.
// Within a block the time adds hour * 60 + minute, so 10:30 adds 630.
TEST_F(MsgTest, PeriodicalSortKeyGroupsByKindThenDateThenTime)
{
    struct Case
    {
        uint32_t flags;
        int monthOfDate, dayOfDate;
        int hour, minute;
        long key;
    };
    const uint32_t weekly = PeriodFlag::Weekly;
    // Sunday is the lowest weekday bit; shifting it by 1 gives Monday, by 5 Friday and by 6
    // Saturday.
    const uint32_t monday = PeriodFlag::Sunday << 1, friday = PeriodFlag::Sunday << 5;
    // Weekly adds 535680 for each day position counted from Sunday as 1: Monday gives 10713600 + 2
    // * 535680 = 11784960. With several days the first one counts, so Monday and Friday sort as
    // Monday; with none nothing is added. Yearly adds 44640 per month, which is 31 days of 1440
    // minutes, plus 1440 per day. Daily combined with yearly sorts as daily and ignores the date.
    const Case cases[] = {
        {0, 1, 1, 10, 0, -1},
        {PeriodFlag::Daily, 1, 1, 10, 30, 5356800 + 630},
        {weekly | PeriodFlag::Sunday, 1, 1, 0, 0, 11249280},
        {weekly | monday | friday, 1, 1, 1, 0, 11784960 + 60},
        {weekly | friday, 1, 1, 0, 0, 13927680},
        {weekly | (PeriodFlag::Sunday << 6), 1, 1, 0, 0, 14463360},
        {weekly, 1, 1, 23, 59, 10713600 + 1439},
        {PeriodFlag::Monthly, 5, 20, 8, 0, 16070400 + 20 * 1440 + 480},
        {PeriodFlag::Yearly, 7, 14, 8, 0, 21427200 + 7 * 44640 + 14 * 1440 + 480},
        {PeriodFlag::Daily | PeriodFlag::Yearly, 7, 14, 0, 0, 5356800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CMsg msg(c.hour, c.minute);
        msg.nPeriodFlags = c.flags;
        msg.nMonthDay = 3; // a monthly key uses the day of dtDate
        // The year enters none of the expected keys; month and day matter just for the kinds that
        // use them.
        msg.dtDate = COleDateTime(2007, c.monthOfDate, c.dayOfDate, 0, 0, 0);
        EXPECT_EQ(msg.PeriodicalSortKey(), c.key);
    }
}

TEST(SnoozeCollection, MapsLabelsMinutesAndIndexes)
{
    const std::pair<const char*, int> choices[] = {
        {"Disabled", 0}, {"5 minutes", 5}, {"10 minutes", 10}, {"15 minutes", 15}, {"30 minutes", 30},
        {"1 hour", 60},  {"2 hours", 120}, {"4 hours", 240},   {"8 hours", 480},
    };
    // The loop below runs over nine fixed entries, so a differing count ends the test first.
    ASSERT_EQ(CSnoozeCollection::GetCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(CSnoozeCollection::Label(i), choices[i].first);
        EXPECT_EQ(CSnoozeCollection::Minutes(i), choices[i].second);
        EXPECT_EQ(CSnoozeCollection::IndexOf(choices[i].second), i);
    }
    // Minutes must match a choice exactly: 7 is not rounded to 5 or 10, and the result is -1.
    for (int other : {-5, 1, 7, 45, 481})
        EXPECT_EQ(CSnoozeCollection::IndexOf(other), -1) << other;
    EXPECT_EQ(CSnoozeCollection::Label(9), "");
    EXPECT_EQ(CSnoozeCollection::Label(-1), "");
    // An index past the end gives 0 minutes, the same as "Disabled", so the number alone does not
    // tell the two apart.
    EXPECT_EQ(CSnoozeCollection::Minutes(9), 0);
}

} // namespace
