// SPDX-License-Identifier: GPL-3.0-or-later
// mark_lines.cpp - placing alarm marks and drawing each distinct line once.
#include "core/clockface/mark_lines.h"

#include <algorithm>
#include <utility>

// Collects the alarm marks of one day and returns them as lines without duplicates. Add turns a
// time into a place on the dial and records the line with a running number; Lines sorts by that
// number. Mode, geometry, day and now are fixed here, which lets PlaceOf keep one result for each
// of the 1440 minutes.
MarkLines::MarkLines(int mode, SkinPoint centre, int radius, int length, const DateTime& day,
                     const DateTime& now)
    : m_mode(mode), m_centre(centre), m_radius(radius), m_length(length), m_day(day), m_now(now),
      m_places(24 * 60)
{}

// The angle is used only on the first call for a minute, so it must always be the one belonging to
// that minute.
const MarkLines::Place& MarkLines::PlaceOf(int minuteOfDay, double angle)
{
    std::optional<Place>& place = m_places[static_cast<std::size_t>(minuteOfDay)];
    if (!place)
        place = Place{MarkPoint(angle, m_radius, m_centre.x, m_centre.y),
                      MarkPoint(angle, m_radius - m_length, m_centre.x, m_centre.y),
                      IsPastDay(m_day.AtTime(minuteOfDay / 60, minuteOfDay % 60, 0), m_now)};
    return *place;
}

void MarkLines::Add(const TimeOfDay& time, RgbColor color, bool snoozing)
{
    // Keeps the index into m_places within 0 to 1439.
    if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59)
        return;
    double angle = 0;
    if (!PlaceForTime(time.hour, time.minute, m_mode, angle))
        return;
    const Place& place = PlaceOf(time.hour * 60 + time.minute, angle);
    // Adding an equal line again only replaces its number, so it moves to the end: A, B, A comes
    // out as B, A. Past marks share colors, so different kinds of alarm can merge into one line.
    m_last[{place.outer, place.inner, place.past ? PastColor(color) : color, snoozing && place.past}] =
        m_added++;
}

std::size_t MarkLines::LineHash::operator()(const MarkLine& line) const
{
    std::size_t h = 0;
    // Parts go through unsigned, so negative coordinates are fine and the multiplication wraps
    // harmlessly.
    for (const int part : {line.outer.x, line.outer.y, line.inner.x, line.inner.y,
                           static_cast<int>(line.color), static_cast<int>(line.circles)})
        h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(part));
    return h;
}

std::vector<MarkLine> MarkLines::Lines() const
{
    std::vector<std::pair<std::size_t, MarkLine>> ordered;
    ordered.reserve(m_last.size());
    for (const auto& [line, last] : m_last)
        ordered.emplace_back(last, line);
    // Each Add takes a new number, so there are no ties and the order is fully determined.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<MarkLine> lines;
    lines.reserve(ordered.size());
    for (const auto& entry : ordered)
        lines.push_back(entry.second);
    return lines;
}
