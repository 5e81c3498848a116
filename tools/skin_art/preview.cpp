// SPDX-License-Identifier: GPL-3.0-or-later
// preview.cpp - a mock of the running window, to look at the skin as the user will see it.
#include "layout.h"
#include "painting.h"
#include "scheme.h"
#include "skin_art.h"

#include <QDate>
#include <QLocale>

#include <cmath>
#include <numbers>

namespace art {
namespace {

// Paints one still picture of the window from the finished background and controls sheet, adding
// in code the parts that have no ready picture: texts, calendar days, ring marks and clock hands.
// MakePreview sets the painter up and lays the pieces down from back to front, passing that
// painter to the helpers, so an origin, clip, font or pen left on it carries over to the next
// step. Positions come from the named layout elements and colors from the scheme. The date and the
// time shown are fixed, so the result does not depend on the day it is made.
constexpr double kPi = std::numbers::pi;

QFont Arial(int pixels, int weight)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Turns each point about the pivot by way of its distance and angle, then puts the pivot on the
// centre. The offsets are rounded before the centre is added, so the corners land on whole pixels
// whenever the centre does.
QPolygonF TurnedHand(const std::vector<QPoint>& points, QPoint pivot, double angle, QPointF centre)
{
    QPolygonF out;
    for (QPoint p : points) {
        const double x = p.x() - pivot.x();
        const double y = p.y() - pivot.y();
        const double r = std::hypot(x, y);
        const double t = std::atan2(y, x) + angle;
        out << centre + QPointF(std::round(r * std::cos(t)), std::round(r * std::sin(t)));
    }
    return out;
}

// The bottom list starts where the top list ends, at the tip, so the two joined make one closed
// outline to fill. The edges are then stroked over the fill, one list at a time.
void DrawHand(QPainter& p, const scheme::Hand& hand, double angle, QPointF centre)
{
    const QPolygonF top = TurnedHand(hand.top, hand.pivot, angle, centre);
    const QPolygonF bottom = TurnedHand(hand.bottom, hand.pivot, angle, centre);
    p.setPen(Qt::NoPen);
    p.setBrush(hand.normal);
    p.drawPolygon(top + bottom, Qt::OddEvenFill);
    // fmod keeps the sign of the angle, so a negative result is lifted into 0 to 2 pi before the
    // test below. A hand at 12 o'clock comes in as -90 degrees, becomes 270 and counts as right.
    double a = std::fmod(angle, 2 * kPi);
    if (a < 0)
        a += 2 * kPi;
    // In the left half the hand is upside down and its top edge faces the floor, so the light and
    // shadow colors change places to keep the light coming from above.
    const bool right = a < kPi / 2 || a >= 3 * kPi / 2;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(right ? hand.light : hand.shadow, 1));
    p.drawPolyline(top);
    p.setPen(QPen(right ? hand.shadow : hand.light, 1));
    p.drawPolyline(bottom);
}

void DrawClockFace(QPainter& p, const QImage& controls, const QTime& time)
{
    const Element& e = ElementNamed(QStringLiteral("Clock Scale"));
    // The centre is taken from the size alone, not from the window's position, because the dial is
    // drawn at the painter's origin.
    const QPointF c(e.window.width() / 2, e.window.height() / 2);
    p.drawImage(QPoint(0, 0), controls, QRect(e.from, e.window.size()));

    for (int i = 0; i < 144; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 144;
        // 144 dots stand 2.5 degrees apart, ten minutes each on a 24-hour ring, so each sixth one
        // marks a full hour.
        const bool big = i % 6 == 0;
        const QRect sprite = big ? kBigDot : kSmallDot;
        const QPoint delta = big ? scheme::bigDelta : scheme::smallDelta;
        const QPoint at(int(c.x() + std::round(std::cos(a) * 118)) - delta.x(),
                        int(c.y() + std::round(std::sin(a) * 118)) - delta.y());
        p.drawImage(at, controls, sprite);
    }

    const QFont numbers = Arial(14, QFont::Normal);
    p.setFont(numbers);
    p.setPen(scheme::setNums);
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24 - kPi / 2;
        const QString label = QString::number(i);
        const QFontMetrics m(numbers);
        // drawText places the baseline, not the top, so the ascent is added after moving up by
        // half the text height to centre the label.
        p.drawText(QPoint(int(c.x() + std::trunc(std::cos(a) * 103)) - m.horizontalAdvance(label) / 2,
                          int(c.y() + std::trunc(std::sin(a) * 103)) - m.height() / 2 + m.ascent()),
                   label);
    }

