// SPDX-License-Identifier: GPL-3.0-or-later
// painting.cpp - shared drawing pieces of the Toaster art.
#include "painting.h"

#include "layout.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cstdint>

namespace art {

// Supplies the painting primitives for both skins: scaled image buffers, chrome surfaces, sunken
// wells, keys, labels and rings. Blank creates an image whose device pixel ratio carries the
// picture scale, so the drawing functions work in logical units and need no scale of their own,
// while code that touches pixels directly must count device pixels. Colours branch on Dark(),
// which follows the design currently selected in the layout code. The drawing functions save and
// restore the painter, so their clips, pens and hints do not reach the caller.
QFont Font(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // Pixel sizes are whole numbers, so fractions are rounded: 10.5 becomes 11. The size is in
    // logical units and doubles with the image at scale 2.
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

namespace {
// Device pixels per logical unit for images made by Blank(); existing images keep the ratio they
// were created with.
int pictureScale = 1;
} // namespace

void SetPictureScale(int scale)
{
    pictureScale = scale;
}

QImage Blank(QSize size)
{
    QImage image(size * pictureScale, QImage::Format_ARGB32_Premultiplied);
    // With scale 2 a 32 x 32 request gives 64 x 64 pixels, yet a painter on it still uses
    // coordinates 0 to 32.
    image.setDevicePixelRatio(pictureScale);
    // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

QImage Piece(const QImage& picture, const QRect& logical)
{
    const qreal s = picture.devicePixelRatio();
    // The copy works in device pixels, so the logical rectangle is scaled by the picture's own
    // ratio, not by the current global scale. At ratio 2, (10, 5, 20, 8) copies (20, 10, 40, 16).
    QImage piece = picture.copy(
        QRectF(logical.x() * s, logical.y() * s, logical.width() * s, logical.height() * s).toRect());
    piece.setDevicePixelRatio(s);
    return piece;
}

bool Dark()
{
    return CurrentDesign() == Design::Nightfall;
}

QColor RimColor()
{
    return Dark() ? QColor(8, 10, 16) : pal::rim;
}

void Smooth(QPainter& p)
{
    // These hints stay on until the painter is restored, so call this between save() and
    // restore().
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage OpaqueWithin(const QImage& art, const QPainterPath& shape, const QColor& rimColor)
{
    QPainterPathStroker stroker;
    // The stroke is centred on the outline, so a width of 2 grows the shape by one logical unit
    // outwards; the inner half disappears in the union.
    stroker.setWidth(2.0);
    const QPainterPath grown = shape.united(stroker.createStroke(shape)).simplified();

    QImage mask(art.size(), QImage::Format_ARGB32_Premultiplied);
    // All three helper images take the ratio of the art, so the logical path and the art line up
    // with the device pixels compared in the loop below.
    mask.setDevicePixelRatio(art.devicePixelRatio());
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.fillPath(grown, Qt::black); // no antialiasing: every pixel is in or out
    }

    QImage out(art.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(art.devicePixelRatio());
    out.fill(Qt::transparent);
    QImage under(art.size(), QImage::Format_ARGB32_Premultiplied);
    under.setDevicePixelRatio(art.devicePixelRatio());
    // Filling with the rim colour first means half-transparent edge pixels of the art blend into
    // the rim and come out opaque, provided the rim colour itself is opaque.
    under.fill(rimColor);
    {
        QPainter p(&under);
        p.drawImage(0, 0, art);
    }
    // A hard cut by the mask: a pixel is taken whole from the composed picture or stays fully
    // transparent, so no partly transparent edge remains. Sizes here are device pixels.
    for (int y = 0; y < art.height(); ++y) {
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        const auto* u = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < art.width(); ++x)
            if (qAlpha(m[x]) != 0)
                o[x] = u[x];
    }
    return out;
}

void FillChrome(QPainter& p, const QPainterPath& shape, const QRectF& light)
{
    p.save();
    p.setClipPath(shape);
    // The gradient spans the light rectangle rather than the shape, so several shapes given the
    // same rectangle share one continuous shading.
    QLinearGradient g(light.topLeft(), light.bottomLeft());
    if (Dark()) { // brushed midnight metal
        g.setColorAt(0.0, QColor(62, 70, 96));
        g.setColorAt(0.42, QColor(40, 46, 66));
        g.setColorAt(0.58, QColor(32, 37, 54));
        g.setColorAt(1.0, QColor(24, 28, 42));
    } else {
        g.setColorAt(0.0, pal::chromeHi);
        g.setColorAt(0.42, pal::chromeMid);
        g.setColorAt(0.58, QColor(205, 212, 220));
        g.setColorAt(1.0, QColor(232, 236, 240));
    }
    p.fillPath(shape, g);

    // Fine horizontal brushing, the same on every run.
    std::uint32_t seed = 0x2545f491u;
    // A linear congruential generator; the unsigned arithmetic wraps at 32 bits by design, and the
    // low 8 bits, the least random ones, are dropped. It returns 0 to 65535. Each row draws four
    // numbers, so adding or removing a call changes the brushing of every later row.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) & 0xffff;
    };
    const QRectF box = shape.boundingRect();
    // Without antialiasing each brush line stays one crisp row instead of spreading over two.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int y = int(box.top()); y < int(box.bottom()); ++y) {
        // Ranges from -6 to 6. In the light design 6 gives white at alpha 42 and -6 gives grey at
        // alpha 24; 0 gives alpha 0, a row without visible brushing.
        const int shade = int(next() % 13) - 6;
        const int lightAlpha = Dark() ? shade * 3 : shade * 7;
        const QColor c = shade > 0 ? QColor(255, 255, 255, lightAlpha) : QColor(60, 70, 80, -shade * 4);
        p.setPen(c);
        const qreal start = box.left() + (next() % 40);
        const qreal length = 60 + (next() % 400);
        p.drawLine(QPointF(start, y), QPointF(start + length, y));
        // A second stroke after a gap of 30 to 89 units. On a narrow shape its start can lie
        // beyond the right edge, so the line runs backwards outside the box; the clip set above
        // keeps it from showing.
        p.drawLine(QPointF(start + length + 30 + (next() % 60), y), QPointF(box.right(), y));
    }
    p.restore();
}

void DrawWell(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill)
{
    p.save();
    Smooth(p);
    // light catching the lower lip of the well
    QLinearGradient lip(r.topLeft(), r.bottomLeft());
    lip.setColorAt(0.0, QColor(255, 255, 255, 0));
    lip.setColorAt(1.0, QColor(255, 255, 255, Dark() ? 70 : 230));
    p.setPen(QPen(QBrush(lip), 1.2));
    p.setBrush(Qt::NoBrush);
    // The lip is drawn slightly outside the well and before it, so the fill covers its inner part
    // and only a thin highlight remains around the edge, strongest at the bottom.
    p.drawRoundedRect(r.adjusted(-1.0, -0.6, 1.0, 1.2), radius + 1, radius + 1);

    QPainterPath well;
    well.addRoundedRect(r, radius, radius);
    p.fillPath(well, fill);

    p.setClipPath(well);
    // An inner shadow over the top 7 units. Below that the gradient holds its last stop, which is
    // fully transparent, so the rest of the fill is unchanged.
    QLinearGradient shade(r.topLeft(), r.topLeft() + QPointF(0, 7));
    shade.setColorAt(0.0, QColor(30, 36, 44, 90));
    shade.setColorAt(1.0, QColor(30, 36, 44, 0));
    p.fillRect(r, shade);
    // The clip is lifted before the border so that its antialiased outer edge is not cut.
    p.setClipping(false);

    p.setPen(QPen(Dark() ? QColor(6, 8, 14) : QColor(110, 120, 132), 1.0));
    // Half a unit of inset puts the centre of the one-unit pen on pixel centres, giving a sharp
    // line at scale 1.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    p.restore();
}

void DrawKey(QPainter& p, const QRectF& r, qreal radius, Look look)
{
    p.save();
    Smooth(p);
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    QColor border;
    if (Dark()) {
        switch (look) {
        case Look::Normal:
            g.setColorAt(0.0, QColor(86, 96, 124));
            // The two stops at 0.5 and 0.52 almost coincide and make a visible crease across the
            // middle, the glossy look. Pressed has no such pair and runs from dark to light, which
            // makes the key look sunk.
            g.setColorAt(0.5, QColor(60, 68, 92));
            g.setColorAt(0.52, QColor(52, 60, 82));
            g.setColorAt(1.0, QColor(40, 46, 64));
            border = QColor(10, 12, 20);
            break;
        case Look::Hover:
            g.setColorAt(0.0, QColor(120, 150, 220));
            g.setColorAt(0.5, QColor(76, 104, 176));
            g.setColorAt(0.52, QColor(66, 92, 160));
            g.setColorAt(1.0, QColor(50, 72, 130));
            border = QColor(14, 24, 60);
            break;
        case Look::Pressed:
            g.setColorAt(0.0, QColor(196, 132, 36));
            g.setColorAt(0.35, QColor(232, 168, 64));
            g.setColorAt(1.0, QColor(255, 204, 110));
            border = QColor(96, 60, 8);
            break;
        }
    } else
        switch (look) {
        case Look::Normal:
            g.setColorAt(0.0, QColor(255, 255, 255));
            g.setColorAt(0.5, QColor(231, 235, 240));
            g.setColorAt(0.52, QColor(219, 224, 230));
            g.setColorAt(1.0, QColor(200, 207, 215));
            border = QColor(92, 102, 114);
            break;
        case Look::Hover:
            g.setColorAt(0.0, QColor(255, 244, 226));
            g.setColorAt(0.5, QColor(255, 205, 145));
            g.setColorAt(0.52, QColor(255, 190, 118));
            g.setColorAt(1.0, QColor(244, 156, 78));
            border = QColor(168, 86, 24);
            break;
        case Look::Pressed:
            g.setColorAt(0.0, QColor(178, 80, 22));
            g.setColorAt(0.35, QColor(206, 98, 32));
            g.setColorAt(1.0, QColor(234, 132, 64));
            border = QColor(110, 50, 12);
            break;
        }
    p.setPen(QPen(border, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);

    QPainterPath inside;
    inside.addRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    // Clipping to the inside of the border keeps the shadow or highlight below from painting over
    // the border line.
    p.setClipPath(inside);
    p.setBrush(Qt::NoBrush);
    if (look == Look::Pressed) {
        p.setPen(QPen(QColor(70, 30, 5, 130), 1.2));
        // The bottom edge is pushed 2 units below the body, where the clip hides it, so only the
        // top and the sides show as a shadow.
        p.drawRoundedRect(body.adjusted(0.6, 1.1, -0.6, 2.0), radius, radius);
    } else {
        p.setPen(QPen(QColor(255, 255, 255, Dark() ? 60 : 210), 1.0));
        p.drawRoundedRect(body.adjusted(1.0, 1.0, -1.0, -1.0), radius - 1, radius - 1);
    }
    p.restore();
}

QColor LabelColor(Look look)
{
    if (Dark())
        return look == Look::Pressed ? QColor(48, 30, 4)
               : look == Look::Hover ? QColor(255, 255, 255)
                                     : QColor(214, 222, 240);
    switch (look) {
    case Look::Normal:
        return pal::charcoal;
    case Look::Hover:
        return QColor(84, 36, 4);
    case Look::Pressed:
        return QColor(255, 255, 255);
    }
    return pal::charcoal;
}

QPointF PressShift(Look look)
{
    // Meant to be added to a label's position: y grows downwards, so a pressed key's label drops
    // by one unit.
    return look == Look::Pressed ? QPointF(0, 1) : QPointF(0, 0);
}

void DrawCentredText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                     const QColor& color, const QColor& emboss)
{
    p.save();
    Smooth(p);
    p.setFont(font);
    // A fully transparent emboss colour switches the second pass off. Otherwise the emboss goes
    // first, one unit lower, so the text proper covers all but its lower edge.
    if (emboss.alpha() > 0) {
        p.setPen(emboss);
        p.drawText(r.translated(0, 1), Qt::AlignCenter, text);
    }
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void DrawChromeRing(QPainter& p, QPointF centre, qreal outer, qreal inner)
{
    p.save();
    Smooth(p);
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    QPainterPath hole;
    hole.addEllipse(centre, inner, inner);
    // The outer radius must exceed the inner one, or nothing is left to paint.
    ring = ring.subtracted(hole);

    // The sweep starts at the top and runs counter-clockwise. Stops 0.00 and 1.00 carry the same
    // colour in both designs; if they differed, a seam would show at twelve o'clock.
    QConicalGradient g(centre, 90);
    if (Dark()) { // gunmetal
        g.setColorAt(0.00, QColor(150, 160, 186));
        g.setColorAt(0.12, QColor(44, 50, 68));
        g.setColorAt(0.26, QColor(110, 120, 148));
        g.setColorAt(0.42, QColor(34, 38, 54));
        g.setColorAt(0.58, QColor(120, 130, 158));
        g.setColorAt(0.74, QColor(40, 46, 64));
        g.setColorAt(0.88, QColor(104, 114, 142));
        g.setColorAt(1.00, QColor(150, 160, 186));
        p.fillPath(ring, g);
        // The dark ring skips the vertical shading below, so this early exit needs its own restore
        // to balance the save.
        p.restore();
        return;
    }
    g.setColorAt(0.00, QColor(252, 253, 254));
    g.setColorAt(0.12, QColor(176, 185, 195));
    g.setColorAt(0.26, QColor(238, 241, 245));
    g.setColorAt(0.42, QColor(150, 160, 172));
    g.setColorAt(0.58, QColor(246, 248, 250));
    g.setColorAt(0.74, QColor(168, 178, 189));
    g.setColorAt(0.88, QColor(236, 240, 244));
    g.setColorAt(1.00, QColor(252, 253, 254));
    p.fillPath(ring, g);

    // top-lit: darken the lower half a little
    QLinearGradient shade(centre - QPointF(0, outer), centre + QPointF(0, outer));
    // White fades out exactly at the centre line, where the dark tint begins, so the two halves
    // meet without a step.
    shade.setColorAt(0.0, QColor(255, 255, 255, 60));
    shade.setColorAt(0.5, QColor(255, 255, 255, 0));
    shade.setColorAt(1.0, QColor(20, 26, 34, 50));
    p.fillPath(ring, shade);
    p.restore();
}

} // namespace art
