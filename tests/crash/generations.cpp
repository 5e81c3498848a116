// SPDX-License-Identifier: GPL-3.0-or-later
// generations.cpp - generation g of each saved file, its save, and its recognition on the disk.
#include "crash/generations.h"
#include "core/settings/alarm_presetting.h"

#include "core/model/alarm_archive.h"
#include "core/model/alarm_files.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "core/skin/element_table.h"
#include "core/skin/ini_file.h"
#include "platform/settings_profile_store.h"
#include "ui/app/main_window.h"
#include "ui/skin/skin_element.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {
// A size that varies from one generation to the next, so that versions differ in length too.
std::string Padding(int g, int i)
{
    // The length runs from 0 to 399 and the letter changes with g: g = 10 and i = 3 give (370 +
    // 33) % 400 = 3 times 'k'.
    return std::string(static_cast<size_t>((g * 37 + i * 11) % 400), static_cast<char>('a' + g % 26));
}

// Every 25th generation is empty, which deletes the file.
std::vector<Alarm> AlarmGeneration(int g)
{
    std::vector<Alarm> alarms;
    const DateTime now = SystemClock().Now();
    // Generation 26 has one record and generation 49 has 24, so neighbouring generations differ in
    // their number of records too.
    for (int i = 0; i < g % 25; ++i) {
        Alarm alarm = newAlarm(AlarmPresetting{}, now, TimeOfDay(g % 24, i % 60));
        alarm.text = "generation " + std::to_string(g) + " record " + std::to_string(i) + Padding(g, i);
        alarm.interval = g;
        alarms.push_back(alarm);
    }
    return alarms;
}

// Nine of the flags each take one bit of g: 5 is binary 101, so it turns on soundOn and
// boldDatesOn and leaves timerSoundRepeat off. A field added here must be added to SameSettings as
// well, or its loss would not be noticed.
void SetSettingsGeneration(Settings& o, int g)
{
    o.timerSound = "/sounds/timer-" + std::to_string(g) + Padding(g, 1);
    o.defaultAlarmSound = "/sounds/alarm-" + std::to_string(g) + Padding(g, 2);
    o.soundOn = g % 2;
    o.timerSoundRepeat = g / 2 % 2;
    o.skinName = "Skin " + std::to_string(g);
    o.boldDatesOn = g / 4 % 2;
    o.showFaceCalendar = g / 8 % 2;
    o.advancedDialog = g / 16 % 2;
    o.showZodiacSign = g / 32 % 2;
    o.showWeekCounter = g / 64 % 2;
    o.showZodiacName = g / 128 % 2;
    o.showDigitalCalendar = g / 256 % 2;
    o.StartMediaFolder = g % 3;
    o.weekStart = g / 3 % 2;
    // Holds g itself, which tells generations apart even where the flags and remainders repeat.
    o.firstWeekNumber = g;
}

// Compares just the fields that SetSettingsGeneration fills; a difference in another setting does
// not count.
bool SameSettings(const Settings& a, const Settings& b)
{
    return a.timerSound == b.timerSound && a.defaultAlarmSound == b.defaultAlarmSound &&
           a.soundOn == b.soundOn && a.timerSoundRepeat == b.timerSoundRepeat && a.skinName == b.skinName &&
           a.boldDatesOn == b.boldDatesOn && a.showFaceCalendar == b.showFaceCalendar &&
           a.advancedDialog == b.advancedDialog && a.showZodiacSign == b.showZodiacSign &&
           a.showWeekCounter == b.showWeekCounter && a.showZodiacName == b.showZodiacName &&
           a.showDigitalCalendar == b.showDigitalCalendar && a.StartMediaFolder == b.StartMediaFolder &&
           a.weekStart == b.weekStart && a.firstWeekNumber == b.firstWeekNumber;
}

// The placement generation g gives the element with index i of the save order.
GeometryParams SkinGeneration(int g, int i)
{
    GeometryParams p;
    // One number names the generation and the other the element, so a stale section and a swapped
    // one both show.
    p.fromX = g, p.fromY = i;
    // For g = 1234 and i = 2 this gives x = 234 + 2 = 236, y = 34, width = 20 + 34 = 54 and height
    // = 12.
    p.x = g % 500 + i, p.y = g % 300, p.width = 20 + g % 50, p.height = 10 + i;
    // Runs from -1 to 2 as g grows.
    p.shape = g % 4 - 1;
    p.rgnX = g, p.rgnY = -g, p.rgnWidth = 30 + i, p.rgnHeight = 40, p.rgnRX = g % 7, p.rgnRY = i % 5;
    return p;
}

std::string IniPath(const std::string& folder)
{
    return folder + "/Skins/" + kCrashSkin + "/" + kCrashSkin + ".ini";
}

