// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_files.cpp - names, reads and atomic writes of the alarm files.
#include "core/model/alarm_files.h"

#include "core/model/alarm_archive.h"
#include "core/model/atomic_file.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/settings.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

bool AlarmFiles::ReadBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    uint8_t chunk[16384];
    size_t n;
    // A count of 0 ends the loop at the end of the file and on a read error alike, so true means
    // that the file could be opened; an empty file gives true and no bytes.
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    return true;
}

std::string AlarmFiles::DataFolder() const
{
    std::string folder = m_settings.dataFolder;
    // "/data" and "/data/" both give "/data/". An empty setting stays empty, which makes the file
    // names relative to the working directory instead of the root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string AlarmFiles::FileName(const DateTime& date)
{
    char name[40];
    // 9 March 2007 gives "BA_2007_03_09.alm". The zero padding matters: AlarmFileIndex finds the
    // date by its fixed place in the last 14 characters.
    std::snprintf(name, sizeof name, "BA_%04d_%02d_%02d.alm", date.GetYear(), date.GetMonth(), date.GetDay());
    return name;
}

std::string AlarmFiles::DateFilePath(const DateTime& date) const
{
    return DataFolder() + FileName(date);
}

std::string AlarmFiles::PeriodicalFilePath() const
{
    return DataFolder() + kPeriodicalFileName;
}

void AlarmFiles::LoadFile(std::vector<Alarm>& alarms, const std::string& path, const DateTime& now) const
{
    alarms.clear();
    std::vector<uint8_t> bytes;
    // The model is built only once the file has been read, so a missing file costs no reading of
    // the presetting.
    if (ReadBytes(path, bytes))
        alarms = ReadAlarmFile(bytes, LoadModel(now));
}

void AlarmFiles::LoadFile(std::vector<Alarm>& alarms, const std::string& path, const Alarm& model) const
{
    alarms.clear();
    std::vector<uint8_t> bytes;
    if (ReadBytes(path, bytes))
        alarms = ReadAlarmFile(bytes, model);
}

Alarm AlarmFiles::LoadModel(const DateTime& now) const
{
    return newAlarm(readAlarmPresetting(m_settings), now);
}

bool AlarmFiles::SaveFile(const std::vector<Alarm>& alarms, const std::string& path) const
{
    std::error_code ec;
    // A day without alarms has no file, which keeps AlarmFileIndex from listing it and marking the
    // day.
    if (alarms.empty()) {
        // A linked file is emptied where it lies; the link stays for the next save.
        fs::remove(AtomicFile::FinalTarget(path), ec);
        // Removing a file that does not exist sets no error, so saving an empty array twice
        // succeeds both times.
        return !ec;
    }
    AtomicFile file(path);
    if (!file.Open()) {
        // The error of creating the folder is not looked at, since the second Open() decides
        // whether the save can go on.
        fs::create_directory(fs::path(path).parent_path(), ec);
        if (!file.Open())
            return false;
    }
    // Commit() runs only after the header, count and records were all written, so a failed write
    // never replaces the old file.
    return WriteAlarmFile(file, alarms, m_settings.dataMajorVersion, m_settings.dataMinorVersion) &&
           file.Commit();
}
