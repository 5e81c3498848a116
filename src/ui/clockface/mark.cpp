// SPDX-License-Identifier: GPL-3.0-or-later
// mark.cpp - drawing a mark line and its snooze circles.
#include "ui/clockface/mark.h"

#include <QPainter>

namespace {
constexpr int kWidth = 4; // of the bar, spotted at a glance
} // namespace

bool Mark::Past() const
{
    return IsPastDay(when, m_clock.Now());
}

void Mark::Draw(QPainter& painter, QPoint centre, RgbColor color, bool withCircles) const
{
    if (!visible)
        return;
    const bool past = Past();
    DrawMarkLine(painter, {MarkPoint(angle, markRadius, centre.x(), centre.y()),
                           MarkPoint(angle, markRadius - markLength, centre.x(), centre.y()),
                           past ? PastColor(color) : color, withCircles && past});
}

QRect MarkLineBounds(const MarkLine& line)
{
    constexpr int kReach = 5; // the line's width and edge, the circles and the smoothing
    return QRect(QPoint(line.outer.x, line.outer.y), QPoint(line.inner.x, line.inner.y))
        .normalized()
        .adjusted(-kReach, -kReach, kReach, kReach);
}

void DrawMarkLine(QPainter& painter, const MarkLine& line)
{
    const SkinPoint& outer = line.outer;
    const SkinPoint& inner = line.inner;
    // A paint of part of the face (the second hand's path) skips the marks elsewhere.
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(MarkLineBounds(line)))
        return;
    painter.setBrush(Qt::NoBrush);
    // A bar with a darker edge, so that a mark stands out on light and dark dials alike.
    const RgbColor color = line.color;
    const QColor fill(RgbRed(color), RgbGreen(color), RgbBlue(color));
    painter.setPen(QPen(fill.darker(180), kWidth + 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(outer.x, outer.y, inner.x, inner.y);
    painter.setPen(QPen(fill, kWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(outer.x, outer.y, inner.x, inner.y);
    if (line.circles) {
        painter.setPen(QPen(QColor(255, 0, 0), 1.5));
        for (const SkinPoint& end : {outer, inner})
            painter.drawEllipse(QPointF(end.x, end.y), 3, 3);
    }
}
