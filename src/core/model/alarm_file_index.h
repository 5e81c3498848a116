// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_file_index.h - every per-date alarm file of the data folder: the bold calendar days
// and the list of all target-date alarms.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/model/date_time.h"
#include "core/model/folder_listing.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

class Settings;

// One date with the alarms of its file, in file order.
struct DayFile
{
    DateTime date; // at 00:00:00
    std::vector<Alarm> alarms;
};

// One alarm with the date of its file.
struct DatedAlarm
{
    DateTime date{0.0};
    Alarm alarm;
};

class AlarmFileIndex
{
public:
    // The settings give the data folder and the presetting, the clock dates the fields that older
    // files do not hold; both must outlive this object.
    // The listing names the folder's entries (one of the platform's lists them faster).
    AlarmFileIndex(const Settings& settings, const Clock& clock,
                   const FolderListing& listing = FolderListing::Standard())
        : m_settings(settings), m_files(settings), m_clock(clock), m_folder(listing)
    {}

    // Lists the data folder again: every entry whose name ends in "alm" (any case) and whose
    // last 14 characters have "_" at positions 4 and 7, so "Templates.alm" is never listed.
    void ScanFiles();
    // Bit (day - 1) for each listed file of the date's year and month.
    uint32_t DayMask(const DateTime& date) const;
    // Reads every file of the last scan, one entry per path, also for files that read empty.
    // The alarms a file held are kept and the file read again only when its time or size
    // changed, when it was written so shortly before it was read that a change in the same
    // moment would not show in its time, or when what older files take from the presetting
    // and the day (the model of a new alarm) changed.
    void LoadAll();
    // Every alarm of the last LoadAll(), each with its file's date, in path and file order.
    std::vector<DatedAlarm> AllAlarms() const;

    // The date "YYYY_MM_DD" before ".alm" names, at 00:00:00; invalid when the name does not
    // hold three numbers that make a date.
    static DateTime DateOfFile(const std::string& path);

    const std::vector<std::string>& FilePaths() const { return m_filePaths; }
    const std::vector<DayFile>& Dates() const { return m_dates; }

private:
    const Settings& m_settings;
    AlarmFiles m_files;
    const Clock& m_clock;
    const FolderListing& m_folder;
    std::vector<std::string> m_filePaths;
    std::vector<DayFile> m_dates;
    // A file read by a LoadAll(): when it was, which listing read it and where its alarms are in
    // that listing's m_dates.
    struct KeptFile
    {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool settled = false; // written long enough before it was read to be told by its time
        size_t entry = 0;
        unsigned listing = 0;
    };
    std::unordered_map<std::string, KeptFile> m_kept;
    unsigned m_listing = 0; // LoadAll() calls so far
    Alarm m_keptModel;      // what the kept alarms took from the presetting and the day

    // The alarms of the file into entry: the ones of previous (the last LoadAll's entries) when
    // the kept file still holds, otherwise read now with the model. Keeps the file under the
    // entry's place in m_dates unless it cannot be read.
    void Load(const std::string& path, DayFile& entry, const Alarm& model, bool sameModel,
              std::vector<DayFile>& previous);
};
