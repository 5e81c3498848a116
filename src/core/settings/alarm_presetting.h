// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_presetting.h - the values a new alarm starts with, as the settings store keeps them.
#pragma once

#include "core/model/alarm.h"

#include <string>

class ProfileStore;
class Settings;

namespace PresettingKey {
constexpr const char* kSection = "MsgPresetting";
constexpr const char* kFlags = "nFlags";
constexpr const char* kSnoozeMinutes = "nSnoozeMinutes";
constexpr const char* kText = "sText";
constexpr const char* kSoundFile = "sSoundFile";
constexpr const char* kMusicFile = "sMusicFile";
constexpr const char* kRunFile = "sRunFile";
} // namespace PresettingKey

// The presetting in the store; a key it does not hold keeps the built-in value (the sound:
// the given default alarm sound).
AlarmPresetting readAlarmPresetting(const ProfileStore& store, const std::string& defaultSound);
// The presetting in the store of the settings, with the default alarm sound of the settings.
AlarmPresetting readAlarmPresetting(const Settings& settings);
