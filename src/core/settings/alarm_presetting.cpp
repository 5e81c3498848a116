// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_presetting.cpp - reading the presetting of new alarms.
#include "core/settings/alarm_presetting.h"

#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

// Fills a preset record from the store, passing each field's current value as the default, so that
// an absent key leaves the field as it was. The Settings overload only supplies the store and the
// default sound.
AlarmPresetting readAlarmPresetting(const ProfileStore& store, const std::string& defaultSound)
{
    using namespace PresettingKey;
    AlarmPresetting presetting;
    // Must come before the sound key is read, since that read falls back on the value already in
    // this field.
    presetting.soundFile = defaultSound;
    const ProfileReads reads(store); // one look at the settings for all six values
    presetting.flags =
        static_cast<uint32_t>(store.GetInt(kSection, kFlags, static_cast<int>(presetting.flags)));
    presetting.snoozeMinutes = store.GetInt(kSection, kSnoozeMinutes, presetting.snoozeMinutes);
    presetting.text = store.GetString(kSection, kText, presetting.text);
    presetting.soundFile = store.GetString(kSection, kSoundFile, presetting.soundFile);
    presetting.musicFile = store.GetString(kSection, kMusicFile, presetting.musicFile);
    presetting.runFile = store.GetString(kSection, kRunFile, presetting.runFile);
    return presetting;
}

AlarmPresetting readAlarmPresetting(const Settings& settings)
{
    return readAlarmPresetting(settings.Store(), settings.defaultAlarmSound);
}