    const QFont digits = Arial(18, QFont::Bold);
    p.setFont(digits);
    const QFontMetrics dm(digits);
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12 - kPi / 2;
        p.setPen(QPen(scheme::clockNums, 2));
        p.drawLine(QPointF(c.x() + std::trunc(std::cos(a) * 73), c.y() + std::trunc(std::sin(a) * 73)),
                   QPointF(c.x() + std::trunc(std::cos(a) * 83), c.y() + std::trunc(std::sin(a) * 83)));
        const QString label = QString::number(i == 0 ? 12 : i);
        p.drawText(QPoint(int(c.x() + std::trunc(std::cos(a) * 62)) - dm.horizontalAdvance(label) / 2 - 3,
                          int(c.y() + std::trunc(std::sin(a) * 62)) - dm.height() / 2 + dm.ascent()),
                   label);
    }

    const QFont calendar = Arial(12, QFont::Normal);
    p.setFont(calendar);
    p.setPen(scheme::calendarText);
    const QFontMetrics cm(calendar);
    const int step = cm.height() + 2;
    // Here y is the top of the line; adding the ascent turns it into the baseline.
    auto centred = [&](const QString& text, int y) {
        p.drawText(QPoint(int(c.x()) - cm.horizontalAdvance(text) / 2, y + cm.ascent()), text);
    };
    centred(QStringLiteral("Week: 38"), int(c.y()) + 13 - 30);
    centred(QStringLiteral("Zodiac: Virgo"), int(c.y()) + 13);
    centred(QStringLiteral("September 17, 2024"), int(c.y()) + 13 + step);
    centred(QStringLiteral("Tuesday"), int(c.y()) + 13 + 2 * step);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    p.drawText(QRectF(c.x() + 1 - 20, c.y() - 37, 40, 22), Qt::AlignHCenter | Qt::AlignTop,
               QString(QChar(0x264D)));

    p.setFont(Arial(15, QFont::Normal));
    const bool pm = time.hour() >= 12;
    p.setPen(pm ? scheme::passiveClockAmPm : scheme::activeClockAmPm);
    p.drawText(QPoint(107, 192 + QFontMetrics(p.font()).ascent()), QStringLiteral("am"));
    p.setPen(pm ? scheme::activeClockAmPm : scheme::passiveClockAmPm);
    p.drawText(QPoint(140, 192 + QFontMetrics(p.font()).ascent()), QStringLiteral("pm"));

    // an alarm mark and the pointer's mark on the ring
    auto mark = [&](double minutesOfDay, const QColor& color) {
        // A full turn is 1440 minutes with midnight at the top: 7:30 is 450 minutes, 112.5 degrees
        // clockwise from there.
        const double a = minutesOfDay * 2 * kPi / 1440 - kPi / 2;
        p.setPen(QPen(color, 2));
        p.drawLine(QPointF(std::trunc(std::cos(a) * 112 + c.x()), std::trunc(std::sin(a) * 112 + c.y())),
                   QPointF(std::trunc(std::cos(a) * 87 + c.x()), std::trunc(std::sin(a) * 87 + c.y())));
    };
    mark(7 * 60 + 30, QColor(0, 0, 255));
    mark(18 * 60, QColor(255, 0, 255));
    mark(21 * 60 + 15, QColor(0, 230, 0));

    const auto& hands = scheme::Hands();
    // Hours past 12 wrap, so 22:09 gives 10.15 hours and the hour hand stands a little beyond the
    // 10. The 12 itself stays 12, a full turn that ends in the same place as 0.
    const int h = time.hour() > 12 ? time.hour() - 12 : time.hour();
    // The hands are taken by position: hour, minute, then second. Drawing in that order leaves the
    // second hand on top.
    DrawHand(p, hands[0], (time.minute() / 60.0 + h) * 2 * kPi / 12 - kPi / 2, c);
    DrawHand(p, hands[1], time.minute() * 2 * kPi / 60 - kPi / 2, c);
    DrawHand(p, hands[2], time.second() * 2 * kPi / 60 - kPi / 2, c);
}

