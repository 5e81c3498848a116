// SPDX-License-Identifier: GPL-3.0-or-later
// mark.h - a short radial line on the clock face's ring at a time of the dial.
#pragma once

#include "core/clockface/dial.h"
#include "core/clockface/mark_lines.h"
#include "core/model/clock.h"
#include "core/model/date_time.h"

#include <QPoint>
#include <QRect>

class QPainter;

// The bar of a mark with its darker edge, and small red circles on its ends when it has them;
// nothing when the painter's clip lies clear of it.
void DrawMarkLine(QPainter& painter, const MarkLine& line);
// The rectangle that DrawMarkLine paints within.
QRect MarkLineBounds(const MarkLine& line);

class Mark
{
public:
    // The clock tells which days are gone; it must outlive the mark.
    explicit Mark(const Clock& clock) : m_clock(clock) {}
    virtual ~Mark() = default;

    // The line from markRadius in to markRadius - markLength about the centre; on a day already
    // gone the color turns grey (or light red for the highlight), and the ends of the line get
    // small red circles when asked for.
    void Draw(QPainter& painter, QPoint centre, RgbColor color, bool withCircles) const;
    virtual void DrawLabel(QPainter& painter, QPoint centre) const = 0;

    // The time under the mark on the dial of its mode, rounded to five minutes.
    TimeOfDay TimeAtAngle() const { return ::TimeAtAngle(angle, mode); }
    std::string TimeLabel() const { return ::TimeLabel(TimeAtAngle(), mode); }
    // The mark's day is before today.
    bool Past() const;

    int mode = DialMode::Am;
    double angle = 0;
    DateTime when{0.0};
    int markRadius = 112;
    int markLength = 25;
    int visible = 0;

private:
    const Clock& m_clock;
};
