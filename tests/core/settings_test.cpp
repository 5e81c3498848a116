// SPDX-License-Identifier: GPL-3.0-or-later
// Settings record: defaults, folders, the skins folder, load and save of every key, the starting date.
#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Runs a test inside a fresh temporary folder as the working directory.
class ScopedWorkingFolder
{
public:
    // Remembers the old working directory before leaving it. Once the change is made, relative
    // paths such as "Skins/Toaster" in a test resolve inside the new folder.
    ScopedWorkingFolder() : m_previous(fs::current_path())
    {
        std::string pattern = (fs::temp_directory_path() / "cw-options-XXXXXX").string();
        // mkdtemp replaces the six X characters in the buffer it is given, so it needs a writable
        // string and not a temporary or a literal.
        m_folder = mkdtemp(pattern.data());
        fs::current_path(m_folder);
    }
    ~ScopedWorkingFolder()
    {
        // Steps out before deleting, so that the process is never left in a directory that no
        // longer exists. Nested instances work because each one returns to the folder it found.
        fs::current_path(m_previous);
        std::error_code ec;
        // The overload with an error code does not throw on a file-system error, which matters in
        // a destructor: a failed clean-up leaves files behind but does not end the test run.
        fs::remove_all(m_folder, ec);
    }
    const fs::path& Path() const { return m_folder; }

private:
    fs::path m_previous;
    fs::path m_folder;
};

class FakeLocator : public FolderLocator
{
public:
    std::string documents, music, media;
    // Mutable because ShowError is const in the interface but has to record what it was told.
    mutable std::vector<std::string> errors;

    std::string userSkins;
    std::vector<std::string> readOnly; // paths the user may not write

    std::string DocumentsFolder() const override { return documents; }
    std::string MusicFolder() const override { return music; }
    std::string ProgramMediaFolder() const override { return media; }
    std::string UserSkinsFolder() const override { return userSkins; }
    // Compares whole strings, with no notion of parent folders: a read-only folder does not make
    // its files read-only, and a path must be listed exactly as Settings spells it, including a
    // trailing slash.
    bool IsWritable(const std::string& path) const override
    {
        return std::find(readOnly.begin(), readOnly.end(), path) == readOnly.end();
    }
    void ShowError(const std::string& text) const override { errors.push_back(text); }
};

// Every path under a folder, sorted.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        paths.push_back(entry.path().lexically_relative(folder).string());
    // Directory iteration has no guaranteed order, so two listings can be compared only after
    // sorting.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A file that cannot be opened gives an empty string, so comparing with non-empty text also proves
// that the file exists.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FailingStore : public MemoryProfileStore
{
public:
    // Numbers are refused while texts still reach the in-memory store, which lets a test see what
    // happens after a partial failure.
    bool WriteInt(const std::string&, const std::string&, int) override { return false; }
};

class OptionsTest : public ::testing::Test
{
protected:
    // The clock is fixed at 10:00 on 9 March 2007, so dates derived from today have exact expected
    // values. The documents folder is merely named here, inside the temporary folder, and not
    // created.
    OptionsTest() : m_clock(DateTime(2007, 3, 9, 10, 0, 0))
    {
        m_locator.documents = (m_cwd.Path() / "home" / "Documents").string();
        m_locator.music = "/home/u/Music";
        m_locator.media = "/opt/cw/Media";
    }

