// SPDX-License-Identifier: GPL-3.0-or-later
// occurrence_index.cpp - the periodical alarms that occur on a day, kept per day and revision.
#include "core/model/occurrence_index.h"

// Answers from one of two kept entries when revision, day and alarm count all match, and otherwise
// refills the one not used last. The returned reference outlives one further call, but a second
// call may overwrite it.
const std::vector<bool>& OccurrenceIndex::On(const std::vector<Alarm>& alarms, std::uint64_t revision,
                                             const CalendarDay& day) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        if (entry.filled && entry.revision == revision && entry.validDay == day.valid &&
            entry.dayNumber == day.dayNumber && entry.occurs.size() == alarms.size()) {
            // A hit also marks the other entry for refilling, so a day asked for constantly stays
            // kept while other days change.
            m_older = 1 - i;
            return entry.occurs;
        }
    }
    Entry& entry = m_entries[m_older];
    m_older = 1 - m_older;
    entry.filled = true;
    entry.revision = revision;
    entry.validDay = day.valid;
    entry.dayNumber = day.dayNumber;
    entry.occurs.assign(alarms.size(), false);
    for (std::size_t i = 0; i < alarms.size(); ++i)
        entry.occurs[i] = alarms[i].OccursOn(day);
    return entry.occurs;
}
