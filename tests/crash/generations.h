// SPDX-License-Identifier: GPL-3.0-or-later
// generations.h - numbered versions of an alarm file, the settings and a skin geometry file,
// what saves each of them, and what tells which version a file on the disk holds.
#pragma once

#include <string>

// Folder-relative names of the files each kind saves.
inline constexpr const char* kAlarmFile = "Templates.alm";
inline constexpr const char* kSettingsFile = "settings.ini";
inline constexpr const char* kCrashSkin = "Crash";

class AlarmFiles;
class MainWindow;
class Settings;

// Saves generation g in the current folder the way the program saves it: the alarms through
// the store, the settings through the options, the skin layout through the main window.
bool SaveAlarmGeneration(const AlarmFiles& files, int g);
bool SaveSettingsGeneration(Settings& settings, int g);
bool SaveSkinGeneration(Settings& settings, MainWindow& window, int g);
// Skins/Crash/Crash.ini with keys that no layout save touches.
void WriteCrashSkin(const std::string& folder);

// Whether the file in the folder is exactly the complete version of generation g (for the
// alarm file, the file is missing when the generation holds no alarm).
bool HoldsAlarmGeneration(const std::string& folder, int g);
bool HoldsSettingsGeneration(const std::string& folder, int g);
bool HoldsSkinGeneration(const std::string& folder, int g);
