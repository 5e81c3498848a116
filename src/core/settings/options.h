// options.h - the program's settings, folders and fixed file names (one per process).
#pragma once

#include "model/ole_date_time.h"

#include <string>
#include <vector>

// Where the user's special folders are; the platform layer answers, tests fake it.
class IFolderLocator
{
public:
    virtual ~IFolderLocator() = default;
    // The user's documents folder, created when needed; "" when there is none.
    virtual std::string DocumentsFolder() const = 0;
    // The user's music folder; "" when there is none.
    virtual std::string MusicFolder() const = 0;
    // The program's own media folder (beside Skins/), which ships the default sounds.
    virtual std::string ProgramMediaFolder() const = 0;
    // Shows an error message to the user (used when the skins folder cannot be created).
    virtual void ShowError(const std::string& text) const = 0;
};

class COptions
{
public:
    // Sets the initial values, works out the data folder and the default sounds and looks for
    // the skins folder in the working directory.
    explicit COptions(const IFolderLocator& folders);

    int nWeekStart = 0;    // 0 Sunday, else Monday
    int nFirstWeekNum = 1;
    COleDateTime startingDate;
    std::string sDefaultAlarmSound;
    std::string sTimerSound;
    int bSoundOn = 1;
    std::vector<std::string> skins;
    std::string sCurSking = "Toaster";
    int bBoldDatesOn = 1;
    int bShowScaleCalendar = 1;
    int bAdvancedDlg = 1;
    int bTimerSoundRepeat = 1;
    int bShowZodiacalSign = 1;
    int bShowWeeksCounter = 1;
    int bShowZodiacalName = 1;
    int bShowDigitalCalendar = 1;
    const std::string helpFile = "ChimeWarden.chm";
    const std::string section = "Options";
    const std::string skinsFolder = "Skins";
    const std::string defaultSkinFolder = "Default";
    std::string dataFolder; // ends with "/"
    const std::string notesFile = "ChimeWardenNotes.txt";
    const int supportedSkinVersion = 2;
    const int supportedSkinSubVersion = 1;
    const int dataMajorVersion = 5;
    const int dataMinorVersion = 0;
    int StartMediaFolder = 1; // 0 none, 1 the program's media folder, 2 the user's music folder

    // Reads every key but "StartingDate" from the process settings store.
    void Load();
    // Writes every key but "StartingDate"; failures are ignored.
    void Save() const;
    // "StartingDate", read month first ("%02d/%02d/%04d"); invalid when it cannot be parsed.
    void ReadStartingDate();
    void WriteStartingDate() const;

    // The folder of the StartMediaFolder rule for the given value (or the current one).
    std::string MediaStartFolder(int rule) const;
    std::string MediaStartFolder() const { return MediaStartFolder(StartMediaFolder); }
    void ListSkins();
    void SetCurrentSkin(const std::string& name) { sCurSking = name; }
    // "Skins/<skin>/<skin>.ini" for the current skin.
    std::string SkinGeometryFile() const;
    // The skin folder "Skins/<skin>/" of the current skin.
    std::string SkinFolder() const;
    std::string NotesPath() const { return dataFolder + notesFile; }

private:
    const IFolderLocator& m_folders;
};

// The process-wide settings record, installed by the application (and by tests).
COptions& Options();
void SetOptions(COptions* options);

// Formats a date as "%02d/%02d/%04d" (month, day, year) and parses that form back.
std::string FormatMonthDayYear(const COleDateTime& date);
COleDateTime ParseMonthDayYear(const std::string& text);
