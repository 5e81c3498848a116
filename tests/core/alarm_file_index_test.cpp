// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm-file collection: which files are listed, their dates, the day mask and reading all.
#include "core/model/alarm_archive.h"
#include "core/model/alarm_file_index.h"
#include "core/model/alarm_files.h"
#include "core/settings/alarm_presetting.h"
#include "store_test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

namespace {

// A folder is listed in no promised order, so both sides of a comparison are sorted. The parameter
// is a copy, which leaves the caller's list alone.
std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Writes a real alarm file. The count must be at least 1, because saving an empty list deletes the
// file instead. A failed ASSERT here leaves only this helper, and the test goes on.
void Touch(const StoreTestEnv& env, const std::string& name, size_t alarms = 1)
{
    ASSERT_TRUE(env.files->SaveFile(std::vector<Alarm>(alarms, Alarm(8, 0)), env.Path(name)));
}

} // namespace

TEST(DateMsgCollection, ListsDatedAlarmFilesOnlyAndMarksTheirDays)
{
    StoreTestEnv env;
    // Prefix and ending count in either case. A name with an impossible date is still listed; it
    // only marks no day. The file without a date, the text file and the backup stay out.
    for (const char* name : {"BA_2007_03_09.alm", "BA_2007_03_31.alm", "BA_2007_04_01.alm", "Templates.alm",
                             "ba_2007_03_10.ALM", "notes.txt", "BA_2007_03_11.alm.bak", "BA_2007_02_30.alm"})
        Touch(env, name);
    AlarmFileIndex collection(*env.options, env.clock);
    collection.ScanFiles();
    EXPECT_EQ(
        Sorted(collection.FilePaths()),
        Sorted({env.Path("BA_2007_02_30.alm"), env.Path("BA_2007_03_09.alm"), env.Path("BA_2007_03_31.alm"),
                env.Path("BA_2007_04_01.alm"), env.Path("ba_2007_03_10.ALM")}));

    // Day d is bit d - 1: the 9th, 10th and 31st of March give bits 8, 9 and 30.
    const uint32_t march = (1u << 8) | (1u << 9) | (1u << 30);
    EXPECT_EQ(collection.DayMask(DateTime(2007, 3, 1, 0, 0, 0)), march);
    // The day and time of the argument do not matter, only its month and year, as the zero for
    // March 2008 shows.
    EXPECT_EQ(collection.DayMask(DateTime(2007, 3, 31, 23, 0, 0)), march);
    EXPECT_EQ(collection.DayMask(DateTime(2007, 4, 15, 0, 0, 0)), 1u);
    EXPECT_EQ(collection.DayMask(DateTime(2007, 2, 1, 0, 0, 0)), 0u); // 30 February is no day
    EXPECT_EQ(collection.DayMask(DateTime(2008, 3, 1, 0, 0, 0)), 0u);
}

TEST(DateMsgCollection, DataFolderGetsOneSeparator)
{
    StoreTestEnv env;
    Touch(env, "BA_2024_03_13.alm");
    // The listed path has to equal env.Path exactly, so a missing or doubled separator fails in
    // one of the two rounds.
    for (const std::string& folder : {env.folder.string(), env.folder.string() + "/"}) {
        SCOPED_TRACE(folder);
        env.options->dataFolder = folder;
        AlarmFileIndex collection(*env.options, env.clock);
        collection.ScanFiles();
        EXPECT_EQ(collection.FilePaths(), std::vector<std::string>{env.Path("BA_2024_03_13.alm")});
    }
    // A folder that does not exist gives an empty list and no exception.
    env.options->dataFolder = env.Path("nowhere/");
    AlarmFileIndex collection(*env.options, env.clock);
    collection.ScanFiles();
    EXPECT_TRUE(collection.FilePaths().empty());
}

