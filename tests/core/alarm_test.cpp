// SPDX-License-Identifier: GPL-3.0-or-later
// Alarm record: plain construction, new alarms from the presetting, copies, equality, display texts, sort
// keys, snooze choices.
#include "core/model/alarm.h"
#include "core/model/clock.h"
#include "core/model/snooze_choices.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pins down how an alarm record is built, copied, compared, shown and sorted, and how text cutting
// and the snooze choices behave. The fixture ties a fixed clock, a memory store and a fake media
// folder into one settings object. Tests put keys into the store and then call New(), which reads
// the presetting through those settings and adds the clock's time. GoogleTest builds a fresh
// fixture for each test, so stored keys and a changed clock do not leak from one test to the next.
// The remaining checks run tables of cases against directly built records or free functions.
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
        : m_clock(DateTime(2007, 3, 9, 15, 30, 42)),
          m_options(m_store, m_locator, m_clock, Settings::SkinsLookup::Skip)
    {}

    // A new alarm as the program makes one, from the settings and the clock.
    Alarm New(TimeOfDay time = {}) const
    {
        // The presetting is read anew on each call, so a key written between two calls shows in
        // the second alarm. Without an argument the time is the unset value, -1:-1.
        return newAlarm(readAlarmPresetting(m_options), m_clock.Now(), time);
    }

    // The order of declaration matters: m_options is built from the three members above it, so it
    // must stay last to be constructed after them and destroyed before them.
    FixedClock m_clock;
    MemoryProfileStore m_store;
    MediaOnlyLocator m_locator;
    Settings m_options;
};

TEST_F(MsgTest, ARecordIsBuiltFromItsOwnValuesOnly)
{
    // These stored values are bait: they differ from what is expected below, so a constructor that
    // looked into the settings would fail the checks.
    m_store.WriteInt("MsgPresetting", "nFlags", 0x246);
    m_store.WriteInt("MsgPresetting", "nSnoozeMinutes", 15);
    m_store.WriteString("MsgPresetting", "sText", "Tea");
    m_store.WriteString("MsgPresetting", "sSoundFile", "bell.wav");
    for (const Alarm& alarm : {Alarm(), Alarm(7, 45)}) {
        EXPECT_EQ(alarm.flags, 7u);
        EXPECT_EQ(alarm.snoozeMinutes, 0);
        EXPECT_EQ(alarm.text, "");
        EXPECT_EQ(alarm.soundFile, "");
        EXPECT_EQ(alarm.start, DateTime());
        EXPECT_EQ(alarm.end, DateTime());
        EXPECT_EQ(alarm.interval, 1);
    }
    EXPECT_EQ(Alarm().time, TimeOfDay(-1, -1));
    // The last ring starts out as the alarm's own time, not as unset.
    EXPECT_EQ(Alarm(7, 45).lastRing, TimeOfDay(7, 45));
}

TEST_F(MsgTest, NewAlarmTakesItsDefaultsFromTheClockAndTheSettings)
{
    const Alarm alarm = New();
    EXPECT_EQ(alarm.time, TimeOfDay(-1, -1));
    EXPECT_EQ(alarm.lastRing, TimeOfDay(-1, -1));
    EXPECT_EQ(alarm.flags, 7u);
    EXPECT_EQ(alarm.snoozeMinutes, 0);
    // With no sound stored, the default is a file in the locator's media folder, hence the path
    // from MediaOnlyLocator.
    EXPECT_EQ(alarm.soundFile, "/opt/cw/Media/tada.wav");
    EXPECT_EQ(alarm.text, "");
    EXPECT_EQ(alarm.periodFlags, 0u);
    EXPECT_EQ(alarm.date, DateTime(0.0));
    // The clock stands at 15:30:42, but only its day is used; the time part is set to one second
    // past midnight.
    EXPECT_EQ(alarm.start, DateTime(2007, 3, 9, 0, 0, 1));
    EXPECT_EQ(alarm.end, DateTime(2012, 3, 7, 0, 0, 1)); // 1825 days, two leap days on the way
    EXPECT_EQ(alarm.endType, 0);
    EXPECT_EQ(alarm.interval, 1);
    EXPECT_EQ(alarm.eventCount, 1);
    EXPECT_EQ(alarm.monthDay, 1);

    const Alarm at = New(TimeOfDay(7, 45));
    EXPECT_EQ(at.time, TimeOfDay(7, 45));
    EXPECT_EQ(at.lastRing, TimeOfDay(7, 45));
}