void DrawCalendarMock(QPainter& p)
{
    const Element& e = ElementNamed(QStringLiteral("Calendar"));
    const QRect visible(e.window.x(), e.window.y() + 33, e.window.width(), e.window.height() - 33);
    p.fillRect(visible, scheme::calendarBk);
    p.setFont(Arial(14, QFont::Normal));
    // Seven columns for the weekdays, and seven rows: one for their names and six for the weeks.
    const int cellW = visible.width() / 7;
    const int cellH = visible.height() / 7;
    const char* days[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    p.setPen(QColor(90, 90, 90));
    for (int i = 0; i < 7; ++i)
        p.drawText(QRect(visible.x() + i * cellW, visible.y(), cellW, cellH), Qt::AlignCenter,
                   QString::fromLatin1(days[i]));
    for (int d = 1; d <= 30; ++d) {
        // The month starts on a Sunday, so day 1 goes to cell 6, the last column of the first
        // week. Day 17 gets cell 22: column 1, week row 3, under "Tu". Day 30 gets cell 35 and
        // needs the sixth week row.
        const int cell = d + 5;
        const QRect r(visible.x() + (cell % 7) * cellW, visible.y() + (1 + cell / 7) * cellH, cellW, cellH);
        QFont f = Arial(14, d == 3 || d == 17 ? QFont::Bold : QFont::Normal);
        p.setFont(f);
        if (d == 17) {
            p.fillRect(r.adjusted(2, 1, -2, -1), QColor(224, 115, 40));
            p.setPen(Qt::white);
        } else {
            p.setPen(Qt::black);
        }
        p.drawText(r, Qt::AlignCenter, QString::number(d));
    }
}

void DrawText(QPainter& p, const char* element, const QString& text, const QColor& color)
{
    const Element& e = ElementNamed(QString::fromLatin1(element));
    p.setFont(Arial(16, 600));
    p.setPen(color);
    p.save();
    p.setClipRect(e.window);
    // The rectangle reaches 100 pixels past the element on both sides, so a text wider than the
    // element stays centred and the clip cuts both its ends evenly.
    p.drawText(QRect(e.window.x() - 100, e.window.y() + 2, e.window.width() + 200, e.window.height()),
               Qt::AlignHCenter | Qt::AlignTop, text);
    p.restore();
}

} // namespace

QImage MakePreview(const QImage& background, const QImage& controls)
{
    // A margin of 20 pixels on each side; its color also shows through wherever the background is
    // transparent.
    QImage out(kWindowSize + QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(70, 98, 130));
    QPainter p(&out);
    p.translate(20, 20);
    Smooth(p);
    p.drawImage(0, 0, background);

    for (const Element& e : Elements()) {
        if (e.kind == Kind::Push)
            p.drawImage(e.window.topLeft(), controls, QRect(e.from, e.window.size()));
        if (e.kind == Kind::TwoState) {
            const bool on = QLatin1String(e.name) == QLatin1String("24Btn");
            // The second state's picture lies right beside the first in the sheet, one element
            // width further on.
            p.drawImage(e.window.topLeft(), controls,
                        QRect(e.from + QPoint(on ? e.window.width() : 0, 0), e.window.size()));
        }
    }

    const Element& timer = ElementNamed(QStringLiteral("Timer"));
    p.save();
    p.translate(timer.window.topLeft());
    p.drawImage(0, 0, controls, timer.from.x(), timer.from.y(), timer.window.width(), timer.window.height());
    // The product comes before the integer division, since 89 / 120 alone would give 0. 89 matches
    // the whole minutes in the digits drawn below.
    const int pointerX = kTrackStart + 89 * (kTrackEnd - kTrackStart) / 120;
    p.drawImage(QPoint(pointerX, kPointerY), controls, kTimerPointer);
    p.setFont(Arial(14, 600));
    p.setPen(scheme::digits);
    p.drawText(QRect(435 - 50, 12, 100, 20), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("01:29:59"));
    p.restore();

    DrawCalendarMock(p);
    DrawText(p, "MonthYearTxt", QStringLiteral("September-2024"), scheme::monthText);
    DrawText(p, "PastTxt", QStringLiteral("Date in the Past !!!"), scheme::pastText);

    QPainterPath face;
    face.addEllipse(QRectF(0, 0, 266, 266));
    // Keeps the square dial picture and all that is drawn on it inside the circle. The clip stays
    // until the painter ends, so the clock face has to come last.
    p.setClipPath(face);
    DrawClockFace(p, controls, QTime(22, 9, 37));
    p.end();
    return out;
}

} // namespace art
