// generations.cpp - generation g of each saved file, its save, and its recognition on the disk.
#include "crash/generations.h"
#include "settings/alarm_presetting.h"

#include "model/alarm_archive.h"
#include "model/alarm_files.h"
#include "platform/settings_profile_store.h"
#include "settings/options.h"
#include "settings/profile_store.h"
#include "skin/element_table.h"
#include "skin/ini_file.h"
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
    return std::string(static_cast<size_t>((g * 37 + i * 11) % 400), static_cast<char>('a' + g % 26));
}

// Every 25th generation is empty, which deletes the file.
std::vector<CMsg> AlarmGeneration(int g)
{
    std::vector<CMsg> msgs;
    for (int i = 0; i < g % 25; ++i) {
        CMsg msg =
            newAlarm(currentAlarmPresetting(), COleDateTime::GetCurrentTime(), CHourMinute(g % 24, i % 60));
        msg.sText = "generation " + std::to_string(g) + " record " + std::to_string(i) + Padding(g, i);
        msg.nInterval = g;
        msgs.push_back(msg);
    }
    return msgs;
}

void SetSettingsGeneration(COptions& o, int g)
{
    o.sTimerSound = "/sounds/timer-" + std::to_string(g) + Padding(g, 1);
    o.sDefaultAlarmSound = "/sounds/alarm-" + std::to_string(g) + Padding(g, 2);
    o.bSoundOn = g % 2;
    o.bTimerSoundRepeat = g / 2 % 2;
    o.sCurSking = "Skin " + std::to_string(g);
    o.bBoldDatesOn = g / 4 % 2;
    o.bShowScaleCalendar = g / 8 % 2;
    o.bAdvancedDlg = g / 16 % 2;
    o.bShowZodiacalSign = g / 32 % 2;
    o.bShowWeeksCounter = g / 64 % 2;
    o.bShowZodiacalName = g / 128 % 2;
    o.bShowDigitalCalendar = g / 256 % 2;
    o.StartMediaFolder = g % 3;
    o.nWeekStart = g / 3 % 2;
    o.nFirstWeekNum = g;
}

bool SameSettings(const COptions& a, const COptions& b)
{
    return a.sTimerSound == b.sTimerSound && a.sDefaultAlarmSound == b.sDefaultAlarmSound &&
           a.bSoundOn == b.bSoundOn && a.bTimerSoundRepeat == b.bTimerSoundRepeat &&
           a.sCurSking == b.sCurSking && a.bBoldDatesOn == b.bBoldDatesOn &&
           a.bShowScaleCalendar == b.bShowScaleCalendar && a.bAdvancedDlg == b.bAdvancedDlg &&
           a.bShowZodiacalSign == b.bShowZodiacalSign && a.bShowWeeksCounter == b.bShowWeeksCounter &&
           a.bShowZodiacalName == b.bShowZodiacalName && a.bShowDigitalCalendar == b.bShowDigitalCalendar &&
           a.StartMediaFolder == b.StartMediaFolder && a.nWeekStart == b.nWeekStart &&
           a.nFirstWeekNum == b.nFirstWeekNum;
}

// The placement generation g gives the element with index i of the save order.
CGeomParams SkinGeneration(int g, int i)
{
    CGeomParams p;
    p.fromX = g, p.fromY = i;
    p.x = g % 500 + i, p.y = g % 300, p.width = 20 + g % 50, p.height = 10 + i;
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

bool SaveAlarmGeneration(int g)
{
    return AlarmFiles::SaveFile(AlarmGeneration(g), kAlarmFile);
}

bool SaveSettingsGeneration(int g)
{
    SetSettingsGeneration(Options(), g);
    return Options().Save();
}

bool SaveSkinGeneration(MainWindow& window, int g)
{
    Options().SetCurrentSkin(kCrashSkin);
    int i = 0;
    for (const std::string& section : SaveOrder())
        window.Element(section)->params = SkinGeneration(g, i++);
    window.SaveAllGeometry();
    return true;
}

void WriteCrashSkin(const std::string& folder)
{
    fs::create_directories(fs::path(IniPath(folder)).parent_path());
    std::ofstream(IniPath(folder), std::ios::binary) << kUntouched;
}

bool HoldsAlarmGeneration(const std::string& folder, int g)
{
    const std::vector<CMsg> msgs = AlarmGeneration(g);
    std::ifstream in(folder + "/" + kAlarmFile, std::ios::binary);
    if (!in)
        return msgs.empty();
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    MemorySink expected;
    WriteAlarmFile(expected, msgs, 5, 0);
    return !msgs.empty() && expected.Bytes() == bytes;
}

bool HoldsSettingsGeneration(const std::string& folder, int g)
{
    SettingsProfileStore store(QString::fromStdString(folder + "/" + kSettingsFile));
    IProfileStore& previous = ProfileStore();
    SetProfileStore(&store);
    NoFolderLocator folders;
    COptions onDisk(folders, COptions::SkinsLookup::Skip), expected(folders, COptions::SkinsLookup::Skip);
    onDisk.Load();
    SetProfileStore(&previous);
    SetSettingsGeneration(expected, g);
    return SameSettings(onDisk, expected);
}

bool HoldsSkinGeneration(const std::string& folder, int g)
{
    CIniFile file;
    if (!file.Read(IniPath(folder)) || file.Text().find("; a skin for the crash test") != 0)
        return false;
    const CIniFile untouched(kUntouched);
    for (const auto& [section, key] : {std::pair{"Geometry", "SkinVersion"},
                                       {"Geometry", "UsedAlpfa"},
                                       {"Clock Scale", "SetNumsColor"},
                                       {"Scale Hands", "HourHandTopPoints"}})
        if (file.Get(section, key, "?", 1023) != untouched.Get(section, key, "", 1023))
            return false;
    int i = 0;
    for (const std::string& section : SaveOrder()) {
        const CGeomParams p = SkinGeneration(g, i++);
        const std::string region = std::string(ShapeName(p.shape)) + " " +
                                   FormatInts({p.rgnX, p.rgnY, p.rgnWidth, p.rgnHeight, p.rgnRX, p.rgnRY});
        if (file.Get(section, "FromPoint", "", 1023) != FormatInts({p.fromX, p.fromY}) ||
            file.Get(section, "Window", "", 1023) != FormatInts({p.x, p.y, p.width, p.height}) ||
            file.Get(section, "Region", "", 1023) != region)
            return false;
    }
    return true;
}
