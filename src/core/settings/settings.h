// SPDX-License-Identifier: GPL-3.0-or-later
// settings.h - the program's settings, folders and fixed file names (one per process).
#pragma once

#include "core/model/clock.h"
#include "core/model/date_time.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

// Where the user's special folders are; the platform layer answers, tests fake it.
class FolderLocator
{
public:
    virtual ~FolderLocator() = default;
    // The user's documents folder, created when needed; "" when there is none.
    virtual std::string DocumentsFolder() const = 0;
    // The user's music folder; "" when there is none.
    virtual std::string MusicFolder() const = 0;
    // The program's own media folder (beside Skins/), which ships the default sounds.
    virtual std::string ProgramMediaFolder() const = 0;
    // Shows an error message to the user.
    virtual void ShowError(const std::string& text) const = 0;
    // The user's own skins folder, looked at before the program's "Skins"; "" when there is none.
    virtual std::string UserSkinsFolder() const { return {}; }
    // Whether this user may write the file or folder (a folder: create files in it).
    virtual bool IsWritable(const std::string& path) const
    {
        (void)path;
        return true;
    }
};

// A locator that knows no folders and shows no messages (the record used before the
// application installs its own).
class NoFolderLocator : public FolderLocator
{
public:
    std::string DocumentsFolder() const override { return {}; }
    std::string MusicFolder() const override { return {}; }
    std::string ProgramMediaFolder() const override { return {}; }
    void ShowError(const std::string&) const override {}
};

class ProfileStore;

class Settings
{
public:
    enum class SkinsLookup { List, Skip };

    // One key of the "Options" section and the member that holds its value.
    struct StoredKey
    {
        // Which stored texts Load() takes; another leaves the member as it is.
        enum class Accept { Any, NotEmpty, FolderName };

        const char* name;
        std::variant<int Settings::*, std::string Settings::*> member;
        int def = 0; // a number's value until one is stored; a text is built with the record
        Accept accept = Accept::Any;
    };
    // Every key that Load() reads and Save() writes, in the order of writing. "StartingDate" is
    // not among them: it changes once a day, on its own.
    static std::span<const StoredKey> storedKeys();

    // Sets the initial values, works out the data folder and the default sounds and, unless told
    // to skip it, lists the skins of the user's skins folder and of "Skins" in the working
    // directory (it creates neither). The settings store it loads from and saves to and the
    // locator must outlive the record; the clock dates the starting date's default (the day
    // before now).
    Settings(ProfileStore& store, const FolderLocator& folders, const Clock& clock,
             SkinsLookup skinsLookup = SkinsLookup::List);

    // The numbers of storedKeys() start at the defaults of the table.
    int weekStart = 0; // 0 Sunday, else Monday
    int firstWeekNumber = 0;
    DateTime startingDate;
    std::string defaultAlarmSound;
    std::string timerSound;
    int soundOn = 0;
    std::vector<std::string> skins;
    std::string skinName = "Toaster";
    int boldDatesOn = 0;
    int showFaceCalendar = 0;
    int advancedDialog = 0;
    int timerSoundRepeat = 0;
    int showZodiacSign = 0;
    int showWeekCounter = 0;
    int showZodiacName = 0;
    int showDigitalCalendar = 0;
    int showMissedAlarms = 0; // the summary of alarms passed over as overdue
    int alarmVolume = 0;      // percent, for alarms, the timer and Try
    int fadeInSeconds = 0;    // the inside player rises to the volume over these seconds
    static constexpr int kMaxFadeInSeconds = 60;
    // The sound the program ships, played when the chosen one cannot be; not stored.
    std::string programSound;
    const std::string section = "Options";
    const std::string skinsFolder = "Skins";
    std::string userSkinsFolder; // the user's skins, ahead of the program's; "" when unknown
    const std::string defaultSkinFolder = "Default";
    std::string dataFolder; // ends with "/"
    const std::string notesFile = "ChimeWardenNotes.txt";
    const int supportedSkinVersion = 2;
    const int supportedSkinSubVersion = 1;
    const int dataMajorVersion = 5;
    const int dataMinorVersion = 0;
    int StartMediaFolder = 0; // 0 none, 1 the program's media folder, 2 the user's music folder

    // The settings store this record loads from and saves to.
    ProfileStore& Store() const { return m_store; }

    // Reads every stored key from the settings store: a missing number takes its
    // default, a missing text (or one its key does not accept) keeps the member's value.
    void Load();
    // Writes every key but "StartingDate"; false when a value could not be written (the program
    // goes on with the values it holds).
    bool Save() const;
    // "StartingDate", read month first ("%02d/%02d/%04d") whatever the locale; a text that does
    // not parse makes the starting date invalid, so the next new day resets and rewrites it.
    void ReadStartingDate();
    bool WriteStartingDate() const;

    // The folder of the StartMediaFolder rule for the given value (or the current one):
    // 1 the program's media folder, 2 the user's music folder, "" otherwise or when unknown.
    std::string MediaStartFolder(int rule) const;
    std::string MediaStartFolder() const { return MediaStartFolder(StartMediaFolder); }
    // Refills the skins list: the sub-folders of the user's skins folder, then those of "Skins"
    // that the user has no copy of, each in listing order.
    void ListSkins();
    void SetCurrentSkin(const std::string& name) { skinName = name; }
    // "<skin folder><skin>.ini" for the current skin.
    std::string SkinGeometryFile() const;
    // The folder of the current skin: the user's copy "<user skins>/<skin>/" when there is one,
    // otherwise "Skins/<skin>/".
    std::string SkinFolder() const;
    // Makes sure the current skin's geometry file can be written: a skin the user may not write
    // (an installed one) is copied whole into the user's skins folder, and that copy is the skin
    // from then on. False when neither works.
    bool PrepareSkinForWriting();
    std::string NotesPath() const { return dataFolder + notesFile; }

private:
    ProfileStore& m_store;
    const FolderLocator& m_folders;
};

// Formats a date as "%02d/%02d/%04d" (month, day, year) and parses that form back (one or two
// digits for month and day, four for the year; blanks around it are allowed). The parsed date
// is at 00:00:00; anything else gives an invalid date.
std::string FormatMonthDayYear(const DateTime& date);
DateTime ParseMonthDayYear(const std::string& text);
