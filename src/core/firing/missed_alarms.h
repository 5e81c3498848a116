// SPDX-License-Identifier: GPL-3.0-or-later
// missed_alarms.h - alarms passed over as overdue, kept beside the settings until the user has
// seen them.
#pragma once

#include "core/model/date_time.h"
#include "core/model/time_of_day.h"

#include <cstddef>
#include <string>
#include <vector>

class Alarm;
class ProfileStore;

struct MissedAlarm
{
    DateTime due; // the date and time it was due, seconds 0
    std::string text;
    std::string kind; // "Once", "Daily", "Weekly*2", ...
    bool periodical = false;

    // The occurrence of the alarm due at its time on the day of `on`.
    static MissedAlarm Of(const Alarm& alarm, const DateTime& on);
    bool operator==(const MissedAlarm&) const = default;
};

// The missed alarms not yet seen, oldest first. Every change is written at once to its own
// section of the settings store; the alarm files are not touched.
class MissedAlarmLog
{
public:
    static constexpr const char* kSection = "MissedAlarms";
    // The oldest are dropped beyond this many.
    static constexpr std::size_t kMostKept = 200;

    // The store must outlive the log.
    explicit MissedAlarmLog(ProfileStore& store) : m_store(store) {}

    // Reads what an earlier run left; entries that do not parse are dropped.
    void Load();
    void Add(const std::vector<MissedAlarm>& alarms);
    // The user has seen them.
    void Clear();

    const std::vector<MissedAlarm>& Entries() const { return m_entries; }
    std::size_t Count() const { return m_entries.size(); }

    // "N missed" above the due list; the due list alone when nothing is missed.
    static std::string Tooltip(std::size_t missed, const std::string& dueList);

private:
    void Save() const;

    ProfileStore& m_store;
    std::vector<MissedAlarm> m_entries;
};