TEST_F(MsgTest, StartIsTakenOnTheDayOfTheClockJustBeforeMidnight)
{
    // The clock is moved after the settings were built, and the last second of the day must not
    // round over into 1 January.
    m_clock.Set(DateTime(2007, 12, 31, 23, 59, 59));
    const Alarm alarm = New();
    EXPECT_EQ(alarm.start, DateTime(2007, 12, 31, 0, 0, 1));
    // 1825 days are five years of 365 days; the leap days of 2008 and 2012 both fall inside, so
    // the end lands on 29 December instead of 31 December.
    EXPECT_EQ(alarm.end, DateTime(2012, 12, 29, 0, 0, 1));
}

TEST_F(MsgTest, PresettingReplacesTheDefaultsOfTheKeysItHolds)
{
    // Bit 0 is clear here but set in the default 7, so a result of exactly 0x246 shows that the
    // stored flags replace the default and are not merged with it, which would give 0x247.
    m_store.WriteInt("MsgPresetting", "nFlags", 0x246);
    m_store.WriteInt("MsgPresetting", "nSnoozeMinutes", 15);
    m_store.WriteString("MsgPresetting", "sText", "Tea");
    m_store.WriteString("MsgPresetting", "sMusicFile", "m.ogg");
    m_store.WriteString("MsgPresetting", "sRunFile", "run.sh");
    // A key of the same name in another section must have no effect, so the sound below is still
    // the default.
    m_store.WriteString("Options", "sSoundFile", "not the presetting section.wav");
    const Alarm alarm = New(TimeOfDay(6, 0));
    EXPECT_EQ(alarm.flags, 0x246u);
    EXPECT_EQ(alarm.snoozeMinutes, 15);
    EXPECT_EQ(alarm.text, "Tea");
    EXPECT_EQ(alarm.musicFile, "m.ogg");
    EXPECT_EQ(alarm.runFile, "run.sh");
    EXPECT_EQ(alarm.soundFile, "/opt/cw/Media/tada.wav");

    m_store.WriteString("MsgPresetting", "sSoundFile", "bell.wav");
    EXPECT_EQ(New().soundFile, "bell.wav");
}

TEST_F(MsgTest, CopiesAndMovesCarryEveryFieldButThePresetSection)
{
    // The values set here differ from those of a fresh Alarm(8, 15), so a field forgotten in a
    // copy shows up. The last ring of 8:20 also differs from the alarm time, which catches a copy
    // that derives it from the time again.
    Alarm source(8, 15);
    source.flags = 0x3F7;
    source.snoozeMinutes = 30;
    source.lastRing = TimeOfDay(8, 20);
    source.text = "a";
    source.soundFile = "b";
    source.runFile = "c";
    source.musicFile = "d";
    source.periodFlags = 0x4004;
    source.date = DateTime(2007, 1, 2, 0, 0, 0);
    source.start = DateTime(2007, 1, 3, 0, 0, 1);
    source.end = DateTime(2007, 1, 4, 0, 0, 1);
    source.endType = 2;
    source.interval = 3;
    source.eventCount = 4;
    source.monthDay = 5;
    // Equality ignores eight of the fields, so comparing the records is not enough; those eight
    // are checked one by one.
    const auto expectSameFields = [&](const Alarm& copy) {
        EXPECT_EQ(copy, source);
        EXPECT_EQ(copy.snoozeMinutes, 30);
        EXPECT_EQ(copy.lastRing, TimeOfDay(8, 20));
        EXPECT_EQ(copy.start, source.start);
        EXPECT_EQ(copy.end, source.end);
        EXPECT_EQ(copy.endType, 2);
        EXPECT_EQ(copy.interval, 3);
        EXPECT_EQ(copy.eventCount, 4);
        EXPECT_EQ(copy.monthDay, 5);
    };

    const Alarm copied(source);
    expectSameFields(copied);

    Alarm assigned(1, 1);
    assigned = source;
    expectSameFields(assigned);

    // The move takes from a spare copy because source must stay intact as the reference for the
    // comparison.
    Alarm temp(source);
    const Alarm moved(std::move(temp));
    expectSameFields(moved);
}

