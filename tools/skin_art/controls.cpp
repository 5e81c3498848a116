// SPDX-License-Identifier: GPL-3.0-or-later
// controls.cpp - the controls sheet: button looks, two-state keys, dial, timer, pointer, dots.
#include "layout.h"
#include "painting.h"
#include "skin_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <functional>

namespace art {
namespace {

using Glyph = std::function<void(QPainter&, const QRectF&, const QColor&)>;

// The text is turned into a QString and copied into the returned function, so nothing depends on
// the pointer afterwards. Like the other glyphs it changes the painter's pen or font and leaves
// saving and restoring to DrawPushButton.
Glyph Label(const char* text, qreal pixelSize)
{
    return [text = QString::fromLatin1(text), pixelSize](QPainter& p, const QRectF& r, const QColor& color) {
        p.setFont(Font(pixelSize, true));
        p.setPen(color);
        p.drawText(r, Qt::AlignCenter, text);
    };
}

// One set of points serves both directions, because s mirrors the x offsets: the tip lies 3.5 from
// the centre on the chosen side and the base 2.5 on the other.
Glyph Triangle(bool pointsRight)
{
    return [pointsRight](QPainter& p, const QRectF& r, const QColor& color) {
        const QPointF c = r.center();
        const qreal s = pointsRight ? 1 : -1;
        QPolygonF tri{c + QPointF(3.5 * s, 0), c + QPointF(-2.5 * s, -3.5), c + QPointF(-2.5 * s, 3.5)};
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(tri);
    };
}

Glyph MinimiseBar()
{
    return [](QPainter& p, const QRectF& r, const QColor& color) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(QRectF(r.center().x() - 3.5, r.center().y() + 0.5, 7, 2), 0.8, 0.8);
    };
}

Glyph Cross()
{
    return [](QPainter& p, const QRectF& r, const QColor& color) {
        const QPointF c = r.center();
        p.setPen(QPen(color, 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
        p.drawLine(c + QPointF(3, -3), c + QPointF(-3, 3));
    };
}

Glyph InfoMark()
{
    return [](QPainter& p, const QRectF& r, const QColor& color) {
        const QPointF c = r.center();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(c.x(), c.y() - 6.5), 1.4, 1.4);
        p.drawRoundedRect(QRectF(c.x() - 1.1, c.y() - 3.5, 2.2, 10), 0.8, 0.8);
    };
}

struct PushArt
{
    const char* element;
    Glyph glyph;
};

// The looks lie side by side on the sheet, starting at the element's from point and one button
// width apart. Their order there is the numeric order of Look, so reordering that enum would move
// the pictures.
void DrawPushButton(QPainter& p, const Element& e, const Glyph& glyph)
{
    const QSize size = e.window.size();
    // Half the shorter side makes the ends fully round, and the last half pixel keeps the edge
    // inside: a button of 50 by 20 gets 9.5.
    const qreal radius = std::min(size.width(), size.height()) / 2.0 - 0.5;
    for (int k = 0; k < 3; ++k) {
        const Look look = static_cast<Look>(k);
        const QRectF r(QPointF(e.from.x() + k * size.width(), e.from.y()), QSizeF(size));
        DrawKey(p, r, radius, look);
        p.save();
        Smooth(p);
        // A label wider than its button would otherwise run into the neighbouring look on the
        // sheet. The clip is set after the key is drawn and ends with the restore.
        p.setClipRect(r);
        if (look != Look::Pressed) // a soft emboss under the symbol
            glyph(p, r.translated(PressShift(look) + QPointF(0, 1)),
                  Dark() ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 150));
        glyph(p, r.translated(PressShift(look)), LabelColor(look));
        p.restore();
    }
}

void DrawLed(QPainter& p, QPointF c, bool on)
{
    p.save();
    Smooth(p);
    if (on) {
        QRadialGradient glow(c, 7);
        glow.setColorAt(0.0, QColor(255, 236, 160, 230));
        // The glow fades to nothing at radius 7, the size of the disc it fills, so no hard edge
        // shows. It is painted before the lens, which then covers its middle.
        glow.setColorAt(1.0, QColor(255, 200, 90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 7, 7);
    }
    QRadialGradient lens(c - QPointF(0.8, 0.8), 3.2);
    lens.setColorAt(0.0, on ? QColor(255, 252, 220) : QColor(150, 156, 164));
    lens.setColorAt(1.0, on ? QColor(255, 186, 60) : QColor(70, 76, 84));
    p.setPen(QPen(on ? QColor(150, 70, 10) : QColor(60, 66, 74), 0.8));
    p.setBrush(lens);
    p.drawEllipse(c, 2.8, 2.8);
    p.restore();
}

void DrawTwoStateButton(QPainter& p, const Element& e, const char* label, const QImage& background)
{
    const QSize size = e.window.size();
    for (int on = 0; on < 2; ++on) {
        const QRectF r(QPointF(e.from.x() + on * size.width(), e.from.y()), QSizeF(size));
        // the key is drawn alone, so it carries the background it sits on
        p.drawImage(r.topLeft(), Piece(background, e.window));
        DrawKey(p, r, 6, on ? Look::Pressed : Look::Normal);
        DrawLed(p, r.topLeft() + QPointF(10, size.height() / 2.0 + (on ? 0.5 : 0)), on != 0);
        // The left 16 pixels are kept for the lamp, whose lens is centred 10 in and ends near 13.
        // When the key is on, the text moves down one pixel and the lamp half a pixel, to go with
        // the pressed look.
        const QRectF text = r.adjusted(16, 0, -2, 0).translated(on ? QPointF(0, 1) : QPointF(0, 0));
        DrawCentredText(p, text, QString::fromLatin1(label), Font(12, true),
                        Dark() ? LabelColor(on ? Look::Pressed : Look::Normal)
                               : (on ? QColor(255, 255, 255) : QColor(78, 86, 96)),
                        Dark() ? (on ? QColor(255, 236, 190, 120) : QColor(0, 0, 0, 170))
                               : (on ? QColor(110, 44, 8, 160) : QColor(255, 255, 255, 190)));
    }
}

void DrawPointer(QPainter& p, const QRectF& r, bool dragging)
{
    p.save();
    Smooth(p);
    // The tip and the marking line sit 7.5 from the left side, the same distance that
    // DrawTimerPlate adds when it places its ticks. A different value here would make the pointer
    // show the wrong minute on the scale.
    const qreal cx = r.left() + 7.5;
    QPainterPath knob;
    // The outline keeps 0.6 away from the cell's sides, so that half of the one-pixel pen still
    // fits inside and does not stain the other pointer beside it.
    knob.moveTo(cx, r.top() + 0.6);
    knob.lineTo(r.right() - 0.6, r.top() + 6);
    knob.lineTo(r.right() - 0.6, r.bottom() - 2.5);
    knob.quadTo(r.right() - 0.6, r.bottom() - 0.6, r.right() - 2.5, r.bottom() - 0.6);
    knob.lineTo(r.left() + 2.5, r.bottom() - 0.6);
    knob.quadTo(r.left() + 0.6, r.bottom() - 0.6, r.left() + 0.6, r.bottom() - 2.5);
    knob.lineTo(r.left() + 0.6, r.top() + 6);
    knob.closeSubpath();

    QLinearGradient body(r.topLeft(), r.topRight());
    if (dragging) {
        body.setColorAt(0.0, QColor(255, 200, 130));
        body.setColorAt(0.45, QColor(240, 138, 62));
        body.setColorAt(1.0, QColor(184, 86, 24));
    } else {
        body.setColorAt(0.0, QColor(122, 131, 142));
        body.setColorAt(0.45, QColor(62, 68, 77));
        body.setColorAt(1.0, QColor(34, 38, 44));
    }
    p.setPen(QPen(dragging ? QColor(110, 48, 10) : QColor(22, 25, 30), 1.0));
    p.setBrush(body);
    p.drawPath(knob);
    // the line that marks the set time
    p.setPen(QPen(dragging ? QColor(255, 255, 255) : pal::ember, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, r.top() + 5), QPointF(cx, r.bottom() - 4));
    p.restore();
}

void DrawDot(QPainter& p, const QRect& cell, qreal radius, const QColor& color)
{
    p.save();
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Going through QRectF keeps the half pixel: a cell 5 wide has its middle at 2.5, where QRect
    // would give 2 and the dot would sit off centre.
    p.drawEllipse(QRectF(cell).center(), radius, radius);
    p.restore();
}

} // namespace

// The background has to be finished before this call, since the two-state keys and the timer copy
// pieces of it. What is painted here goes to the from point of its element, apart from the
// pointers and dots, which have rectangles of their own.
QImage MakeControls(const QImage& background)
{
    QImage sheet = Blank(kSheetSize);
    QPainter p(&sheet);
    Smooth(p);

    // The names must match elements of the layout, as each is looked up by ElementNamed. The table
    // is the same for both skins: the Free Notes button is drawn here even when the background's
    // column ends at Options.
    const PushArt pushes[] = {
        {"NewBtn", Label("New", 11)},
        {"ListBtn", Label("List", 11)},
        {"HelpBtn", Label("Help", 11)},
        {"OptionsBtn", Label("Options", 11)},
        {"FreeNotesBtn", Label("Free Notes", 11)},
        {"HideBtn", Label("Hide", 11)},
        {"PrevBtn", Triangle(false)},
        {"NextBtn", Triangle(true)},
        {"TodayBtn", Label("Today", 9)},
        {"MinimizeBtn", MinimiseBar()},
        {"ExitBtn", Cross()},
        {"AboutBtn", InfoMark()},
    };
    for (const PushArt& push : pushes)
        DrawPushButton(p, ElementNamed(QString::fromLatin1(push.element)), push.glyph);

    DrawTwoStateButton(p, ElementNamed(QStringLiteral("AmBtn")), "AM", background);
    DrawTwoStateButton(p, ElementNamed(QStringLiteral("PmBtn")), "PM", background);
    DrawTwoStateButton(p, ElementNamed(QStringLiteral("24Btn")), "24h", background);

    const Element& dial = ElementNamed(QStringLiteral("Clock Scale"));
    p.drawImage(dial.from, MakeDial());

    // the timer's picture is the background under it, where the plate is already drawn
    const Element& timer = ElementNamed(QStringLiteral("Timer"));
    p.drawImage(timer.from, Piece(background, timer.window));

    const QRect pointer = TimerPointer();
    DrawPointer(p, QRectF(pointer), false);
    // The dragged pointer goes directly to the right of the resting one, one pointer width further
    // on.
    DrawPointer(p, QRectF(pointer.translated(pointer.width(), 0)), true);

    DrawDot(p, kBigDot, 2.2, Dark() ? QColor(206, 214, 236) : QColor(46, 52, 60));
    DrawDot(p, kSmallDot, 1.2, Dark() ? QColor(96, 108, 140) : QColor(118, 110, 98));
    p.end();
    return sheet;
}

} // namespace art
