// SPDX-License-Identifier: GPL-3.0-or-later
// background.cpp - the window's background picture, the clock face and the timer plate.
#include "layout.h"
#include "painting.h"
#include "skin_art.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Half of the 266-pixel picture that MakeDial paints. RoundedBody gives its circle the same radius
// of 133, so the dial and the round part of the body meet edge to edge as long as the Clock Scale
// rectangle is 266 pixels square.
constexpr QPointF kDialCentre{133, 133}; // in the dial's own picture

// The dial's centre on the window.
QPointF DialCentreOnWindow()
{
    // The conversion to QRectF comes before center() because QRect works in whole pixels: a
    // rectangle 266 wide from 0 has its centre at 132 as a QRect, but at 133 as a QRectF.
    return QRectF(ElementNamed(QStringLiteral("Clock Scale")).window).center();
}

QRectF BodyRect()
{
    return Dark() ? QRectF(0, 40, 620, 332) : QRectF(89, 58, 531, 322);
}

// The inset shrinks the rectangle, its corner radius and the circle together, which keeps the
// outlines parallel: 3.5 gives corners of 16.5 and a circle of 129.5. It must stay below 20 for
// the corners to remain round.
QPainterPath RoundedBody(qreal inset)
{
    QPainterPath body;
    body.addRoundedRect(BodyRect().adjusted(inset, inset, -inset, -inset), 20 - inset, 20 - inset);
    QPainterPath face;
    face.addEllipse(DialCentreOnWindow(), 133 - inset, 133 - inset);
    // Uniting the two shapes leaves a single outline, so a pen drawn along it does not cut across
    // the body where circle and rectangle overlap.
    return body.united(face);
}

QBrush SteelWell(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(186, 194, 203));
    g.setColorAt(1.0, QColor(211, 217, 223));
    return g;
}

QBrush DarkGlass(const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(30, 34, 40));
    g.setColorAt(1.0, QColor(52, 58, 66));
    return g;
}

void DrawTitlePlate(QPainter& p)
{
    const QRectF plate = Dark() ? QRectF(12, 52, 360, 24) : QRectF(262, 62, 336, 24);
    DrawWell(p, plate, 12, DarkGlass(plate));

    p.save();
    Smooth(p);
    const QFont title = Font(12, true);
    p.setFont(title);
    const QString name = QStringLiteral("Chime Warden");
    const QFontMetricsF m(title);
    // drawText wants the baseline, not the middle of the text. With an ascent of 12 and a descent
    // of 3 it lies 4.5 below the plate's centre, and the text then reaches 7.5 above and below
    // that centre.
    const qreal baseline = plate.center().y() + (m.ascent() - m.descent()) / 2;
    p.setPen(QColor(246, 238, 222));
    const qreal left = plate.left() + 12;
    p.drawText(QPointF(left, baseline), name);
    p.setPen(Dark() ? QColor(255, 196, 92) : pal::toast.lighter(115));
    p.drawText(QPointF(left + m.horizontalAdvance(name) + 4, baseline), QStringLiteral("Plus"));
    p.restore();
}

// The panel the month calendar and its navigation row lie in, with a line between them.
void DrawCalendarPanel(QPainter& p)
{
    const QRect calendar = ElementNamed(QStringLiteral("Calendar")).window;
    // The panel spans 24 to 186 below the calendar's top, and the line at 153 leaves 129 above it
    // and 33 beneath. The line's ends are fixed offsets, so they do not follow the calendar's
    // width as the panel does.
    const QRectF panel(calendar.x() - 8, calendar.y() + 24, calendar.width() + 16, 162);
    DrawWell(p, panel, 8, Dark() ? QColor(22, 26, 40) : QColor(pal::cream));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const qreal lineY = calendar.y() + 153;
    p.setPen(Dark() ? QColor(8, 10, 18) : QColor(224, 212, 188));
    p.drawLine(QPointF(calendar.x() + 2, lineY), QPointF(calendar.x() + 207, lineY));
    p.setPen(Dark() ? QColor(54, 62, 86) : QColor(255, 255, 255));
    p.drawLine(QPointF(calendar.x() + 2, lineY + 1), QPointF(calendar.x() + 207, lineY + 1));
    p.restore();
}