// Keys of the skin that a layout save must leave as they are.
constexpr const char* kUntouched = "; a skin for the crash test\n"
                                   "[Geometry]\nSkinVersion=1\nUsedAlpfa=0\n"
                                   "[Clock Scale]\nSetNumsColor=1 2 3\n"
                                   "[Scale Hands]\nHourHandTopPoints=2 0 0 5 5\n";
} // namespace

bool SaveAlarmGeneration(const AlarmFiles& files, int g)
{
    return files.SaveFile(AlarmGeneration(g), kAlarmFile);
}

// The settings in memory are at generation g even when the save fails.
bool SaveSettingsGeneration(Settings& settings, int g)
{
    SetSettingsGeneration(settings, g);
    return settings.Save();
}

bool SaveSkinGeneration(Settings& settings, MainWindow& window, int g)
{
    // SetSettingsGeneration puts another skin name into the same settings, so the crash skin is
    // selected again before each layout save.
    settings.SetCurrentSkin(kCrashSkin);
    // Counts the sections in save order. HoldsSkinGeneration numbers them the same way, and the
    // two loops must stay in step. The window needs an element for each name in that order.
    int i = 0;
    for (const std::string& section : SaveOrder())
        window.Element(section)->params = SkinGeneration(g, i++);
    window.SaveAllGeometry();
    return true;
}

// The skin starts without element sections, so HoldsSkinGeneration finds no generation in it until
// a layout has been saved.
void WriteCrashSkin(const std::string& folder)
{
    fs::create_directories(fs::path(IniPath(folder)).parent_path());
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    // Binary mode keeps the line ends as they are in kUntouched.
    std::ofstream(IniPath(folder), std::ios::binary) << kUntouched;
}

// Writes the generation again into memory and compares it with the file byte by byte, so a file
// cut short does not match.
bool HoldsAlarmGeneration(const std::string& folder, int g)
{
    const std::vector<Alarm> alarms = AlarmGeneration(g);
    std::ifstream in(folder + "/" + kAlarmFile, std::ios::binary);
    // No file is the right state for a generation without records, and a loss for the others.
    if (!in)
        return alarms.empty();
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    MemorySink expected;
    WriteAlarmFile(expected, alarms, 5, 0);
    // A file that exists never counts as an empty generation, since saving one deletes the file.
    return !alarms.empty() && expected.Bytes() == bytes;
}

bool HoldsSettingsGeneration(const std::string& folder, int g)
{
    SettingsProfileStore store(QString::fromStdString(folder + "/" + kSettingsFile));
    // The expected settings are filled by hand and never loaded; the constructor merely needs a
    // store.
    MemoryProfileStore unused;
    NoFolderLocator folders;
    const SystemClock clock;
    Settings onDisk(store, folders, clock, Settings::SkinsLookup::Skip),
        expected(unused, folders, clock, Settings::SkinsLookup::Skip);
    onDisk.Load();
    SetSettingsGeneration(expected, g);
    return SameSettings(onDisk, expected);
}

// Looks at the opening comment, then the keys a layout save must not touch, then each element's
// placement. One mismatch is enough for false, so a layout saved only in part is not taken for
// generation g.
bool HoldsSkinGeneration(const std::string& folder, int g)
{
    IniFile file;
    // The comment must still stand at the very start of the file, hence position 0 and not merely
    // found.
    if (!file.Read(IniPath(folder)) || file.Text().find("; a skin for the crash test") != 0)
        return false;
    const IniFile untouched(kUntouched);
    // A key missing on the disk reads as "?", which none of the four kept values equals, so a lost
    // key is noticed.
    for (const auto& [section, key] : {std::pair{"Geometry", "SkinVersion"},
                                       {"Geometry", "UsedAlpfa"},
                                       {"Clock Scale", "SetNumsColor"},
                                       {"Scale Hands", "HourHandTopPoints"}})
        if (file.Get(section, key, "?", 1023) != untouched.Get(section, key, "", 1023))
            return false;
    int i = 0;
    for (const std::string& section : SaveOrder()) {
        const GeometryParams p = SkinGeneration(g, i++);
        // The values are compared as text, so this must build the line just as the save writes it:
        // the shape word, a space and the six numbers.
        const std::string region = std::string(ShapeName(p.shape)) + " " +
                                   FormatInts({p.rgnX, p.rgnY, p.rgnWidth, p.rgnHeight, p.rgnRX, p.rgnRY});
        if (file.Get(section, "FromPoint", "", 1023) != FormatInts({p.fromX, p.fromY}) ||
            file.Get(section, "Window", "", 1023) != FormatInts({p.x, p.y, p.width, p.height}) ||
            file.Get(section, "Region", "", 1023) != region)
            return false;
    }
    return true;
}
