// SPDX-License-Identifier: GPL-3.0-or-later
// cursors.cpp - the eight cursors of the skin: white shapes with a dark outline and a soft shadow,
// so they read on light and dark backgrounds alike.
#include "painting.h"
#include "skin_art.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace art {
namespace {

constexpr QSize kCursorSize{32, 32};
const QColor kOutline{18, 21, 26};

QImage NewCursorImage()
{
    return Blank(kCursorSize);
}

// The shading runs from corner to corner of the box, so the box should be about the size of the
// shape. A much larger one would leave the shape nearly plain white.
QBrush WhiteFill(const QRectF& box)
{
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(1.0, QColor(226, 231, 237));
    return g;
}

// Shadow, white body and dark outline of one shape.
void DrawShape(QPainter& p, const QPainterPath& shape, const QBrush& fill)
{
    p.save();
    Smooth(p);
    p.setPen(Qt::NoPen);
    // Two faint copies at different offsets imitate a soft shadow without a blur. Where they
    // overlap they darken to about 31 percent, and the edge of the farther one stays at 18.
    p.fillPath(shape.translated(1.2, 1.6), QColor(0, 0, 0, 46));
    p.fillPath(shape.translated(0.6, 0.9), QColor(0, 0, 0, 40));
    QPen outline(kOutline, 1.4);
    // A mitred join keeps corners pointed, which matters for the tip of the arrow because that is
    // the spot that clicks.
    outline.setJoinStyle(Qt::MiterJoin);
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPath(shape);
    p.restore();
}

// The tip at 1.5, 1.5 is the middle of pixel 1, 1, which MakeCursors gives as the hot spot. Moving
// the tip means changing that too.
QPainterPath Arrow()
{
    QPainterPath arrow;
    arrow.addPolygon(QPolygonF{
        {1.5, 1.5}, {1.5, 21.5}, {6.3, 16.9}, {9.6, 24.6}, {13.0, 23.1}, {9.8, 15.6}, {16.2, 15.6}});
    arrow.closeSubpath();
    return arrow;
}

// Arrow shafts from the centre, one per direction in degrees, with arrow heads at the ends.
QPainterPath Arrows(QPointF c, qreal reach, qreal shaft, qreal head, qreal headLength,
                    std::initializer_list<int> directions)
{
    QPainterPath all;
    for (int degrees : directions) {
        QPainterPath arm;
        // The arm is built along the x axis from 0. Both shaft and head are half widths, so a
        // shaft of 1.6 comes out 3.2 thick.
        arm.addPolygon(QPolygonF{{0, -shaft},
                                 {reach - headLength, -shaft},
                                 {reach - headLength, -head},
                                 {reach, 0},
                                 {reach - headLength, head},
                                 {reach - headLength, shaft},
                                 {0, shaft},
                                 {0, -shaft}});
        // The transform works on the points in reverse order of the calls: the arm is turned about
        // 0,0 first and then moved to c. Positive degrees turn clockwise on screen, so with c at
        // 15.5 and a reach of 13.5, direction 0 ends at 29, 15.5 and direction 90 at 15.5, 29.
        all = all.united(QTransform().translate(c.x(), c.y()).rotate(degrees).map(arm));
    }
    return all.simplified();
}

QImage MainCursor()
{
    QImage image = NewCursorImage();
    QPainter p(&image);
    DrawShape(p, Arrow(), WhiteFill(QRectF(0, 0, 16, 25)));
    return image;
}

QImage EditWindowCursor()
{
    QImage image = NewCursorImage();
    QPainter p(&image);
    DrawShape(p, Arrow(), WhiteFill(QRectF(0, 0, 16, 25)));
    // a layout grid: the window's pieces are being arranged
    const QRectF badge(17.5, 17.5, 12, 12);
    QPainterPath square;
    square.addRoundedRect(badge, 2, 2);
    DrawShape(p, square, QColor(224, 115, 40));
    // DrawShape restores the painter when it returns, so the smoothing it switched on is gone and
    // has to be set again for the lines.
    Smooth(p);
    p.setPen(QPen(QColor(255, 255, 255), 1.2));
    p.drawLine(QPointF(badge.center().x(), badge.top() + 2.5),
               QPointF(badge.center().x(), badge.bottom() - 2.5));
    p.drawLine(QPointF(badge.left() + 2.5, badge.center().y()),
               QPointF(badge.right() - 2.5, badge.center().y()));
    return image;
}

QImage MoveWindowCursor()
{
    QImage image = NewCursorImage();
    QPainter p(&image);
    DrawShape(p, Arrows({15.5, 15.5}, 13.5, 1.6, 5.2, 5.5, {0, 90, 180, 270}),
              WhiteFill(QRectF(0, 0, 32, 32)));
    return image;
}

QImage EditElementCursor()
{
    QImage image = NewCursorImage();
    QPainter p(&image);
    Smooth(p);
    // a selection frame, dark and light dashes so it shows on any background
    const QRectF frame(3.5, 3.5, 24, 24);
    // The frame is drawn solid white first, and the coloured dashes go over it with gaps as long
    // as themselves, so the white shows through between them. Coordinates ending in .5 keep the
    // one-pixel pen on whole pixels.
    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    p.drawRect(frame);
    QPen dashes(QColor(224, 115, 40), 1.0);
    dashes.setDashPattern({3, 3});
    p.setPen(dashes);
    p.drawRect(frame);
    for (QPointF corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
        QPainterPath handle;
        handle.addRect(QRectF(corner - QPointF(2, 2), QSizeF(4, 4)));
        DrawShape(p, handle, QColor(224, 115, 40));
    }
    // A reach of 9.5 puts the tips at 6 and 25, inside the frame that runs from 3.5 to 27.5.
    DrawShape(p, Arrows({15.5, 15.5}, 9.5, 1.3, 3.8, 4.0, {0, 90, 180, 270}),
              WhiteFill(QRectF(6, 6, 20, 20)));
    return image;
}

QImage HandCursor()
{
    QImage image = NewCursorImage();
    QPainter p(&image);
    QPainterPath hand;
    auto add = [&hand](const QRectF& r, qreal radius) {
        QPainterPath part;
        part.addRoundedRect(r, radius, radius);
        // Each part is merged into the hand, so the outline runs round the whole and not round
        // every finger. The seams between the folded fingers are therefore drawn separately at the
        // end.
        hand = hand.united(part);
    };
    add(QRectF(9, 1.5, 5.5, 17), 2.75); // pointing finger
    add(QRectF(14.5, 9, 5, 10), 2.5);   // folded fingers
    add(QRectF(19.5, 10, 5, 10), 2.5);
    add(QRectF(24.5, 11.5, 4.5, 9), 2.25);
    add(QRectF(9, 14, 20, 13.5), 5); // palm
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-8.5, -2.6, 11, 5.2), 2.6, 2.6);
    // The thumb is laid out around 0,0, turned by 38 degrees and then moved to the palm. Its far
    // end at -8.5, 0 lands near 3.8, 14.8, up and to the left, while the near end stays hidden in
    // the palm.
    hand = hand.united(QTransform().translate(10.5, 20).rotate(38).map(thumb));
    hand = hand.simplified();
    DrawShape(p, hand, WhiteFill(QRectF(2, 1, 28, 28)));

    Smooth(p);
    p.setPen(QPen(kOutline, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 11.5), QPointF(14.5, 16));
    p.drawLine(QPointF(19.5, 12.5), QPointF(19.5, 16.5));
    p.drawLine(QPointF(24.5, 14), QPointF(24.5, 17.5));
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(12, 26.5, 15, 4.5), 1.2, 1.2);
    DrawShape(p, cuff, QColor(224, 115, 40));
    return image;
}

