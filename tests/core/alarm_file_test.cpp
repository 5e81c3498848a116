// SPDX-License-Identifier: GPL-3.0-or-later
// Alarm files: the exact bytes we write, older versions, 16-bit texts, damage and failed saves.
#include "core/model/alarm_archive.h"
#include "core/model/alarm_files.h"
#include "store_test_env.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Builds archive bytes by hand, independently of the product's writer.
struct Bytes
{
    // The calls append to this vector and return the object, so a record is written as one chain
    // in the order of its bytes.
    std::vector<uint8_t> b;
    Bytes& u8(uint8_t v)
    {
        b.push_back(v);
        return *this;
    }
    // Low byte first: 0xFFFE becomes FE FF. The wider numbers are built from this one and keep the
    // same order.
    Bytes& u16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Bytes& u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Bytes& f64(double v)
    {
        // memcpy takes the bit pattern of the double without breaking the aliasing rules; the low
        // half is then written first, like the whole numbers.
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return u32(static_cast<uint32_t>(bits)).u32(static_cast<uint32_t>(bits >> 32));
    }
    Bytes& text(const std::string& s)
    {
        // One byte holds lengths up to 254 only, since 255 announces a longer prefix.
        u8(static_cast<uint8_t>(s.size())); // short texts only
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // A date takes 12 bytes: 4 for the status and 8 for the number.
    Bytes& date(int32_t status, double v) { return i32(status).f64(v); }
    // The eight fields every version holds.
    Bytes& base(uint32_t period, uint32_t flags, int h, int m, const std::string& txt, double day)
    {
        // The order is the file's order. The music and run texts are fixed, and the date gets
        // status 0.
        return u32(period).u32(flags).i32(h).i32(m).text(txt).text("music").text("run").date(0, day);
    }
};

// Accepts up to capacity bytes and ignores their content. A piece that would go over is refused
// whole, and written then keeps its value.
struct FailingSink : ByteSink
{
    size_t capacity;
    size_t written = 0;
    std::vector<size_t> chunks;
    explicit FailingSink(size_t cap) : capacity(cap) {}
    bool Write(const uint8_t*, size_t size) override
    {
        // Noted before the check, so refused pieces appear in the list too.
        chunks.push_back(size);
        if (written + size > capacity)
            return false;
        written += size;
        return true;
    }
};

void ExpectSameRecord(const Alarm& a, const Alarm& b)
{
    EXPECT_EQ(a.periodFlags, b.periodFlags);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.musicFile, b.musicFile);
    EXPECT_EQ(a.runFile, b.runFile);
    EXPECT_EQ(a.date.GetStatus(), b.date.GetStatus());
    // Status and raw number are compared separately, so null and invalid dates are checked as
    // strictly as valid ones.
    EXPECT_EQ(a.date.m_dt, b.date.m_dt);
    EXPECT_EQ(a.snoozeMinutes, b.snoozeMinutes);
    EXPECT_EQ(a.lastRing, b.lastRing);
    EXPECT_EQ(a.soundFile, b.soundFile);
    EXPECT_EQ(a.start.GetStatus(), b.start.GetStatus());
    EXPECT_EQ(a.start.m_dt, b.start.m_dt);
    EXPECT_EQ(a.end.GetStatus(), b.end.GetStatus());
    EXPECT_EQ(a.end.m_dt, b.end.m_dt);
    EXPECT_EQ(a.endType, b.endType);
    EXPECT_EQ(a.interval, b.interval);
    EXPECT_EQ(a.eventCount, b.eventCount);
    EXPECT_EQ(a.monthDay, b.monthDay);
}

