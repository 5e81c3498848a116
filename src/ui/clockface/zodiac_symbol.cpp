// SPDX-License-Identifier: GPL-3.0-or-later
// zodiac_symbol.cpp - each zodiac symbol built of lines, curves and rings in a unit box.
#include "ui/clockface/zodiac_symbol.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>

namespace {
// Builds each symbol as a path in unit coordinates and draws it scaled to a box. A number picks
// the building function from a table, the path it returns is mapped to the box, and only then is
// it stroked, so the pen's width does not depend on the shape of the box. The functions keep no
// state; a moveTo in them lifts the pen and starts a separate stroke.
QPainterPath Aries()
{
    QPainterPath p;
    p.moveTo(0.5, 1.0);
    p.lineTo(0.5, 0.36);
    p.cubicTo(0.46, 0.08, 0.3, 0.02, 0.18, 0.06);
    p.cubicTo(0.02, 0.12, 0.02, 0.4, 0.2, 0.44);
    p.moveTo(0.5, 0.36);
    p.cubicTo(0.54, 0.08, 0.7, 0.02, 0.82, 0.06);
    p.cubicTo(0.98, 0.12, 0.98, 0.4, 0.8, 0.44);
    return p;
}
QPainterPath Taurus()
{
    QPainterPath p;
    p.addEllipse(QPointF(0.5, 0.68), 0.27, 0.27);
    p.moveTo(0.06, 0.04);
    // The curve's lowest point is at y 0.34 and the ring's top at 0.41; the gap of 0.07 is less
    // than the pen's twelfth (0.083), so the two strokes touch.
    p.cubicTo(0.2, 0.44, 0.8, 0.44, 0.94, 0.04);
    return p;
}
QPainterPath Gemini()
{
    QPainterPath p;
    p.moveTo(0.08, 0.04);
    p.quadTo(0.5, 0.28, 0.92, 0.04);
    p.moveTo(0.08, 0.96);
    p.quadTo(0.5, 0.72, 0.92, 0.96);
    // The uprights start and end about where the bars' curves pass x 0.34 and 0.66 (y near 0.14
    // and 0.86), so they meet the bars without crossing them.
    p.moveTo(0.34, 0.15);
    p.lineTo(0.34, 0.85);
    p.moveTo(0.66, 0.15);
    p.lineTo(0.66, 0.85);
    return p;
}
QPainterPath Cancer()
{
    QPainterPath p;
    p.addEllipse(QPointF(0.25, 0.36), 0.14, 0.14);
    // The tail starts at the top of its ring, 0.36 - 0.14 = 0.22. The second ring and tail are the
    // first pair given a half turn: each x, y becomes 1 - x, 1 - y.
    p.moveTo(0.25, 0.22);
    p.cubicTo(0.45, 0.06, 0.8, 0.08, 0.96, 0.3);
    p.addEllipse(QPointF(0.75, 0.64), 0.14, 0.14);
    p.moveTo(0.75, 0.78);
    p.cubicTo(0.55, 0.94, 0.2, 0.92, 0.04, 0.7);
    return p;
}
QPainterPath Leo()
{
    QPainterPath p;
    p.addEllipse(QPointF(0.24, 0.7), 0.15, 0.15);
    p.moveTo(0.37, 0.62);
    p.cubicTo(0.24, 0.36, 0.32, 0.04, 0.58, 0.04);
    p.cubicTo(0.86, 0.04, 0.9, 0.34, 0.72, 0.58);
    p.cubicTo(0.58, 0.78, 0.64, 0.98, 0.96, 0.86);
    return p;
}
// The three strokes that Virgo and Scorpio begin with, arched as an "m".
void ArchedStems(QPainterPath& p, double bottom)
{
    p.moveTo(0.04, 0.2);
    p.quadTo(0.16, 0.1, 0.2, 0.3);
    p.lineTo(0.2, bottom);
    p.moveTo(0.2, 0.3);
    p.quadTo(0.31, 0.06, 0.42, 0.3);
    p.lineTo(0.42, bottom);
    p.moveTo(0.42, 0.3);
    // The third stroke is left open at (0.64, 0.3), and the caller's next lineTo carries on from
    // there. A moveTo or a ring added in between would break the symbol's last stem.
    p.quadTo(0.53, 0.06, 0.64, 0.3);
}
QPainterPath Virgo()
{
    QPainterPath p;
    ArchedStems(p, 0.8);
    p.lineTo(0.64, 0.72);
    p.cubicTo(0.64, 0.96, 0.9, 0.9, 0.92, 0.62);
    p.cubicTo(0.94, 0.4, 0.72, 0.38, 0.66, 0.62);
    p.cubicTo(0.62, 0.82, 0.58, 0.96, 0.48, 1.0);
    return p;
}
QPainterPath Libra()
{
    QPainterPath p;
    p.moveTo(0.04, 0.88);
    p.lineTo(0.96, 0.88);
    p.moveTo(0.04, 0.66);
    p.lineTo(0.32, 0.66);
    p.cubicTo(0.14, 0.46, 0.26, 0.14, 0.5, 0.14);
    p.cubicTo(0.74, 0.14, 0.86, 0.46, 0.68, 0.66);
    p.lineTo(0.96, 0.66);
    return p;
}
QPainterPath Scorpio()
{
    QPainterPath p;
    ArchedStems(p, 0.8);
    p.lineTo(0.64, 0.78);
    p.quadTo(0.66, 0.94, 0.84, 0.86);
    p.lineTo(0.98, 0.7);
    p.moveTo(0.82, 0.68); // the sting's arrowhead
    p.lineTo(0.98, 0.7);
    p.lineTo(0.98, 0.86);
    return p;
}
QPainterPath Sagittarius()
{
    QPainterPath p;
    p.moveTo(0.06, 0.94);
    p.lineTo(0.92, 0.08);
    p.moveTo(0.5, 0.08);
    p.lineTo(0.92, 0.08);
    p.lineTo(0.92, 0.5);
    p.moveTo(0.2, 0.5);
    p.lineTo(0.5, 0.8);
    return p;
}
QPainterPath Capricorn()
{
    QPainterPath p;
    p.moveTo(0.04, 0.18);
    p.quadTo(0.16, 0.06, 0.24, 0.26);
    p.lineTo(0.4, 0.84);
    p.lineTo(0.56, 0.28);
    p.quadTo(0.62, 0.08, 0.72, 0.24);
    p.lineTo(0.72, 0.64);
    p.cubicTo(0.72, 0.86, 0.98, 0.86, 0.96, 0.64);
    p.cubicTo(0.94, 0.44, 0.72, 0.46, 0.7, 0.7);
    p.cubicTo(0.68, 0.9, 0.6, 1.0, 0.48, 0.98);
    return p;
}
QPainterPath Aquarius()
{
    QPainterPath p;
    for (const double middle : {0.36, 0.68}) {
        p.moveTo(0.04, middle + 0.09);
        // Five points 0.23 apart, from x 0.04 to 0.96, low at even steps and high at odd ones:
        // around 0.36 the y values go 0.45, 0.27, 0.45, 0.27, 0.45.
        for (int i = 1; i <= 4; ++i)
            p.lineTo(0.04 + 0.23 * i, middle + (i % 2 ? -0.09 : 0.09));
    }
    return p;
}
QPainterPath Pisces()
{
    QPainterPath p;
    p.moveTo(0.1, 0.04);
    p.cubicTo(0.42, 0.3, 0.42, 0.7, 0.1, 0.96);
    p.moveTo(0.9, 0.04);
    p.cubicTo(0.58, 0.3, 0.58, 0.7, 0.9, 0.96);
    p.moveTo(0.2, 0.5);
    p.lineTo(0.8, 0.5);
    return p;
}
} // namespace

QPainterPath ZodiacSymbolStrokes(int symbol)
{
    using Maker = QPainterPath (*)();
    // The position in the table is the symbol's number, so the order must stay. With fewer than
    // twelve names the code would still compile, leaving null pointers at the end to be called.
    static constexpr std::array<Maker, 12> kMakers{Aries, Taurus,  Gemini,      Cancer,    Leo,      Virgo,
                                                   Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces};
    if (symbol < 0 || symbol >= static_cast<int>(kMakers.size()))
        return {};
    return kMakers[static_cast<std::size_t>(symbol)]();
}

void DrawZodiacSymbol(QPainter& painter, const QRectF& box, int symbol, const QColor& color)
{
    // Each later step of a QTransform applies to a point first, so points are scaled and then
    // moved: with left 10 and width 24, x 0.5 becomes 12 and then 22.
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A box 24 high gets a pen of 2; below a height of 12 the pen stays at 1. Half the pen lies
    // outside the path, so a stroke ending on the box's edge reaches a little past it.
    painter.setPen(QPen(color, std::max(1.0, box.height() / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath would otherwise fill the open strokes too, as if their ends were joined, with
    // whatever brush the caller had set.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(toBox.map(ZodiacSymbolStrokes(symbol)));
    painter.restore();
}