TEST_F(MsgTest, EqualityLooksAtTheIdentifyingFieldsOnly)
{
    struct Case
    {
        const char* change;
        std::function<void(Alarm&)> apply;
        bool stillEqual;
    };
    // The first eight changes touch scheduling state and keep the records equal; the other ten
    // touch identifying fields and make them differ. Text is compared with case, and a date
    // differs by its status as well.
    const Case cases[] = {
        {"nSnoozeMinutes", [](Alarm& m) { m.snoozeMinutes = 5; }, true},
        {"tmLastRing", [](Alarm& m) { m.lastRing = TimeOfDay(9, 9); }, true},
        {"dtStart", [](Alarm& m) { m.start += TimeSpan(1.0); }, true},
        {"dtEnd", [](Alarm& m) { m.end += TimeSpan(1.0); }, true},
        {"nEndType", [](Alarm& m) { m.endType = 1; }, true},
        {"nInterval", [](Alarm& m) { m.interval = 2; }, true},
        {"nEventCount", [](Alarm& m) { m.eventCount = 2; }, true},
        {"nMonthDay", [](Alarm& m) { m.monthDay = 2; }, true},
        {"nPeriodFlags", [](Alarm& m) { m.periodFlags = PeriodFlag::Daily; }, false},
        {"nFlags", [](Alarm& m) { m.flags |= AlarmFlag::Done; }, false},
        {"tmAlarm hour", [](Alarm& m) { m.time.hour = 11; }, false},
        {"tmAlarm minute", [](Alarm& m) { m.time.minute = 31; }, false},
        {"sText case", [](Alarm& m) { m.text = "TEA"; }, false},
        {"sSoundFile", [](Alarm& m) { m.soundFile += "x"; }, false},
        {"sRunFile", [](Alarm& m) { m.runFile = "x"; }, false},
        {"sMusicFile", [](Alarm& m) { m.musicFile = "x"; }, false},
        {"dtDate", [](Alarm& m) { m.date = DateTime(2007, 3, 9, 0, 0, 0); }, false},
        {"dtDate status", [](Alarm& m) { m.date.SetStatus(DateTime::null); }, false},
    };
    Alarm base(10, 30);
    base.text = "tea";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Starting from a fresh copy keeps the changes from adding up, so a result belongs to one
        // field alone.
        Alarm changed(base);
        c.apply(changed);
        EXPECT_EQ(changed == base, c.stillEqual);
        EXPECT_EQ(changed != base, !c.stillEqual);
    }
}

TEST_F(MsgTest, DisplayLineShowsTimeAndTheTextCutToFiftyCharacters)
{
    struct Case
    {
        int hour, minute;
        std::string text;
        int snooze;
        std::string line;
    };
    // Both long texts have 60 characters, but the second takes 120 bytes. Fifty characters of it
    // are 100 bytes, so a cut that counted bytes would keep only 25 of them.
    const std::string sixty(60, 'x');
    std::string umlauts;
    for (int i = 0; i < 60; ++i)
        umlauts += "\xc3\xa4"; // a two-byte character
    // The line is the time, a space, the text or "No text" when it is empty, and " Z.z.z" when the
    // snooze minutes are not zero. Line breaks in the text stay as they are.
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
        Alarm alarm(c.hour, c.minute);
        alarm.text = c.text;
        alarm.snoozeMinutes = c.snooze;
        EXPECT_EQ(alarm.DisplayLine(), c.line);
    }
}