// The two records of tests/fixtures/alarm_v5.alm.
std::vector<Alarm> GoldenRecords()
{
    // These values and the fixture describe the same bytes, so a change to either needs the same
    // change in the other.
    Alarm once(7, 30);
    once.flags = 0x027;
    once.text = "Wake up: Café ☕";
    once.runFile = "notes.txt";
    once.soundFile = "Media/tada.wav";
    once.date = DateTime(39150.0);
    once.snoozeMinutes = 10;
    once.lastRing = TimeOfDay(7, 40);
    // 1 / 86400.0 of a day is one second, so the start is one second past midnight and the end
    // 1825 days after it.
    once.start = DateTime(39150.0 + 1 / 86400.0);
    once.end = DateTime(39150.0 + 1825 + 1 / 86400.0);

    Alarm weekly(18, 5);
    weekly.periodFlags = PeriodFlag::Weekly | 0x0020 | 0x0200;
    weekly.flags = 0x1C6;
    // 9 + 291 = 300 bytes, more than one length byte can express, so the fixture also covers the
    // three-byte prefix.
    weekly.text = "Stretch\r\n" + std::string(291, 'x');
    weekly.musicFile = "music/song.ogg";
    weekly.soundFile = "";
    // The second record carries the unusual values: a null date, an invalid end, an unset last
    // ring and an empty sound.
    weekly.date = DateTime(0.0, DateTime::null);
    weekly.lastRing = TimeOfDay(-1, -1);
    weekly.start = DateTime(45364.0 + 1 / 86400.0);
    weekly.end = DateTime(0.0, DateTime::invalid);
    weekly.endType = 2;
    weekly.interval = 2;
    weekly.eventCount = 12;
    weekly.monthDay = 31;
    return {once, weekly};
}

std::vector<uint8_t> Golden()
{
    return ReadBytes(std::string(CW_FIXTURES_DIR) + "/alarm_v5.alm");
}

std::vector<uint8_t> Serialised(const std::vector<Alarm>& msgs)
{
    MemorySink sink;
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns nothing.
    EXPECT_TRUE(WriteAlarmFile(sink, msgs, 5, 0));
    return sink.Bytes();
}

} // namespace

TEST(AlarmFile, SavesExactlyTheGoldenBytesAndReadsThemBack)
{
    StoreTestEnv env;
    const auto golden = Golden();
    // 29 bytes of header and 4 of count, then records of 125 and 400 bytes: 33 + 525 = 558.
    ASSERT_EQ(golden.size(), 558u);
    ASSERT_EQ(golden[0], 28); // the header text's length, then "Quillfen QFAlarm file v.5.0 "

    const std::string path = env.Path("BA_2007_03_09.alm");
    ASSERT_TRUE(env.files->SaveFile(GoldenRecords(), path));
    EXPECT_EQ(ReadBytes(path), golden);

    std::vector<Alarm> read;
    env.files->LoadFile(read, path, env.clock.Now());
    const auto expected = GoldenRecords();
    ASSERT_EQ(read.size(), expected.size());
    for (size_t i = 0; i < read.size(); ++i)
        ExpectSameRecord(read[i], expected[i]);
}

