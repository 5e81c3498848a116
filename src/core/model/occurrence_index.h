// SPDX-License-Identifier: GPL-3.0-or-later
// occurrence_index.h - which periodical alarms occur on a day, worked out once per day and per
// set of alarms rather than at every scan.
#pragma once

#include "core/model/alarm.h"
#include "core/model/recurrence.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class OccurrenceIndex
{
public:
    // One flag per alarm, true when it occurs on the day. The alarms are told apart from an
    // earlier set by their revision, which the owner changes with every change of the array.
    // The answers for the last two days asked for are kept: the heartbeat asks for today while
    // the face may show another date.
    const std::vector<bool>& On(const std::vector<Alarm>& alarms, std::uint64_t revision,
                                const CalendarDay& day) const;

private:
    struct Entry
    {
        bool filled = false;
        std::uint64_t revision = 0;
        bool validDay = false;
        long dayNumber = 0;
        std::vector<bool> occurs;
    };
    mutable std::array<Entry, 2> m_entries;
    mutable std::size_t m_older = 0; // the entry to fill next
};
