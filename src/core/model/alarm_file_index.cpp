// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_file_index.cpp - listing, dating and reading the per-date alarm files.
#include "core/model/alarm_file_index.h"

#include "core/model/alarm_archive.h"
#include "core/model/alarm_files.h"
#include "core/model/text_scan.h"
#include "core/settings/settings.h"

#include <chrono>
#include <filesystem>

namespace {

constexpr size_t kDatedTail = 14; // "2007_03_09.alm"

std::string_view Tail(std::string_view path, size_t n)
{
    return path.size() > n ? path.substr(path.size() - n) : path;
}

bool IsDatedAlarmFile(std::string_view path)
{
    const std::string_view ext = Tail(path, 3);
    if (ext.size() < 3)
        return false;
    for (size_t i = 0; i < 3; ++i)
        if ((ext[i] | 0x20) != "alm"[i])
            return false;
    const std::string_view tail = Tail(path, kDatedTail);
    return tail.size() == kDatedTail && tail[4] == '_' && tail[7] == '_';
}

// The three numbers of "YYYY_MM_DD" at the end of the name; false when any is missing.
bool ParseFileDate(std::string_view path, int& year, int& month, int& day)
{
    std::string digits(Tail(path, kDatedTail).substr(0, 10));
    for (char& c : digits)
        if (c == '_')
            c = ' ';
    size_t pos = 0;
    return ScanInt(digits, pos, year) && ScanInt(digits, pos, month) && ScanInt(digits, pos, day);
}

// Every value of the two alarms, also those that equality leaves out.
bool SameValues(const Alarm& a, const Alarm& b)
{
    return a == b && a.snoozeMinutes == b.snoozeMinutes && a.lastRing == b.lastRing && a.start == b.start &&
           a.end == b.end && a.endType == b.endType && a.interval == b.interval &&
           a.eventCount == b.eventCount && a.monthDay == b.monthDay;
}

} // namespace

void AlarmFileIndex::ScanFiles()
{
    m_filePaths.clear();
    const std::string folder = m_files.DataFolder();
    m_folder.ForEachName(folder, [&](std::string_view name) {
        std::string path = folder;
        path += name;
        if (IsDatedAlarmFile(path))
            m_filePaths.push_back(std::move(path));
    });
}

DateTime AlarmFileIndex::DateOfFile(const std::string& path)
{
    int year, month, day;
    DateTime date;
    if (!ParseFileDate(path, year, month, day) || date.SetDate(year, month, day) != 0)
        date.SetStatus(DateTime::invalid);
    return date;
}

uint32_t AlarmFileIndex::DayMask(const DateTime& date) const
{
    const int year = date.GetYear();
    const int month = date.GetMonth();
    uint32_t mask = 0;
    for (const std::string& path : m_filePaths) {
        int y, m, d;
        // The same test as DateOfFile(path) of this month, without building the date.
        if (ParseFileDate(path, y, m, d) && y == year && m == month && d >= 1 && d <= DaysInMonth(y, m))
            mask |= 1u << (d - 1);
    }
    return mask;
}

void AlarmFileIndex::LoadAll()
{
    // Each file's new records take the presetting: it is read once for all of them.
    const Alarm model = m_files.LoadModel(m_clock.Now());
    const bool sameModel = SameValues(model, m_keptModel);
    std::vector<DayFile> previous = std::move(m_dates);
    m_dates.clear();
    m_dates.reserve(m_filePaths.size());
    ++m_listing;
    for (const std::string& path : m_filePaths) {
        DayFile entry;
        entry.date = DateOfFile(path);
        Load(path, entry, model, sameModel, previous);
        m_dates.push_back(std::move(entry));
    }
    std::erase_if(m_kept, [this](const auto& kept) { return kept.second.listing != m_listing; });
    m_keptModel = model;
}

void AlarmFileIndex::Load(const std::string& path, DayFile& entry, const Alarm& model, bool sameModel,
                          std::vector<DayFile>& previous)
{
    namespace fs = std::filesystem;
    // A file system may keep a file's time coarsely (to the second, or two): a file written
    // this shortly before it is read may change again without its time changing.
    constexpr auto kSettled = std::chrono::seconds(3);
    const fs::path file(path);
    std::error_code timeError, sizeError;
    const fs::file_time_type time = fs::last_write_time(file, timeError);
    const std::uintmax_t size = fs::file_size(file, sizeError);
    const bool known = !timeError && !sizeError;
    const auto [it, added] = m_kept.try_emplace(path);
    KeptFile& kept = it->second;
    // Kept by the last listing: the entry it names is that listing's.
    if (!added && known && sameModel && kept.listing + 1 == m_listing && kept.settled && kept.time == time &&
        kept.size == size && kept.entry < previous.size()) {
        entry.alarms = std::move(previous[kept.entry].alarms);
        kept.entry = m_dates.size();
        kept.listing = m_listing;
        return;
    }
    std::vector<uint8_t> bytes;
    if (!AlarmFiles::ReadBytes(path, bytes)) {
        m_kept.erase(it);
        return;
    }
    entry.alarms = ReadAlarmFile(bytes, model);
    kept = {time, size, known && time + kSettled < fs::file_time_type::clock::now(), m_dates.size(),
            m_listing};
}

std::vector<DatedAlarm> AlarmFileIndex::AllAlarms() const
{
    std::vector<DatedAlarm> rows;
    for (const DayFile& entry : m_dates)
        for (const Alarm& alarm : entry.alarms)
            rows.push_back({entry.date, alarm});
    return rows;
}