TEST(AlarmFile, TextLengthPrefixesHaveOneThreeOrSevenBytes)
{
    struct Case
    {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // The cases sit on both sides of each border. Up to 254 the length is one byte; up to 65533 it
    // is FF and two bytes; beyond that, three FF and four bytes. 70000 is 0x00011170, so its low
    // byte 0x70 comes first.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}}, // 0xFFFE would mark a 16-bit text
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        MemorySink sink;
        ArchiveWriter out(sink);
        out.WriteText(text);
        // The writer collects bytes before passing them on, so the sink is complete only after
        // Flush.
        ASSERT_TRUE(out.Flush());
        const auto& bytes = sink.Bytes();
        // Has to hold before the prefix is compared, or equal could read past the end of a short
        // output.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin()));
        ArchiveReader in(bytes);
        std::string back;
        ASSERT_TRUE(in.ReadText(back));
        EXPECT_EQ(back, text);
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(AlarmFile, SixteenBitTextsAreReadAsUtf8)
{
    struct Case
    {
        const char* name;
        std::vector<uint16_t> units;
        std::string expected;
    };
    // A surrogate without its partner becomes U+FFFD, EF BF BD in UTF-8, and the unit after it is
    // still read as itself. Some expected texts are split in two because a hex escape would
    // swallow a following b or c as another digit.
    const Case cases[] = {
        {"latin", {'A', 0x00E9}, "A\xC3\xA9"},
        {"surrogate pair", {0xD83D, 0xDE00, '!'}, "\xF0\x9F\x98\x80!"},
        {"lone high at end", {'a', 0xD83D}, "a\xEF\xBF\xBD"},
        {"lone low",
         {0xDE00, 'b'},
         "\xEF\xBF\xBD"
         "b"},
        {"high before a letter",
         {0xD83D, 'c'},
         "\xEF\xBF\xBD"
         "c"},
        {"long", std::vector<uint16_t>(300, 0x20AC),
         [] {
             // 300 units become 900 bytes of UTF-8, so a length taken for bytes would cut this
             // text short.
             std::string s;
             for (int i = 0; i < 300; ++i)
                 s += "\xE2\x82\xAC";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes b;
        // FF and FFFE mark the text as 16-bit; then its length follows in the usual form, counted
        // in units and not in bytes.
        b.u8(0xFF).u16(0xFFFE);
        if (c.units.size() < 255)
            b.u8(static_cast<uint8_t>(c.units.size()));
        else
            b.u8(0xFF).u16(static_cast<uint16_t>(c.units.size()));
        for (uint16_t u : c.units)
            b.u16(u);
        b.u8(0x2A); // what follows the text must stay unread
        ArchiveReader in(b.b);
        std::string text;
        ASSERT_TRUE(in.ReadText(text));
        EXPECT_EQ(text, c.expected);
        // Exactly the one byte after the text is left, so the reader took neither too much nor too
        // little.
        EXPECT_EQ(in.Remaining(), 1u);
    }
}

TEST(AlarmFile, VersionComesFromTheTextAfterTheFirstVDot)
{
    struct Case
    {
        const char* header;
        int major, minor;
    };
    // Only the first "v." counts, a sign is accepted, and a third number is ignored: "x v.12.3.9"
    // gives 12 and 3. If the major number cannot be read, the minor one is dropped as well, as "x
    // v.a.2" shows.
    const Case cases[] = {
        {"Quillfen QFAlarm file v.5.0 ", 5, 0},
        {"Quillfen QFAlarm file v.3.7 ", 3, 7},
        {"x v.4", 4, 0},
        {"x v.12.3.9", 12, 3},
        {"x v.-1.2", -1, 2},
        {"v.5.0 ", 0, 0}, // "v." at the very start does not count
        {"Quillfen QFAlarm file", 0, 0},
        {"x v.a.2", 0, 0},
        {"x v.2 and v.5", 2, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const AlarmFileVersion v = ParseAlarmFileVersion(c.header);
        EXPECT_EQ(v.major, c.major);
        EXPECT_EQ(v.minor, c.minor);
    }
}

TEST(AlarmFile, OlderVersionsKeepTheDefaultsOfTheFieldsTheyLack)
{
    StoreTestEnv env; // today is 13 March 2024
    // Stands in for the sound that layout 0 lacks, so it must differ from the "own.wav" stored in
    // the later layouts.
    env.profile.WriteString("MsgPresetting", "sSoundFile", "preset.wav");
    const DateTime today0001(2024, 3, 13, 0, 0, 1);

    struct Case
    {
        const char* header;
        int layout; // the fields present: 0 base, 4 with snooze and sound, 5 all
    };
    const Case cases[] = {
        {"Quillfen QFAlarm file", 0}, // no version: 0.0
        {"Quillfen QFAlarm file v.3.0 ", 0},
        {"Quillfen QFAlarm file v.4.2 ", 4},
        {"Quillfen QFAlarm file v.5.0 ", 5},
        {"Quillfen QFAlarm file v.6.1 ", 5}, // newer files use the last layout we know
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        Bytes b;
        b.text(c.header).i32(1).base(PeriodFlag::Monthly, 0x13, 6, 45, "hello", 45000.0);
        // The layouts build on each other: layout 5 writes this block and the next one.
        if (c.layout >= 4)
            b.i32(15).i32(6).i32(50).text("own.wav");
        if (c.layout >= 5)
            b.date(0, 45001.5).date(0, 45100.5).i32(1).i32(3).i32(4).i32(28);
        // The program reads an older file as a new alarm made now with the presetting...
        const std::string path = env.Path("BA_2024_03_13.alm");
        WriteBytes(path, b.b);
        std::vector<Alarm> alarms;
        env.files->LoadFile(alarms, path, env.clock.Now());
        ASSERT_EQ(alarms.size(), 1u);
        const Alarm& m = alarms[0];
        // ...which the decoder only takes from the model it is given.
        Alarm model(1, 2);
        // The model's values differ both from the stored ones and from the presetting, so each
        // result shows where it came from.
        model.soundFile = "model.wav";
        model.start = DateTime(40000.0);
        const auto decoded = ReadAlarmFile(b.b, model);
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0].soundFile, c.layout >= 4 ? "own.wav" : "model.wav");
        // Without a stored last ring the model's 01:02 stays; it is not taken from the record's
        // own time, 06:45. Through LoadFile the same gap reads as unset, -1:-1.
        EXPECT_EQ(decoded[0].lastRing, c.layout >= 4 ? TimeOfDay(6, 50) : TimeOfDay(1, 2));
        EXPECT_EQ(decoded[0].start, c.layout >= 5 ? DateTime(45001.5) : DateTime(40000.0));

        EXPECT_EQ(m.periodFlags, PeriodFlag::Monthly);
        EXPECT_EQ(m.flags, 0x13u);
        EXPECT_EQ(m.time, TimeOfDay(6, 45));
        EXPECT_EQ(m.text, "hello");
        EXPECT_EQ(m.musicFile, "music");
        EXPECT_EQ(m.runFile, "run");
        EXPECT_EQ(m.date, DateTime(45000.0));
        EXPECT_EQ(m.snoozeMinutes, c.layout >= 4 ? 15 : 0);
        EXPECT_EQ(m.lastRing, c.layout >= 4 ? TimeOfDay(6, 50) : TimeOfDay(-1, -1));
        EXPECT_EQ(m.soundFile, c.layout >= 4 ? "own.wav" : "preset.wav");
        EXPECT_EQ(m.start, c.layout >= 5 ? DateTime(45001.5) : today0001);
        EXPECT_EQ(m.interval, c.layout >= 5 ? 3 : 1);
        EXPECT_EQ(m.monthDay, c.layout >= 5 ? 28 : 1);
    }
}

TEST(AlarmFile, SnoozeOutsideTheNineChoicesReadsAsZero)
{
    StoreTestEnv env;
    Alarm model;
    model.snoozeMinutes = 30; // never leaks into read records
    // Pairs of stored and expected minutes: a number between the choices, a negative one and one
    // that is too large all give 0, while 5 and 480 are kept.
    const std::pair<int, int> cases[] = {{7, 0}, {-5, 0}, {1000, 0}, {0, 0}, {5, 5}, {480, 480}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        Bytes b;
        // Version 4 ends with snooze, last ring and sound, so these four values complete the
        // record.
        b.text("Quillfen QFAlarm file v.4.0 ").i32(1).base(0, 7, 8, 0, "", 45000.0);
        b.i32(stored).i32(8).i32(0).text("");
        const auto alarms = ReadAlarmFile(b.b, model);
        ASSERT_EQ(alarms.size(), 1u);
        EXPECT_EQ(alarms[0].snoozeMinutes, expected);
    }
}

TEST(AlarmFile, DamageKeepsTheRecordsReadCompletelyBeforeIt)
{
    StoreTestEnv env;
    const auto golden = Golden();
    const size_t firstRecordEnd = 158; // header 29, count 4, the first record 125
    // Cuts the file at every length from 0 to one byte short of the whole. The second record is
    // therefore never complete, and the first one counts from 158 bytes on.
    for (size_t cut = 0; cut < golden.size(); ++cut) {
        SCOPED_TRACE(cut);
        const auto alarms = ReadAlarmFile(std::span(golden.data(), cut), Alarm());
        ASSERT_EQ(alarms.size(), cut >= firstRecordEnd ? 1u : 0u);
        if (!alarms.empty()) {
            EXPECT_EQ(alarms[0].text, "Wake up: Café ☕");
        }
    }

    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t records;
    };
    auto withCount = [&](int32_t count) {
        Bytes b;
        b.b = golden;
        // The header text takes bytes 0 to 28, so the count sits in bytes 29 to 32, low byte
        // first.
        b.b[29] = static_cast<uint8_t>(count);
        b.b[30] = static_cast<uint8_t>(count >> 8);
        b.b[31] = static_cast<uint8_t>(count >> 16);
        b.b[32] = static_cast<uint8_t>(count >> 24);
        return b.b;
    };
    auto hugeText = [](uint16_t marker, uint32_t length) {
        Bytes b;
        // A valid header and the start of one record, up to the place where its text belongs.
        b.text("Quillfen QFAlarm file v.5.0 ").i32(1).u32(0).u32(7).i32(8).i32(0);
        b.u8(0xFF);
        if (marker)
            b.u16(marker).u8(0xFF);
        // The length promises about four gigabytes and a single byte follows, so the reader has to
        // compare it with what remains before making room. For 16-bit texts the size in bytes is
        // twice the length, which no longer fits 32 bits.
        b.u16(0xFFFF).u32(length).u8('a');
        return b.b;
    };
    // The count is only an upper bound: with two billion promised, reading ends after the two
    // records that are there. A negative count gives none.
    const Case cases[] = {
        {"count of two billion", withCount(2000000000), 2},
        {"negative count", withCount(-1), 0},
        {"text of four gigabytes", hugeText(0, 0xFFFFFFFE), 0},
        {"16-bit text of four gigabytes", hugeText(0xFFFE, 0xFFFFFFFF), 0},
        {"header of four gigabytes", Bytes().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFF0).b, 0},
        {"empty", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAlarmFile(c.bytes, Alarm()).size(), c.records);
    }
}

TEST(AlarmFile, WriterReportsAFailingSinkAndWritesInPiecesOfAtMost4096Bytes)
{
    StoreTestEnv env;
    std::vector<Alarm> many(200, GoldenRecords()[1]); // about 70 kB
    const size_t total = Serialised(many).size();

    // Failure at the first piece, after 4096 bytes, and at the very last byte. The last case shows
    // that the result of the final flush is passed on.
    const size_t capacities[] = {0, 4096, total - 1};
    for (size_t cap : capacities) {
        SCOPED_TRACE(cap);
        FailingSink sink(cap);
        EXPECT_FALSE(WriteAlarmFile(sink, many, 5, 0));
    }
    // Room for exactly the expected size, so a single surplus byte would fail.
    FailingSink roomy(total);
    EXPECT_TRUE(WriteAlarmFile(roomy, many, 5, 0));
    EXPECT_EQ(roomy.written, total);
    for (size_t chunk : roomy.chunks)
        EXPECT_LE(chunk, 4096u);
}

TEST(AlarmFile, EmptyListDeletesTheFileAndMissingFilesReadEmpty)
{
    StoreTestEnv env;
    const std::string path = env.Path("BA_2024_03_13.alm");
    ASSERT_TRUE(env.files->SaveFile(GoldenRecords(), path));
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(env.files->SaveFile({}, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(env.files->SaveFile({}, path)); // already gone: no error

    // The list is filled beforehand to show that LoadFile clears it even when there is no file to
    // read.
    std::vector<Alarm> alarms = GoldenRecords();
    env.files->LoadFile(alarms, path, env.clock.Now());
    EXPECT_TRUE(alarms.empty());
}

TEST(AlarmFile, SavingCreatesAMissingDataFolderOneLevelDeep)
{
    StoreTestEnv env;
    EXPECT_TRUE(env.files->SaveFile(GoldenRecords(), env.Path("data/Templates.alm")));
    EXPECT_EQ(ReadBytes(env.Path("data/Templates.alm")), Golden());
    // Two levels are missing here. The save fails and does not leave the first level behind.
    EXPECT_FALSE(env.files->SaveFile(GoldenRecords(), env.Path("a/b/Templates.alm")));
    EXPECT_FALSE(std::filesystem::exists(env.Path("a")));
}

TEST(AlarmFile, AFailedSaveLeavesTheOldFileAsItWasAndNoTemporaryFile)
{
    StoreTestEnv env;
    const std::string path = env.Path("Templates.alm");
    ASSERT_TRUE(env.files->SaveFile(GoldenRecords(), path));

    // The system refuses to let the file grow beyond 4 kB, so the new content cannot be written.
    std::vector<Alarm> many(100, GoldenRecords()[1]);
    // By default this signal ends the process when a file passes the limit. Ignored, it lets the
    // write fail with an error that SaveFile can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, because a process may raise that again up to the hard limit
    // without special rights.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    // The limit holds for the whole process, test output written to a file included, so nothing
    // but the save runs under it and the result is checked after the limit is lifted.
    const bool saved = env.files->SaveFile(many, path);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(path), Golden());
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(env.folder))
        ++entries;
    // The old file is the only entry, so the failed save left no second file in the folder.
    EXPECT_EQ(entries, 1u);

    ASSERT_TRUE(std::filesystem::create_directory(env.Path("BA_2024_03_13.alm")));
    // A folder is in the way.
    EXPECT_FALSE(env.files->SaveFile(GoldenRecords(), env.Path("BA_2024_03_13.alm")));
    // The save must not remove the folder to make room for its file.
    EXPECT_TRUE(std::filesystem::is_directory(env.Path("BA_2024_03_13.alm")));
}