QImage DialCursor()
{
    QImage image = NewCursorImage();
    QPainter p(&image);
    Smooth(p);
    const QPointF c(15.5, 15.5);
    // The same ring and four marks are drawn three times: as a shifted shadow, as a dark line of
    // 3.4 and as a white line of 1.5 on top. About 0.95 of the dark line is left on either side as
    // the outline.
    auto ring = [&](const QPen& pen) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 7.5, 7.5);
        for (int i = 0; i < 4; ++i) {
            const double a = i * std::numbers::pi / 2;
            const QPointF dir(std::cos(a), std::sin(a));
            p.drawLine(c + dir * 10.5, c + dir * 14.5);
        }
    };
    QPen shadow(QColor(0, 0, 0, 50), 3.6, Qt::SolidLine, Qt::RoundCap);
    p.save();
    p.translate(0.8, 1.0);
    ring(shadow);
    p.restore();
    ring(QPen(kOutline, 3.4, Qt::SolidLine, Qt::RoundCap));
    ring(QPen(QColor(255, 255, 255), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setPen(QPen(kOutline, 1.0));
    p.setBrush(QColor(232, 110, 36));
    p.drawEllipse(c, 2.4, 2.4);
    return image;
}

QImage HourglassCursor()
{
    QImage image = NewCursorImage();
    QPainter p(&image);
    QPainterPath glass;
    // The glass is mirrored about x 15.5 and narrows to 14.2 and 16.8 at its neck, so a change on
    // one side needs its counterpart on the other.
    glass.moveTo(9.5, 5.5);
    glass.lineTo(21.5, 5.5);
    glass.cubicTo(21.5, 11.5, 17.5, 13.5, 16.8, 15.5);
    glass.cubicTo(17.5, 17.5, 21.5, 19.5, 21.5, 25.5);
    glass.lineTo(9.5, 25.5);
    glass.cubicTo(9.5, 19.5, 13.5, 17.5, 14.2, 15.5);
    glass.cubicTo(13.5, 13.5, 9.5, 11.5, 9.5, 5.5);
    glass.closeSubpath();
    DrawShape(p, glass, WhiteFill(QRectF(9, 5, 13, 21)));

    Smooth(p);
    QPainterPath sand;
    sand.moveTo(11.2, 24.5);
    sand.cubicTo(12, 21, 14.5, 19.5, 15.5, 17.5);
    sand.cubicTo(16.5, 19.5, 19, 21, 19.8, 24.5);
    sand.closeSubpath();
    sand.addRect(QRectF(15, 14, 1, 4));
    sand.addEllipse(QPointF(15.5, 10.6), 3.6, 1.4);
    p.fillPath(sand, QColor(232, 120, 40));

    // The bars come last to cover the glass's flat ends: the upper one reaches from 2.5 to 6, over
    // the edge at 5.5, and the lower one begins at the edge at 25.5.
    for (qreal y : {2.5, 25.5}) {
        QPainterPath bar;
        bar.addRoundedRect(QRectF(7, y, 17, 3.5), 1.5, 1.5);
        DrawShape(p, bar, QColor(70, 78, 88));
    }
    return image;
}

QImage SlideCursor()
{
    QImage image = NewCursorImage();
    QPainter p(&image);
    // Only the directions 0 and 180 are used, for a sideways movement. The knob is painted
    // afterwards and hides the place where the two arms meet.
    DrawShape(p, Arrows({15.5, 15.5}, 14.5, 1.6, 5.2, 5.5, {0, 180}), WhiteFill(QRectF(0, 8, 32, 16)));
    // the timer's knob, held
    QPainterPath knob;
    knob.addPolygon(QPolygonF{{15.5, 7.5}, {19.5, 11.5}, {19.5, 23.5}, {11.5, 23.5}, {11.5, 11.5}});
    knob.closeSubpath();
    QLinearGradient g(11, 0, 20, 0);
    g.setColorAt(0.0, QColor(255, 200, 130));
    g.setColorAt(1.0, QColor(200, 90, 26));
    DrawShape(p, knob, g);
    Smooth(p);
    p.setPen(QPen(QColor(255, 255, 255), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, 12.5), QPointF(15.5, 21));
    return image;
}

} // namespace

std::vector<CursorArt> MakeCursors()
{
    // The last pair is the hot spot and has to follow the drawing: the tip of the arrows at 1, 1,
    // the end of the pointing finger at 11, 1, and for the others pixel 15, 15, whose middle is
    // the centre 15.5.
    return {
        {QStringLiteral("MainCursur.cur"), MainCursor(), {1, 1}},
        {QStringLiteral("MainConstructorCursor.cur"), EditWindowCursor(), {1, 1}},
        {QStringLiteral("MoveMainCursor.cur"), MoveWindowCursor(), {15, 15}},
        {QStringLiteral("ElemConstructorCursor.cur"), EditElementCursor(), {15, 15}},
        {QStringLiteral("ButtonCursor.cur"), HandCursor(), {11, 1}},
        {QStringLiteral("ScaleCursor.cur"), DialCursor(), {15, 15}},
        {QStringLiteral("TimerCursor.cur"), HourglassCursor(), {15, 15}},
        {QStringLiteral("MoveTimerCursor.cur"), SlideCursor(), {15, 15}},
    };
}

} // namespace art
