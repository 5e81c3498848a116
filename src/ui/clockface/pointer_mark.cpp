// SPDX-License-Identifier: GPL-3.0-or-later
// pointer_mark.cpp - following the pointer and drawing the time label.
#include "ui/clockface/pointer_mark.h"

#include <QPainter>

#include <cmath>

// Turns a pointer position into an angle, a time and a date-time, and draws a line and a label
// from them. The mode must be set before SetFromPoint, since the time is read from the angle and
// the mode together.
PointerMark::PointerMark(const Clock& clock) : Mark(clock) {}

void PointerMark::SetFromPoint(QPoint point, QPoint centre, const DateTime& selectedDate)
{
    // With y growing downwards the angle runs clockwise from three o'clock: a point straight below
    // gives a quarter turn, one straight above minus a quarter, which the next step makes three
    // quarters.
    angle = std::atan2(point.y() - centre.y(), point.x() - centre.x());
    if (angle < 0)
        angle += kTwoPi;
    const TimeOfDay t = TimeAtAngle();
    when = selectedDate.AtTime(t.hour, t.minute, 0);
}

void PointerMark::DrawCursor(QPainter& painter, QPoint centre) const
{
    Draw(painter, centre, kCursorMarkColor, false);
    if (visible)
        DrawLabel(painter, centre);
}

void PointerMark::DrawLabel(QPainter& painter, QPoint centre) const
{
    const bool past = Past();
    const QString text = QString::fromStdString(TimeLabel());
    const QFontMetrics metrics(m_labelFont.Font());
    const int width = metrics.horizontalAdvance(text);
    const SkinPoint top = MarkPoint(angle, 60, centre.x(), centre.y());
    const QRect box(top.x - width / 2, top.y, width, metrics.height());
    painter.fillRect(box, past ? QColor(150, 150, 200) : QColor(0, 0, 100));
    painter.setFont(m_labelFont.Font());
    painter.setPen(past ? QColor(230, 230, 230) : QColor(255, 255, 255));
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}
