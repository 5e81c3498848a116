// SPDX-License-Identifier: GPL-3.0-or-later
// mark_lines.h - the lines the alarm marks of a day draw on the dial. Alarms whose marks land on
// the same pixels in the same look share one line: thousands of alarms draw no more lines than
// the dial has places for them.
#pragma once

#include "core/clockface/dial.h"
#include "core/skin/skin_values.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

// One mark as it is drawn: a bar from the outer end to the inner end.
struct MarkLine
{
    SkinPoint outer;
    SkinPoint inner;
    RgbColor color = 0; // the past day's grey already applied
    bool circles = false;
    bool operator==(const MarkLine&) const = default;
};

class MarkLines
{
public:
    // The marks of the day shown on the dial of the mode about the centre, from radius in to
    // radius - length. A mark whose time on the day lies on a day before now (see IsPastDay)
    // turns grey, and a snoozing alarm's mark gets circles there.
    MarkLines(int mode, SkinPoint centre, int radius, int length, const DateTime& day, const DateTime& now);

    // An alarm's mark, drawn after those added before it: in its kind's color, or highlighted.
    // Nothing when its time is not on the dial of the mode.
    void Add(const TimeOfDay& time, RgbColor color, bool snoozing);

    // Every distinct line once, in drawing order: where the last alarm with that line drew it,
    // so that what ends on top is what drawing every alarm in turn would leave there.
    std::vector<MarkLine> Lines() const;

private:
    struct LineHash
    {
        std::size_t operator()(const MarkLine& line) const;
    };
    // What every alarm at a minute of the day shares: the ends of its line and whether it is past.
    struct Place
    {
        SkinPoint outer, inner;
        bool past = false;
    };
    const Place& PlaceOf(int minuteOfDay, double angle);

    int m_mode;
    SkinPoint m_centre;
    int m_radius;
    int m_length;
    DateTime m_day;
    DateTime m_now;
    std::size_t m_added = 0;
    // Each distinct line with the number of the last alarm that drew it.
    std::unordered_map<MarkLine, std::size_t, LineHash> m_last;
    // The place of each minute of the day, worked out at its first alarm.
    std::vector<std::optional<Place>> m_places;
};