TEST(Utf8Left, CutsAtCharacterBoundaries)
{
    struct Case
    {
        std::string text;
        size_t n;
        std::string left;
    };
    // The count n is in characters, not bytes: the cut falls before the character that would be
    // number n + 1, and continuation bytes do not count. So two stray ones before "z" are kept
    // along with it for n = 1. The literal with "b" is split because a hex escape would otherwise
    // take the b as another digit.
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

TEST_F(MsgTest, PeriodNameNamesTheFirstKindAndAnIntervalOtherThanOne)
{
    struct Case
    {
        uint32_t flags;
        int interval;
        const char* name;
    };
    // When several kinds are set, the earlier one wins: daily before yearly, weekly before
    // monthly. Weekday bits do not change the name. The suffix appears for an interval other than
    // 1, even for 0 and for an alarm that rings once.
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
        Alarm alarm(1, 0);
        alarm.periodFlags = c.flags;
        alarm.interval = c.interval;
        EXPECT_EQ(alarm.PeriodName(), c.name);
        EXPECT_EQ(alarm.IsPeriodical(), (c.flags & PeriodFlag::KindMask) != 0);
    }
}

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
    // Weekday bits run upward from Sunday, so a shift of 1 is Monday and 5 is Friday.
    const uint32_t monday = PeriodFlag::Sunday << 1, friday = PeriodFlag::Sunday << 5;
    // Keys count minutes. Kinds lie 5356800 apart, more than the parts within a kind can reach, so
    // they never mix. Weekly adds 535680 for each step of the first chosen weekday, with Sunday as
    // 1: Monday gives 10713600 + 2 * 535680 = 11784960, and Friday beside it is ignored. Monthly
    // adds only the day, yearly also 44640 (31 days) per month, daily no date at all. An alarm
    // without a kind gets -1.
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
        Alarm alarm(c.hour, c.minute);
        alarm.periodFlags = c.flags;
        alarm.monthDay = 3; // a monthly key uses the day of date
        alarm.date = DateTime(2007, c.monthOfDate, c.dayOfDate, 0, 0, 0);
        EXPECT_EQ(alarm.PeriodicalSortKey(), c.key);
    }
}

TEST(SnoozeCollection, MapsLabelsMinutesAndIndexes)
{
    const std::pair<const char*, int> choices[] = {
        {"Disabled", 0}, {"5 minutes", 5}, {"10 minutes", 10}, {"15 minutes", 15}, {"30 minutes", 30},
        {"1 hour", 60},  {"2 hours", 120}, {"4 hours", 240},   {"8 hours", 480},
    };
    // Stops the test if the count is off, since the loop below relies on nine entries.
    ASSERT_EQ(SnoozeChoices::GetCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(SnoozeChoices::Label(i), choices[i].first);
        EXPECT_EQ(SnoozeChoices::Minutes(i), choices[i].second);
        EXPECT_EQ(SnoozeChoices::IndexOf(choices[i].second), i);
    }
    // Minutes must match a choice exactly: 45 is not moved to 30 or 60 but gives -1.
    for (int other : {-5, 1, 7, 45, 481})
        EXPECT_EQ(SnoozeChoices::IndexOf(other), -1) << other;
    EXPECT_EQ(SnoozeChoices::Label(9), "");
    EXPECT_EQ(SnoozeChoices::Label(-1), "");
    // An index past the end gives 0 minutes, the same as "Disabled" at index 0, so the minutes
    // alone do not reveal a bad index; the empty label does.
    EXPECT_EQ(SnoozeChoices::Minutes(9), 0);
}

} // namespace