TEST(DateMsgCollection, DateOfFileReadsThreeNumbersOrGivesAnInvalidDate)
{
    struct Case
    {
        const char* path;
        bool valid;
        int y, m, d;
    };
    // The folder part and the case of the letters do not matter. The invalid ones fail for
    // different reasons: no such day, letters for numbers, a letter after a digit, and two numbers
    // where three are needed.
    const Case cases[] = {
        {"/data/BA_2007_03_09.alm", true, 2007, 3, 9},
        {"BA_2024_02_29.alm", true, 2024, 2, 29},
        {"ba_2007_03_10.ALM", true, 2007, 3, 10},
        {"BA_2007_02_30.alm", false, 0, 0, 0},
        {"abcd_ef_gh.alm", false, 0, 0, 0},
        {"BA_2007_3x_09.alm", false, 0, 0, 0},
        {"1_2.alm", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const DateTime date = AlarmFileIndex::DateOfFile(c.path);
        EXPECT_EQ(date.GetStatus() == DateTime::valid, c.valid);
        if (c.valid) {
            EXPECT_EQ(date, DateTime(c.y, c.m, c.d, 0, 0, 0));
        } else {
            // An invalid date answers -1 for its year, so callers can tell it from a real one
            // without asking for the status.
            EXPECT_EQ(date.GetYear(), -1);
        }
    }
}

TEST(DateMsgCollection, LoadAllReadsEveryListedFileEvenWhenItIsEmpty)
{
    StoreTestEnv env;
    Touch(env, "BA_2024_03_13.alm", 2);
    Touch(env, "BA_2024_03_14.alm", 3);
    // The first byte promises a text of five bytes but only four follow, so not even the header
    // can be read. The file must still get its entry, with no alarms.
    WriteBytes(env.Path("BA_2024_03_15.alm"), {0x05, 'j', 'u', 'n', 'k'});
    AlarmFileIndex collection(*env.options, env.clock);
    collection.ScanFiles();
    Touch(env, "BA_2024_03_16.alm"); // after the scan: not read
    collection.LoadAll();

    // Dates and FilePaths run in parallel: entry i belongs to path i, which the loop relies on.
    ASSERT_EQ(collection.Dates().size(), collection.FilePaths().size());
    size_t alarms = 0;
    for (size_t i = 0; i < collection.Dates().size(); ++i) {
        const DayFile& entry = collection.Dates()[i];
        EXPECT_EQ(entry.date, AlarmFileIndex::DateOfFile(collection.FilePaths()[i]));
        alarms += entry.alarms.size();
    }
    // 2 + 3 alarms from the two good files, none from the damaged one; a sixth would come from the
    // file saved after the scan.
    EXPECT_EQ(alarms, 5u);

    const auto rows = collection.AllAlarms();
    ASSERT_EQ(rows.size(), 5u);
    for (const DatedAlarm& row : rows)
        EXPECT_TRUE(row.date == DateTime(2024, 3, 13, 0, 0, 0) || row.date == DateTime(2024, 3, 14, 0, 0, 0));

    const DatedAlarm blank;
    EXPECT_EQ(blank.date, DateTime(0.0));
    EXPECT_EQ(blank.alarm.time, TimeOfDay(-1, -1));
}

// What a file held is kept between two readings of the folder: every file changed in between is
// read again, also one changed twice within the same moment, at the same size.
TEST(DateMsgCollection, ReadingAgainSeesEveryChangedFile)
{
    namespace fs = std::filesystem;
    StoreTestEnv env;
    const auto dayOld = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // The file time is set after saving, because saving itself changes it. Without a time the file
    // keeps the one the save gave it.
    const auto save = [&](const std::string& name, int hour, std::optional<fs::file_time_type> time = {}) {
        ASSERT_TRUE(env.files->SaveFile({Alarm(hour, 0)}, env.Path(name)));
        if (time)
            fs::last_write_time(env.Path(name), *time);
    };
    save("BA_2024_03_13.alm", 8, dayOld);
    save("BA_2024_03_14.alm", 9, dayOld);
    save("BA_2024_03_15.alm", 10, dayOld);
    AlarmFileIndex collection(*env.options, env.clock);
    // One full reading: the scan has to come first, as LoadAll reads only the files it listed.
    // Each file holds one alarm with its own hour, so the hours tell which contents were seen.
    const auto hours = [&] {
        collection.ScanFiles();
        collection.LoadAll();
        std::vector<int> found;
        for (const DatedAlarm& row : collection.AllAlarms())
            found.push_back(row.alarm.time.hour);
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(hours(), (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(hours(), (std::vector<int>{8, 9, 10}));

    // The new time differs from the one seen before but is still older than the last reading, so
    // looking only for files newer than that reading would miss the change.
    save("BA_2024_03_13.alm", 11, dayOld + std::chrono::hours(1)); // written back with an old time
    EXPECT_EQ(hours(), (std::vector<int>{9, 10, 11}));
    // Twice within the moment that a coarse file time cannot tell apart.
    const auto justNow = fs::file_time_type::clock::now();
    save("BA_2024_03_14.alm", 12, justNow);
    EXPECT_EQ(hours(), (std::vector<int>{10, 11, 12}));
    // Time and size are the same as in the save before, and only the hour inside differs, so these
    // two alone cannot show that the file changed.
    save("BA_2024_03_14.alm", 13, justNow);
    EXPECT_EQ(hours(), (std::vector<int>{10, 11, 13}));
    // One file goes and another comes between the same two readings, so the number of files stays
    // at three while 10 gives way to 14.
    fs::remove(env.Path("BA_2024_03_15.alm"));
    save("BA_2024_03_16.alm", 14);
    EXPECT_EQ(hours(), (std::vector<int>{11, 13, 14}));
}

// A file of an older version holds no sound, start or end: its alarms take them from the
// presetting and the day they are read on, so kept alarms are read again when either changed.
TEST(DateMsgCollection, ReadingAgainFollowsThePresettingAndTheDayForOlderFiles)
{
    namespace fs = std::filesystem;
    StoreTestEnv env;
    // SaveFile writes the current version, so the version 3 bytes are made with WriteAlarmFile and
    // put in place directly.
    MemorySink version3;
    ASSERT_TRUE(WriteAlarmFile(version3, {Alarm(8, 0)}, 3, 0));
    const std::string path = env.Path("BA_2024_03_13.alm");
    WriteBytes(path, version3.Bytes());
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24));
    AlarmFileIndex collection(*env.options, env.clock);
    // Anything but exactly one row gives a blank alarm, so the checks fail plainly and front() is
    // not called on an empty list.
    const auto listed = [&] {
        collection.ScanFiles();
        collection.LoadAll();
        const std::vector<DatedAlarm> rows = collection.AllAlarms();
        return rows.size() == 1 ? rows.front().alarm : Alarm();
    };
    const auto write = [&](const char* sound) {
        env.profile.WriteString(PresettingKey::kSection, PresettingKey::kSoundFile, sound);
    };

    write("/sounds/bell.wav");
    EXPECT_EQ(listed().soundFile, "/sounds/bell.wav");
    // Only the presetting changes here. The file keeps its bytes and its time, so nothing about
    // the file itself asks for a new reading.
    write("/sounds/gong.wav");
    EXPECT_EQ(listed().soundFile, "/sounds/gong.wav");
    EXPECT_EQ(listed().start, DateTime(2024, 3, 13, 0, 0, 1));
    // Five seconds past midnight is enough: the start follows the calendar day and is again one
    // second past its midnight.
    env.clock.Set(DateTime(2024, 3, 14, 0, 0, 5));
    EXPECT_EQ(listed().start, DateTime(2024, 3, 14, 0, 0, 1));
    EXPECT_EQ(listed().soundFile, "/sounds/gong.wav");
}