// A crescent moon and a star, engraved: Nightfall's mark.
void DrawMoon(QPainter& p, QPointF c)
{
    QPainterPath moon;
    moon.addEllipse(c, 9, 9);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(4.5, -3.5), 8, 8);
    moon = moon.subtracted(bite);
    QPainterPath star;
    const QPointF s = c + QPointF(9, 3);
    star.moveTo(s + QPointF(0, -3.5));
    star.lineTo(s + QPointF(1, -1));
    star.lineTo(s + QPointF(3.5, 0));
    star.lineTo(s + QPointF(1, 1));
    star.lineTo(s + QPointF(0, 3.5));
    star.lineTo(s + QPointF(-1, 1));
    star.lineTo(s + QPointF(-3.5, 0));
    star.lineTo(s + QPointF(-1, -1));
    star.closeSubpath();
    p.save();
    Smooth(p);
    p.fillPath(moon.translated(0, 1), QColor(0, 0, 0, 160));
    p.fillPath(moon, QColor(214, 190, 120));
    p.fillPath(star, QColor(236, 226, 190));
    p.restore();
}

// An engraved bell: the program's mark on the right of the body.
void DrawEmblem(QPainter& p, QPointF c)
{
    QPainterPath bell;
    bell.moveTo(c + QPointF(-9, 6));
    bell.cubicTo(c + QPointF(-7, 4), c + QPointF(-7, -1), c + QPointF(-6, -4));
    bell.cubicTo(c + QPointF(-5, -9), c + QPointF(5, -9), c + QPointF(6, -4));
    bell.cubicTo(c + QPointF(7, -1), c + QPointF(7, 4), c + QPointF(9, 6));
    bell.closeSubpath();
    // A QPainterPath fills odd-even by default, so parts that overlap would cut holes in each
    // other. The clapper starts at y 6.2, just under the rim at 6, and the knob ends at -8.4, just
    // above the dome's top at -7.75.
    bell.addEllipse(c + QPointF(0, 8.5), 2.3, 2.3);
    bell.addEllipse(c + QPointF(0, -10), 1.6, 1.6);
    p.save();
    Smooth(p);
    p.fillPath(bell.translated(0, 1), QColor(255, 255, 255, 200));
    p.fillPath(bell, QColor(140, 148, 158));
    p.restore();
}

} // namespace

QPainterPath BodyShape()
{
    return RoundedBody(0);
}

// The colours of a dial inside its chrome ring: the band that carries the ring of dots and the
// dial-mode numbers, the clock's own face a step lower than the band, and the minute marks
// between the hour ticks the program draws.
struct DialColours
{
    QColor band[3]; // at 70 %, 93 % and the edge
    QColor bandEdge, bandInnerLine;
    QColor faceLight, faceEdge; // the step down: its lit upper line and its shadowed lower one
    // How far above the dial's centre the face gradient is centred, and how far it reaches. The
    // light dial's 20 and 110 put the last colour exactly at the bottom of the face, 90 below the
    // centre, while the top edge is 70 from the light and stays paler.
    qreal faceLightFromAbove, faceLightRadius;
    QColor face[3]; // at the light's centre, at 75 % and the edge
    QColor minuteMarks;
};

const DialColours& LightDial()
{
    // The values follow the order of the fields, and two swapped colours would still compile. The
    // object is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const DialColours colours{{QColor(244, 240, 231), QColor(233, 227, 214), QColor(206, 198, 182)},
                                     QColor(96, 104, 114),
                                     QColor(214, 205, 188),
                                     QColor(255, 255, 255, 190),
                                     QColor(176, 164, 142),
                                     20,
                                     110,
                                     {QColor(255, 254, 250), QColor(250, 245, 234), QColor(240, 232, 214)},
                                     QColor(196, 184, 162)};
    return colours;
}

// The dark dial: a gunmetal ring, a midnight band for the dots and numbers, a deep face.
const DialColours& NightDial()
{
    static const DialColours colours{{QColor(30, 35, 52), QColor(24, 28, 42), QColor(14, 16, 26)},
                                     QColor(6, 8, 14),
                                     QColor(52, 60, 84),
                                     QColor(70, 80, 110, 200),
                                     QColor(6, 8, 14),
                                     24,
                                     112,
                                     {QColor(44, 52, 78), QColor(26, 31, 48), QColor(18, 21, 34)},
                                     QColor(86, 98, 132)};
    return colours;
}

