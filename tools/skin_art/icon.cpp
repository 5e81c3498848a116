// SPDX-License-Identifier: GPL-3.0-or-later
// icon.cpp - the program icon, an alarm clock: one list of shapes drawn into the PNGs and
// written out as the SVG, so that both always show the same picture.
#include "painting.h"
#include "skin_art.h"

#include <QFile>
#include <QGradient>
#include <QPainterPathStroker>
#include <QStringList>
#include <QTransform>

#include <cmath>
#include <numbers>
#include <vector>

namespace art {
namespace {

// Shapes are laid out on a square of this size, the same as the SVG's viewBox. Being a qreal, it
// makes size / kCanvas a fraction: 16 gives 0.0625, where whole numbers would give 0.
constexpr qreal kCanvas = 256;
const QColor kInk{42, 46, 53};

// The type decides which fields count: a solid paint uses just the colour, a linear one both
// points and the stops, and a radial one the radius as well. BrushOf and Svg must read them alike.
struct Paint
{
    enum class Type { Solid, Linear, Radial } type = Type::Solid;
    QColor color;
    QPointF from, to; // linear: the gradient's line; radial: centre and focal point
    qreal radius = 0;
    QGradientStops stops;
};

// One part of the icon. Its place in the list is its place in the painting order, and an outline,
// if there is one, is drawn in kInk by both Render and Svg.
struct Shape
{
    QPainterPath path;
    Paint fill;
    qreal strokeWidth = 0; // 0: no outline
};

Paint Solid(const QColor& c)
{
    return {Paint::Type::Solid, c, {}, {}, 0, {}};
}

Paint Linear(QPointF from, QPointF to, QGradientStops stops)
{
    return {Paint::Type::Linear, {}, from, to, 0, std::move(stops)};
}

Paint Radial(QPointF centre, qreal radius, QPointF focus, QGradientStops stops)
{
    return {Paint::Type::Radial, {}, centre, focus, radius, std::move(stops)};
}

QPainterPath Circle(QPointF c, qreal r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// A straight bar with round ends, as an outline.
QPainterPath Bar(QPointF a, QPointF b, qreal width)
{
    // The stroked line is turned into a filled area, so Render and Svg can treat it like any other
    // shape. The round ends reach half the width beyond a and b.
    QPainterPath line(a);
    line.lineTo(b);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line).simplified();
}

QPointF Polar(QPointF c, qreal radius, qreal clockDegrees)
{
    // Clock angles start at twelve, so a quarter turn is taken off: 120 becomes 30 degrees, and a
    // radius of 64 then gives about 55 right and 32 down, towards the four.
    const qreal a = (clockDegrees - 90) * std::numbers::pi / 180;
    return c + QPointF(std::cos(a) * radius, std::sin(a) * radius);
}

// A hand from the centre towards the clock angle, tapered to its tip.
QPainterPath HandPath(QPointF c, qreal length, qreal width, qreal clockDegrees)
{
    QPainterPath hand;
    hand.moveTo(0, -width / 2);
    hand.lineTo(length - width / 2, -width / 4);
    hand.quadTo(length, 0, length - width / 2, width / 4);
    hand.lineTo(0, width / 2);
    // Closes the hand behind the centre with a half circle. It starts at the bottom, where the
    // last line ended, and its negative sweep goes round the left side to the starting point at
    // the top.
    hand.arcTo(QRectF(-width / 2, -width / 2, width, width), 270, -180);
    hand.closeSubpath();
    return QTransform().translate(c.x(), c.y()).rotate(clockDegrees - 90).map(hand);
}

// Later shapes cover earlier ones, so the list runs from back to front. In the small version the
// outline of 16 units is still 1 pixel wide in the 16-pixel icon, where 6 units would shrink to
// less than half a pixel.
std::vector<Shape> IconShapes(bool small)
{
    // Small sizes get fewer, bolder parts: no ticks, no striker, thick hands and outline.
    const qreal outline = small ? 16 : 6;
    const QPointF c(128, small ? 148 : 142);
    const qreal body = small ? 90 : 94;
    const qreal face = small ? 64 : 76;
    std::vector<Shape> shapes;

    // feet
    for (int side : {-1, 1}) {
        // The hip lies about 81 from the centre, within the case's radius of 90 or 94, so the case
        // painted later hides the upper end of the foot.
        const QPointF hip = c + QPointF(side * 52, 62);
        const QPointF toe = c + QPointF(side * 74, small ? 96 : 104);
        shapes.push_back({Bar(hip, toe, small ? 26 : 18), Solid(kInk), 0});
    }

    // bells, tilted away from the middle
    for (int side : {-1, 1}) {
        const QPointF at(128 + side * (small ? 72 : 66), small ? 56 : 58);
        QTransform t =
            QTransform().translate(at.x(), at.y()).rotate(side * 38).scale(small ? 1.2 : 1, small ? 1.2 : 1);
        QPainterPath dome;
        dome.moveTo(-36, 14);
        dome.cubicTo(-36, -18, -20, -34, 0, -34);
        dome.cubicTo(20, -34, 36, -18, 36, 14);
        dome.closeSubpath();
        dome.addRoundedRect(QRectF(-40, 8, 80, 12), 6, 6);
        // The dome and its rim overlap, and simplifying merges them into one area. Without that,
        // Qt's odd-even filling would leave a gap there, while the nonzero rule written by Svg
        // would fill it.
        dome = t.map(dome.simplified());
        // The gradient's ends go through the same transform as the dome, so the light turns with
        // the bell.
        shapes.push_back(
            {dome,
             Linear(t.map(QPointF(-20, -34)), t.map(QPointF(20, 20)),
                    {{0.0, QColor(255, 196, 128)}, {0.55, QColor(232, 122, 44)}, {1.0, QColor(168, 72, 18)}}),
             outline});
        if (!small)
            shapes.push_back({t.map(Circle({0, -40}, 7)), Solid(kInk), 0});
    }

    // the striker between the bells
    if (!small) {
        shapes.push_back({Bar({128, 46}, {128, 30}, 10), Solid(kInk), 0});
        shapes.push_back(
            {Circle({128, 26}, 9),
             Linear({120, 18}, {136, 34}, {{0, QColor(250, 251, 253)}, {1, QColor(140, 150, 162)}}), 4});
    }

    // case and face
    shapes.push_back(
        {Circle(c, body),
         Linear(c + QPointF(-body, -body), c + QPointF(body, body),
                {{0.0, QColor(255, 255, 255)}, {0.45, QColor(206, 213, 221)}, {1.0, QColor(122, 134, 148)}}),
         outline});
    shapes.push_back(
        {Circle(c, face),
         Radial(c, face, c + QPointF(-18, -24),
                {{0.0, QColor(255, 254, 250)}, {0.8, QColor(250, 243, 228)}, {1.0, QColor(226, 214, 190)}}),
         small ? 0.0 : 3.0});

    if (!small) {
        for (int hour = 0; hour < 12; ++hour) {
            const bool quarter = hour % 3 == 0;
            // The ticks start 60 from the centre and end at 70 for the quarters or 67 for the
            // rest. The round ends add half the width, which still keeps them within the face's
            // 76.
            shapes.push_back({Bar(Polar(c, face - 16, hour * 30),
                                  Polar(c, face - (quarter ? 6 : 9), hour * 30), quarter ? 7 : 4),
                              Solid(quarter ? kInk : QColor(120, 112, 100)), 0});
        }
    }

    // ten o'clock, the second hand on the four
    shapes.push_back({HandPath(c, small ? 40 : 46, small ? 22 : 12, -60), Solid(kInk), 0});
    shapes.push_back({HandPath(c, small ? 52 : 64, small ? 17 : 9, 0), Solid(kInk), 0});
    if (!small) {
        shapes.push_back({Bar(c, Polar(c, 64, 120), 3.5), Solid(QColor(222, 98, 32)), 0});
        // The hub is painted after the hands to cover the point where they meet.
        shapes.push_back({Circle(c, 9), Solid(QColor(232, 112, 36)), 3});
    }
    return shapes;
}

QBrush BrushOf(const Paint& paint)
{
    switch (paint.type) {
    case Paint::Type::Solid:
        return paint.color;
    case Paint::Type::Linear: {
        QLinearGradient g(paint.from, paint.to);
        g.setStops(paint.stops);
        return g;
    }
    case Paint::Type::Radial: {
        QRadialGradient g(paint.from, paint.radius, paint.to);
        g.setStops(paint.stops);
        return g;
    }
    }
    return {};
}

QImage Render(const std::vector<Shape>& shapes, int size)
{
    QImage image = Blank(QSize(size, size));
    QPainter p(&image);
    Smooth(p);
    // The scale applies to pens as well, so stroke widths are given in canvas units like the
    // coordinates.
    p.scale(size / kCanvas, size / kCanvas);
    for (const Shape& s : shapes) {
        p.setPen(s.strokeWidth > 0 ? QPen(kInk, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                   : QPen(Qt::NoPen));
        p.setBrush(BrushOf(s.fill));
        p.drawPath(s.path);
    }
    return image;
}

QString Num(qreal v)
{
    // Rounds to two decimals and drops trailing zeros: 93.456 becomes 93.46 and 12.50 becomes
    // 12.5. QString::number writes a decimal point whatever the locale, as SVG needs.
    return QString::number(std::round(v * 100) / 100, 'g', 8);
}

QString Hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

QString PathData(const QPainterPath& path)
{
    QStringList d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d << "M" + Num(e.x) + "," + Num(e.y);
            break;
        case QPainterPath::LineToElement:
            d << "L" + Num(e.x) + "," + Num(e.y);
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a cubic curve as three elements: this one is the first control point, and
            // the next two hold the second control point and the end. Skipping them afterwards
            // keeps them from being read as separate elements. Arcs and quadTo curves arrive in
            // this form too.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            d << "C" + Num(e.x) + "," + Num(e.y) + " " + Num(c2.x) + "," + Num(c2.y) + " " + Num(end.x) +
                     "," + Num(end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return d.join(' ') + " Z";
}

QString Svg(const std::vector<Shape>& shapes)
{
    QStringList defs;
    QStringList body;
    int gradients = 0;
    for (const Shape& s : shapes) {
        QString fill;
        if (s.fill.type == Paint::Type::Solid) {
            fill = Hex(s.fill.color);
        } else {
            // Gradients are numbered in painting order, g1, g2 and so on, and solid shapes use up
            // no number. The id links the definition to the fill of its path.
            const QString id = QStringLiteral("g%1").arg(++gradients);
            QStringList stops;
            for (const QGradientStop& stop : s.fill.stops)
                stops << QStringLiteral("      <stop offset=\"%1\" stop-color=\"%2\"/>")
                             .arg(Num(stop.first), Hex(stop.second));
            if (s.fill.type == Paint::Type::Linear)
                defs << QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                       "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">")
                            .arg(id, Num(s.fill.from.x()), Num(s.fill.from.y()), Num(s.fill.to.x()),
                                 Num(s.fill.to.y()))
                     << stops << QStringLiteral("    </linearGradient>");
            else
                defs << QStringLiteral("    <radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                       "cx=\"%2\" cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\">")
                            .arg(id, Num(s.fill.from.x()), Num(s.fill.from.y()), Num(s.fill.radius),
                                 Num(s.fill.to.x()), Num(s.fill.to.y()))
                     << stops << QStringLiteral("    </radialGradient>");
            fill = "url(#" + id + ")";
        }
        QString stroke = QStringLiteral(" stroke=\"none\"");
        if (s.strokeWidth > 0)
            stroke = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                         .arg(Hex(kInk), Num(s.strokeWidth));
        body << QStringLiteral("  <path fill=\"%1\" fill-rule=\"nonzero\"%2 d=\"%3\"/>")
                    .arg(fill, stroke, PathData(s.path));
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!-- Chime Warden Plus: the program icon. Drawn by tools/skin_art. -->\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n"
                          "  <defs>\n%1\n  </defs>\n%2\n</svg>\n")
        .arg(defs.join('\n'), body.join('\n'));
}

} // namespace

bool WriteIcons(const QString& folder)
{
    bool ok = true;
    // The sizes 16, 22 and 24 use the simplified shapes. Since &= does not stop at a failure, the
    // remaining sizes are still written and ok stays false. Saving does not create the folder, so
    // it has to exist.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= Render(IconShapes(size <= 24), size)
                  .save(QStringLiteral("%1/chimewarden-%2.png").arg(folder).arg(size));
    QFile svg(folder + "/chimewarden.svg");
    const QByteArray text = Svg(IconShapes(false)).toUtf8();
    // If the file cannot be opened, the write is skipped; an incomplete write also counts as a
    // failure.
    ok &= svg.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) &&
          svg.write(text) == text.size();
    return ok;
}

} // namespace art