    static std::vector<std::string> Sorted(std::vector<std::string> names)
    {
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared first, so it is built before the constructor body asks for its path and destroyed
    // after the other members.
    ScopedWorkingFolder m_cwd;
    FixedClock m_clock;
    MemoryProfileStore m_store;
    FakeLocator m_locator;
};

using StoredKey = Settings::StoredKey;

// The member of a stored number, or null for a text.
int* Number(Settings& options, const StoredKey& key)
{
    // A stored key holds a pointer to a member of Settings in a variant, and get_if gives null
    // when the variant holds the other type. The caller can thus tell numbers from texts and reach
    // the field in whichever Settings object it passes.
    const auto* member = std::get_if<int Settings::*>(&key.member);
    return member ? &(options.**member) : nullptr;
}
std::string* Text(Settings& options, const StoredKey& key)
{
    const auto* member = std::get_if<std::string Settings::*>(&key.member);
    return member ? &(options.**member) : nullptr;
}

TEST_F(OptionsTest, EmptyStoreGivesTheDefaults)
{
    Settings options(m_store, m_locator, m_clock);
    options.Load();
    for (const StoredKey& k : Settings::storedKeys()) {
        // The table's default applies to numbers, so text keys are skipped here and their defaults
        // are checked one by one below.
        if (const int* number = Number(options, k)) {
            EXPECT_EQ(*number, k.def) << k.name;
        }
    }
    EXPECT_EQ(options.soundOn, 1);
    EXPECT_EQ(options.weekStart, 0);
    EXPECT_EQ(options.skinName, "Toaster");
    EXPECT_EQ(options.defaultAlarmSound, "/opt/cw/Media/tada.wav");
    EXPECT_EQ(options.timerSound, "/opt/cw/Media/ringin.wav");
    // Without a stored date the value is exactly one day before the clock, time of day included: 9
    // March 10:00 becomes 8 March 10:00.
    EXPECT_EQ(options.startingDate, DateTime(2007, 3, 8, 10, 0, 0));
    EXPECT_EQ(options.SkinGeometryFile(), "Skins/Toaster/Toaster.ini");
    EXPECT_EQ(options.dataFolder, m_locator.documents + "/ChimeWarden/");
    // The fixture did not create this folder, so its presence shows that setting up the options
    // did.
    EXPECT_TRUE(fs::is_directory(options.dataFolder));
    EXPECT_EQ(options.NotesPath(), m_locator.documents + "/ChimeWarden/ChimeWardenNotes.txt");
    EXPECT_TRUE(m_locator.errors.empty());
}

TEST_F(OptionsTest, WithoutDocumentsFolderTheDataFolderIsRelative)
{
    m_locator.documents.clear();
    m_locator.media.clear();
    const Settings options(m_store, m_locator, m_clock);
    EXPECT_EQ(options.dataFolder, "./data/");
    // The relative data folder is just a name at this point; building the options must not create
    // it in whatever directory the program was started from.
    EXPECT_FALSE(fs::exists(m_cwd.Path() / "data"));
    EXPECT_EQ(options.defaultAlarmSound, "tada.wav"); // never "/tada.wav" at the file-system root
    EXPECT_EQ(options.timerSound, "ringin.wav");
}

TEST_F(OptionsTest, SkinsOfBothFoldersAreListedOnceAndNothingIsCreated)
{
    struct Case
    {
        const char* what;
        // Runs after the change of working directory, so the relative paths in these functions
        // land in the folder of their own case.
        std::function<void()> prepare;
        std::vector<std::string> users, programs; // listed in this order of folders
    };
    const Case cases[] = {
        {"no skins anywhere", [] {}, {}, {}},
        {"the program's skins",
         [] {
             fs::create_directories("Skins/Toaster");
             fs::create_directories("Skins/Blue");
             std::ofstream("Skins/readme.txt") << "not a skin";
         },
         {},
         {"Blue", "Toaster"}},
        {"another case is not the skins folder", [] { fs::create_directories("skins/Toaster"); }, {}, {}},
        {"a file in the way", [] { std::ofstream("Skins") << "not a folder"; }, {}, {}},
        {"the user's skins first, a copy listed once",
         [] {
             fs::create_directories("Skins/Toaster");
             fs::create_directories("Skins/Blue");
             fs::create_directories("user/Skins/Toaster");
             fs::create_directories("user/Skins/Night");
         },
         {"Night", "Toaster"},
         {"Blue"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, inside the lifetime of the fixture's own; at the end of each
        // pass the working directory returns to the fixture's folder.
        ScopedWorkingFolder cwd;
        m_locator.errors.clear();
        m_locator.userSkins = (cwd.Path() / "user" / "Skins").string();
        // With no documents folder no data folder is made, so any change in the listing must come
        // from the skins lookup.
        m_locator.documents.clear();
        c.prepare();
        const auto before = Listing(cwd.Path());
        const Settings options(m_store, m_locator, m_clock);
        // ASSERT rather than EXPECT, because the split below would run past the end of a list that
        // is too short.
        ASSERT_EQ(options.skins.size(), c.users.size() + c.programs.size());
        const auto split = options.skins.begin() + static_cast<std::ptrdiff_t>(c.users.size());
        // The user's skins must come first as a group, but the order within a group is left open,
        // hence the sorting. In the last case Toaster exists in both folders and has to appear
        // here and not again among the program's skins.
        EXPECT_EQ(Sorted({options.skins.begin(), split}), c.users);
        EXPECT_EQ(Sorted({split, options.skins.end()}), c.programs);
        EXPECT_TRUE(m_locator.errors.empty());
        EXPECT_EQ(Listing(cwd.Path()), before); // no stray Skins/ in the working directory
    }
}

TEST_F(OptionsTest, TheUsersCopyOfASkinWins)
{
    m_locator.userSkins = (m_cwd.Path() / "user" / "Skins").string();
    fs::create_directories("Skins/Toaster");
    fs::create_directories("Skins/Blue");
    fs::create_directories("user/Skins/Blue");
    Settings options(m_store, m_locator, m_clock);
    EXPECT_EQ(options.SkinGeometryFile(), "Skins/Toaster/Toaster.ini");
    options.SetCurrentSkin("Blue");
    // Blue exists in both folders and the user's copy is chosen, with its full path; Toaster above
    // exists only beside the program and keeps its relative path.
    EXPECT_EQ(options.SkinGeometryFile(), m_locator.userSkins + "/Blue/Blue.ini");
    EXPECT_EQ(options.SkinFolder(), m_locator.userSkins + "/Blue/");
}

TEST_F(OptionsTest, AReadOnlySkinIsCopiedToTheUsersFolderBeforeItIsWritten)
{
    m_locator.userSkins = (m_cwd.Path() / "user" / "Skins").string();
    fs::create_directories("Skins/Toaster/sub");
    std::ofstream("Skins/Toaster/Toaster.ini") << "[Main]\nSize=1 2\n";
    std::ofstream("Skins/Toaster/Main.bmp") << "picture";
    std::ofstream("Skins/Toaster/sub/extra.cur") << "cursor";
    fs::create_directories("Skins/Blue");
    Settings options(m_store, m_locator, m_clock);

    // A skin the user may write is written where it is.
    EXPECT_TRUE(options.PrepareSkinForWriting());
    EXPECT_EQ(options.SkinFolder(), "Skins/Toaster/");
    EXPECT_FALSE(fs::exists("user"));

    // Folder and file are listed separately because the fake matches exact paths. From here on the
    // skin counts as read-only, although the files on disk are unchanged.
    m_locator.readOnly = {"Skins/Toaster/", "Skins/Toaster/Toaster.ini"};
    EXPECT_TRUE(options.PrepareSkinForWriting());
    // Preparing does more than answer yes or no: it copies the skin, subfolders included, and
    // switches this object to the copy. Callers must therefore ask for the skin's path after the
    // call, not before.
    EXPECT_EQ(options.SkinFolder(), m_locator.userSkins + "/Toaster/");
    EXPECT_EQ(Read("user/Skins/Toaster/Toaster.ini"), "[Main]\nSize=1 2\n");
    EXPECT_EQ(Read("user/Skins/Toaster/Main.bmp"), "picture");
    EXPECT_EQ(Read("user/Skins/Toaster/sub/extra.cur"), "cursor");
    EXPECT_EQ(Read("Skins/Toaster/Toaster.ini"), "[Main]\nSize=1 2\n");
    EXPECT_FALSE(fs::exists("user/Skins/Blue")); // only the skin in use

    // From then on the copy is used, also after a restart.
    const Settings restarted(m_store, m_locator, m_clock);
    // Nothing was saved in between, so the new object finds the copy by looking in the user's
    // folder, not through a stored path.
    EXPECT_EQ(restarted.SkinGeometryFile(), m_locator.userSkins + "/Toaster/Toaster.ini");
}

TEST_F(OptionsTest, AReadOnlySkinWithoutAUserFolderCannotBeWritten)
{
    fs::create_directories("Skins/Toaster");
    std::ofstream("Skins/Toaster/Toaster.ini") << "[Main]\n";
    m_locator.readOnly = {"Skins/Toaster/"};
    Settings options(m_store, m_locator, m_clock);
    EXPECT_FALSE(options.PrepareSkinForWriting()); // no user folder known
    m_locator.userSkins = (m_cwd.Path() / "user" / "Skins").string();
    // A plain file named "user" occupies the place where the parent of the skins folder would have
    // to be created, so the copy cannot be made.
    std::ofstream("user") << "a file in the way";
    Settings blocked(m_store, m_locator, m_clock);
    EXPECT_FALSE(blocked.PrepareSkinForWriting());
    // After a failed copy the skin is still read from the program's folder, so the display keeps
    // working even though changes cannot be stored.
    EXPECT_EQ(blocked.SkinFolder(), "Skins/Toaster/");
}

TEST_F(OptionsTest, SkippingTheSkinsLookupTouchesNoFolder)
{
    // The fixture's documents folder lies inside the working folder, so a data folder created
    // there would spoil the check for emptiness.
    m_locator.documents.clear();
    const Settings options(m_store, m_locator, m_clock, Settings::SkinsLookup::Skip);
    EXPECT_TRUE(fs::is_empty(m_cwd.Path()));
}

TEST_F(OptionsTest, ListSkinsRefillsTheList)
{
    fs::create_directories("Skins/Toaster");
    Settings options(m_store, m_locator, m_clock);
    fs::remove("Skins/Toaster");
    fs::create_directories("Skins/Night");
    // The list is rebuilt and not extended: Toaster, found by the constructor but since removed,
    // must be gone.
    options.ListSkins();
    EXPECT_EQ(options.skins, std::vector<std::string>{"Night"});
}

TEST_F(OptionsTest, TheStoredKeysKeepTheirNames)
{
    std::vector<std::string> names;
    for (const StoredKey& k : Settings::storedKeys())
        names.push_back(k.name);
    // These names are what existing stores contain. A changed spelling, even of one that looks
    // odd, would leave the saved value unread, so the list is spelled out here instead of being
    // taken from the code under test.
    const std::vector<std::string> expected = {
        "sTimerSound",       "sDefaultAlarmSound", "bSoundOn",           "bTimerSoundRepeat",
        "sCurSking",         "bBoldDatesOn",       "bShowScaleCalendar", "bAdvancedDlg",
        "bShowZodiacalSign", "bShowWeeksCounter",  "bShowZodiacalName",  "bShowDigitalCalendar",
        "StartMediaFolder",  "nWeekStart",         "nFirstWeekNum",      "bShowMissedAlarms",
        "nAlarmVolume",      "nFadeInSeconds"};
    EXPECT_EQ(names, expected);
}

TEST_F(OptionsTest, LoadReadsEveryKey)
{
    const auto keys = Settings::storedKeys();
    // Serves solely to tell which keys are numbers and which are texts.
    Settings written(m_store, m_locator, m_clock);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Each key gets its own value, 100 plus its position or a text with its name, so two keys
        // wired to each other's fields would be noticed.
        if (Number(written, keys[i]))
            m_store.WriteInt("Options", keys[i].name, 100 + static_cast<int>(i));
        else
            m_store.WriteString("Options", keys[i].name, std::string("stored ") + keys[i].name);
    }
    m_store.WriteString("Options", "StartingDate", "01/01/2001"); // read on a new day only

    Settings options(m_store, m_locator, m_clock);
    options.Load();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (const int* number = Number(options, keys[i]))
            EXPECT_EQ(*number, 100 + static_cast<int>(i)) << keys[i].name;
        else
            EXPECT_EQ(*Text(options, keys[i]), std::string("stored ") + keys[i].name);
    }
    // Load must leave the starting date alone: it is still one day before the clock, not the 2001
    // date in the store.
    EXPECT_EQ(options.startingDate, DateTime(2007, 3, 8, 10, 0, 0));
}

TEST_F(OptionsTest, EmptyStoredSoundsKeepTheBuiltInOnes)
{
    m_store.WriteString("Options", "sDefaultAlarmSound", "");
    m_store.WriteString("Options", "sTimerSound", "");
    m_store.WriteString("Options", "sCurSking", "");
    Settings options(m_store, m_locator, m_clock);
    options.Load();
    // For the two sounds an empty stored text counts as absent, so the built-in file stays in
    // place.
    EXPECT_EQ(options.defaultAlarmSound, "/opt/cw/Media/tada.wav");
    EXPECT_EQ(options.timerSound, "/opt/cw/Media/ringin.wav");
    EXPECT_EQ(options.skinName, ""); // a skin name is taken as stored
}

TEST_F(OptionsTest, SavedOptionsAreInEffectAfterARestart)
{
    const auto keys = Settings::storedKeys();
    Settings confirmed(m_store, m_locator, m_clock);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Values from 200 upwards, again different for every key, written straight into the fields
        // as a confirmed dialog would leave them.
        if (int* number = Number(confirmed, keys[i]))
            *number = 200 + static_cast<int>(i);
        else
            *Text(confirmed, keys[i]) = std::string("chosen ") + keys[i].name;
    }
    EXPECT_TRUE(confirmed.Save());

    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string stored =
            Number(confirmed, keys[i]) ? std::to_string(200 + i) : std::string("chosen ") + keys[i].name;
        // Checks the raw text in the store before anything is loaded, so an error in Save cannot
        // be hidden by a matching error in Load.
        EXPECT_EQ(m_store.Raw("Options", keys[i].name), stored) << keys[i].name;
    }
    // Save leaves the starting date out; it has its own pair of methods, ReadStartingDate and
    // WriteStartingDate.
    EXPECT_FALSE(m_store.Raw("Options", "StartingDate").has_value());

    Settings restarted(m_store, m_locator, m_clock);
    restarted.Load();
    for (const StoredKey& k : keys) {
        if (const int* number = Number(restarted, k))
            EXPECT_EQ(*number, *Number(confirmed, k)) << k.name;
        else
            EXPECT_EQ(*Text(restarted, k), *Text(confirmed, k)) << k.name;
    }
}