void DrawDialFace(QPainter& p, QPointF c, const DialColours& colours)
{
    // The stops are fractions of 123.5: 0.70 lies at about 86.5, which the face of radius 90
    // covers later, and 0.93 at about 114.9. The parts are painted from the outside in, and that
    // order must be kept.
    QRadialGradient band(c, 123.5);
    band.setColorAt(0.70, colours.band[0]);
    band.setColorAt(0.93, colours.band[1]);
    band.setColorAt(1.00, colours.band[2]);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawEllipse(c, 123.5, 123.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colours.bandEdge, 1.0));
    p.drawEllipse(c, 123.3, 123.3);
    p.setPen(QPen(colours.bandInnerLine, 1.0));
    p.drawEllipse(c, 118, 118);

    p.setPen(QPen(colours.faceLight, 1.2));
    p.drawEllipse(c, 91.6, 91.6);
    p.setPen(QPen(colours.faceEdge, 1.2));
    p.drawEllipse(c, 90.6, 90.6);
    QRadialGradient face(c - QPointF(0, colours.faceLightFromAbove), colours.faceLightRadius);
    face.setColorAt(0.0, colours.face[0]);
    face.setColorAt(0.75, colours.face[1]);
    face.setColorAt(1.0, colours.face[2]);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(c, 90, 90);

    p.setPen(QPen(colours.minuteMarks, 1.0));
    for (int i = 0; i < 60; ++i) {
        if (i % 5 == 0)
            continue;
        // Taking off a quarter turn puts mark 0 at the top. Since y grows downwards, rising angles
        // run clockwise: i = 15 gives an angle of 0 and points right. Multiples of 5 are skipped,
        // which leaves 48 marks.
        const double a = i * 2 * std::numbers::pi / 60 - std::numbers::pi / 2;
        const QPointF dir(std::cos(a), std::sin(a));
        p.drawLine(c + dir * 84.5, c + dir * 87.5);
    }
}

QImage MakeDial()
{
    QImage art = Blank(QSize(266, 266));
    QPainter p(&art);
    Smooth(p);
    const QPointF c = kDialCentre;

    DrawChromeRing(p, c, 133, 123);
    p.setBrush(Qt::NoBrush);
    // A pen of 1.6 on a radius of 132.2 covers 131.4 to 133, so the rim ends exactly at the
    // picture's edge and is not cut off.
    p.setPen(QPen(RimColor(), 1.6));
    p.drawEllipse(c, 132.2, 132.2);
    DrawDialFace(p, c, Dark() ? NightDial() : LightDial());
    p.end();

    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, 266, 266));
    return OpaqueWithin(art, circle, RimColor());
}

