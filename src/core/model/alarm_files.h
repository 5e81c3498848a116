// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_files.h - the alarm files of the data folder: their names, reading and writing them.
#pragma once

#include "core/model/alarm.h"
#include "core/model/date_time.h"

#include <cstdint>
#include <string>
#include <vector>

class Settings;

// One file per day holds that day's target-date alarms ("BA_%04d_%02d_%02d.alm"); one file
// holds the periodical alarms ("Templates.alm"). Both lie in the data folder of the settings.
class AlarmFiles
{
public:
    static constexpr const char* kPeriodicalFileName = "Templates.alm";

    // The settings give the data folder, the presetting of new alarms and the data version; they
    // must outlive this object.
    explicit AlarmFiles(const Settings& settings) : m_settings(settings) {}

    // The data folder of the settings, ending with "/".
    std::string DataFolder() const;
    // "BA_%04d_%02d_%02d.alm" for the date's year, month and day (no folder).
    static std::string FileName(const DateTime& date);
    // The files in the data folder.
    std::string DateFilePath(const DateTime& date) const;
    std::string PeriodicalFilePath() const;

    // Empties the array and fills it from the file; a missing or damaged file gives what could
    // be read completely (possibly nothing). Fields an older file does not hold are those of a
    // new alarm made at the given time with the presetting of the settings.
    void LoadFile(std::vector<Alarm>& alarms, const std::string& path, const DateTime& now) const;
    // The same with the fields an older file does not hold taken from the model alarm, so that
    // many files are read with the presetting read once.
    void LoadFile(std::vector<Alarm>& alarms, const std::string& path, const Alarm& model) const;
    // The model of LoadFile(): a new alarm made at the given time with the presetting.
    Alarm LoadModel(const DateTime& now) const;
    // The whole file; false when it cannot be opened.
    static bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes);
    // Replaces the file with the array, or deletes it when the array is empty. When the folder
    // is missing it is created (one level). False when the file could not be written; it is
    // then as it was.
    bool SaveFile(const std::vector<Alarm>& alarms, const std::string& path) const;

private:
    const Settings& m_settings;
};