TEST_F(OptionsTest, SaveReportsAStoreThatCannotBeWritten)
{
    FailingStore failing;
    const Settings options(failing, m_locator, m_clock);
    // One refused write is enough to make the result false, but it must not stop the remaining
    // keys from being written.
    EXPECT_FALSE(options.Save());
    EXPECT_EQ(failing.Raw("Options", "sCurSking"), "Toaster"); // the other keys are still written
}

TEST(MonthDayYear, ParsesMonthFirstOnly)
{
    struct Case
    {
        const char* text;
        int year, month, day; // 0: cannot be parsed
    };
    // Month and day may have one or two digits and spaces around the text are accepted, but the
    // year needs exactly four digits and the separator must be a slash. Impossible dates such as
    // 02/29/2007 are rejected, not rolled over, and 31/12/2007 is not reread with the day first.
    const Case cases[] = {
        {"12/31/2007", 2007, 12, 31},  {"03/09/2007", 2007, 3, 9}, {"1/2/2008", 2008, 1, 2},
        {" 02/29/2008 ", 2008, 2, 29}, {"31/12/2007", 0, 0, 0},    {"02/29/2007", 0, 0, 0},
        {"12/31/07", 0, 0, 0},         {"12-31-2007", 0, 0, 0},    {"", 0, 0, 0},
        {"12/31/2007x", 0, 0, 0},      {"123/1/2007", 0, 0, 0},    {"12/31/20071", 0, 0, 0},
        {"00/10/2007", 0, 0, 0},       {"-1/-1/-001", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime date = ParseMonthDayYear(c.text);
        if (c.year == 0) {
            EXPECT_EQ(date.GetStatus(), DateTime::invalid);
            EXPECT_NE(date, date); // never equals any date, not even itself
        } else {
            EXPECT_EQ(date, DateTime(c.year, c.month, c.day, 0, 0, 0));
        }
    }
    // Writing pads month and day to two digits and drops the time, so 23:59 does not round up to
    // the next day.
    EXPECT_EQ(FormatMonthDayYear(DateTime(2007, 3, 9, 23, 59, 0)), "03/09/2007");
}

TEST_F(OptionsTest, StartingDateIsReadAndWrittenMonthFirst)
{
    Settings options(m_store, m_locator, m_clock);
    options.ReadStartingDate();
    // Even without a stored value the read changes something: the time of day is cut off, from
    // 10:00 to midnight.
    EXPECT_EQ(options.startingDate, DateTime(2007, 3, 8, 0, 0, 0)); // absent: the current value's date

    EXPECT_TRUE(options.WriteStartingDate());
    EXPECT_EQ(m_store.Raw("Options", "StartingDate"), "03/08/2007");

    m_store.WriteString("Options", "StartingDate", "12/31/2007");
    options.ReadStartingDate();
    EXPECT_EQ(options.startingDate, DateTime(2007, 12, 31, 0, 0, 0));

    m_store.WriteString("Options", "StartingDate", "31/12/2007");
    options.ReadStartingDate();
    // A stored text that cannot be parsed makes the date invalid; the 31 December read just before
    // is not kept, so callers have to check IsValid.
    EXPECT_FALSE(options.startingDate.IsValid());
}

TEST_F(OptionsTest, MediaStartFolderFollowsItsRule)
{
    const Settings options(m_store, m_locator, m_clock);
    // Rule 1 is the program's media folder and rule 2 the user's music folder; every other number
    // tested, negative ones included, gives an empty path.
    const std::pair<int, std::string> rules[] = {
        {0, ""}, {1, "/opt/cw/Media"}, {2, "/home/u/Music"}, {3, ""}, {-1, ""},
    };
    for (const auto& [rule, folder] : rules)
        EXPECT_EQ(options.MediaStartFolder(rule), folder) << rule;
    m_locator.music.clear();
    // The folder was cleared after the options were built, so the empty answer shows that the
    // locator is asked on each call and its reply is not remembered.
    EXPECT_EQ(options.MediaStartFolder(2), "");
}

} // namespace