void DrawTimerPlate(QPainter& p)
{
    p.save();
    Smooth(p);
    const TimerPlan t = Timer();
    const QRectF plate(1, 1, t.width - 2, 45);
    QLinearGradient steel(plate.topLeft(), plate.bottomLeft());
    steel.setColorAt(0.0, Dark() ? QColor(30, 34, 50) : QColor(205, 211, 218));
    steel.setColorAt(1.0, Dark() ? QColor(40, 46, 66) : QColor(226, 230, 235));
    DrawWell(p, plate, 7, steel);

    // scale: a tick every 5 minutes, longer each 10, longest each 30, centred under the pointer's tip
    auto tipX = [&t](int minutes) {
        // Maps 0 to 120 minutes onto the track. The 7.5 is the distance from the pointer's left
        // side to its tip, which DrawPointer uses as well, so the two must change together. At 60
        // minutes the result is the middle of the track plus 7.5.
        return t.trackStart + minutes * (t.trackEnd - t.trackStart) / 120 + 7.5;
    };
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int m = 0; m <= 120; m += 5) {
        // Half a pixel is taken off to find the column centred on the tip: a tip at 17.5 gives
        // column 17, which covers 17 to 18.
        const int x = int(tipX(m) - 0.5);
        // Multiples of 30 are also multiples of 10, so 30 has to be tested first: 90 starts at y
        // 16, 40 at 19 and 45 at 21, and the ticks share their lower end at 23.
        const int top = m % 30 == 0 ? 16 : m % 10 == 0 ? 19 : 21;
        if (Dark())
            p.setPen(m % 30 == 0 ? QColor(200, 208, 228) : QColor(110, 122, 152));
        else
            p.setPen(m % 30 == 0 ? QColor(58, 64, 72) : QColor(112, 120, 130));
        p.drawLine(x, top, x, 23);
        p.setPen(Dark() ? QColor(0, 0, 0, 150) : QColor(255, 255, 255, 170));
        p.drawLine(x + 1, top, x + 1, 23);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const QFont labels = Font(9, true);
    const char* texts[] = {"0", "30 min", "1 h", "1 h 30", "2 h"};
    for (int i = 0; i <= 4; ++i) {
        QRectF box(tipX(i * 30) - 30, 3, 60, 12);
        if (i == 4) // kept clear of the digits' window
            box.moveRight(tipX(120) - 4);
        const Qt::Alignment align = i == 4 ? (Qt::AlignRight | Qt::AlignVCenter) : Qt::AlignCenter;
        p.setFont(labels);
        p.setPen(Dark() ? QColor(0, 0, 0, 200) : QColor(255, 255, 255, 200));
        p.drawText(box.translated(0, 1), align, QString::fromLatin1(texts[i]));
        p.setPen(Dark() ? QColor(176, 186, 212) : QColor(74, 82, 92));
        p.drawText(box, align, QString::fromLatin1(texts[i]));
    }

    // the slot the pointer rides in
    const QRectF slot(tipX(0) - 4, 32, t.trackEnd + 5 - (tipX(0) - 4), 5);
    QLinearGradient groove(slot.topLeft(), slot.bottomLeft());
    groove.setColorAt(0.0, QColor(34, 38, 44));
    groove.setColorAt(1.0, QColor(78, 86, 96));
    p.setPen(QPen(Dark() ? QColor(90, 100, 130, 200) : QColor(255, 255, 255, 220), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(slot.adjusted(-0.5, 0, 0.5, 1.0), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(groove);
    p.drawRoundedRect(slot, 3, 3);

    // the digits' window: the program writes the time in it, centred on x 435 from y 12
    const QRectF digits(t.width - 63.5, 4.5, 62, 24.5);
    DrawWell(p, digits, 5, DarkGlass(digits));
    p.setPen(QPen(Dark() ? QColor(8, 10, 18) : QColor(110, 120, 132), 1.0));
    p.setBrush(Qt::NoBrush);
    // Drawn after the digits' window because that window's right side, at width - 1.5, falls on
    // this outline. The half-pixel inset puts the one-pixel pen in the middle of a pixel row.
    p.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 6.5, 6.5);
    p.setFont(Font(8, true));
    p.setPen(Dark() ? QColor(120, 132, 162) : QColor(112, 120, 130));
    p.drawText(QRectF(t.width - 53, 32, 44, 10), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("TIMER"));
    p.restore();
}

QImage MakeBackground()
{
    const QSize size = WindowSize();
    QImage art = Blank(size);
    QPainter p(&art);
    Smooth(p);

    const QPainterPath body = BodyShape();
    FillChrome(p, body, QRectF(0, 40, size.width(), size.height() - 40));
    p.setBrush(Qt::NoBrush);
    // A pen of 3 on an outline inset by 1.5 covers the first 3 pixels inside the body. The thin
    // line that follows, inset by 3.5, covers the next one, so they touch without overlapping.
    p.setPen(QPen(RimColor(), 3.0));
    p.drawPath(RoundedBody(1.5));
    p.setPen(QPen(QColor(255, 255, 255, Dark() ? 40 : 170), 1.0));
    p.drawPath(RoundedBody(3.5));

    // The dial goes on after the body's rim lines, to cover those that run beneath it.
    // MakeControls calls MakeDial again for the sheet, and both pictures agree as long as Dark()
    // does not change in between.
    p.drawImage(ElementNamed(QStringLiteral("Clock Scale")).window.topLeft(), MakeDial());
    DrawTitlePlate(p);
    DrawCalendarPanel(p);
    // the well of the button column, and the tray of the dial-mode keys
    const QRect first = ElementNamed(QStringLiteral("NewBtn")).window;
    // The column ends at a different button in the dark skin. Only the first and last buttons are
    // united, so those between them must lie within that rectangle to be inside the well.
    const QRect last = ElementNamed(QString::fromLatin1(Dark() ? "FreeNotesBtn" : "OptionsBtn")).window;
    const QRectF slot = QRectF(first.united(last)).adjusted(-8, -8, 8, 8);
    DrawWell(p, slot, 10, Dark() ? DarkGlass(slot) : SteelWell(slot));
    const QRect keys =
        ElementNamed(QStringLiteral("AmBtn")).window.united(ElementNamed(QStringLiteral("24Btn")).window);
    const QRectF tray = QRectF(keys).adjusted(-6, -5, 6, 5);
    DrawWell(p, tray, 9, Dark() ? DarkGlass(tray) : SteelWell(tray));
    if (Dark())
        DrawMoon(p, QPointF(503, 296)); // under the dial
    else
        DrawEmblem(p, QPointF(550.5, 251.5));

    p.save();
    // DrawTimerPlate measures from its own corner at 0,0, so the origin is moved to the timer's
    // place first. MakeControls later cuts this area out of the background it is given.
    p.translate(ElementNamed("Timer").window.topLeft());
    DrawTimerPlate(p);
    p.restore();
    p.end();

    return OpaqueWithin(art, body, RimColor());
}

} // namespace art
