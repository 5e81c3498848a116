// SPDX-License-Identifier: GPL-3.0-or-later
// mark.cpp - drawing a mark line and its snooze circles.
#include "ui/clockface/mark.h"

#include <QPainter>

bool Mark::Past() const
{
    return IsPastDay(when, m_clock.Now());
}

void Mark::Draw(QPainter& painter, QPoint centre, RgbColor color, bool withCircles) const
{
    if (!visible)
        return;
    const SkinPoint outer = MarkPoint(angle, markRadius, centre.x(), centre.y());
    const SkinPoint inner = MarkPoint(angle, markRadius - markLength, centre.x(), centre.y());
    // A paint of part of the face (the second hand's path) skips the marks elsewhere.
    constexpr int kReach = 4; // the line's width, the circles and the smoothing
    const QRect bounds = QRect(QPoint(outer.x, outer.y), QPoint(inner.x, inner.y))
                             .normalized()
                             .adjusted(-kReach, -kReach, kReach, kReach);
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(bounds))
        return;
    const bool past = Past();
    if (past)
        color = PastColor(color);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(RgbRed(color), RgbGreen(color), RgbBlue(color)), 2));
    painter.drawLine(outer.x, outer.y, inner.x, inner.y);
    if (withCircles && past) {
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        for (const SkinPoint& end : {outer, inner})
            painter.drawEllipse(end.x - 2, end.y - 2, 4, 4);
    }
}
