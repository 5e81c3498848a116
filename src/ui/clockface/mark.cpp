// mark.cpp - drawing a mark line and its snooze circles.
#include "ui/clockface/mark.h"

#include <QPainter>

bool CMark::Past() const
{
    return IsPastDay(when, COleDateTime::GetCurrentTime());
}

void CMark::Draw(QPainter& painter, QPoint centre, RgbColour colour, bool withCircles) const
{
    if (!visible)
        return;
    const bool past = Past();
    if (past)
        colour = PastColour(colour);
    const SkinPoint outer = MarkPoint(angle, markRadius, centre.x(), centre.y());
    const SkinPoint inner = MarkPoint(angle, markRadius - markLength, centre.x(), centre.y());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(RgbRed(colour), RgbGreen(colour), RgbBlue(colour)), 2));
    painter.drawLine(outer.x, outer.y, inner.x, inner.y);
    if (withCircles && past) {
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        for (const SkinPoint& end : {outer, inner})
            painter.drawEllipse(end.x - 2, end.y - 2, 4, 4);
    }
}
