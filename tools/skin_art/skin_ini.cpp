// SPDX-License-Identifier: GPL-3.0-or-later
// skin_ini.cpp - the Toaster geometry file: skin-wide keys, placements, colors and hands.
#include "layout.h"
#include "scheme.h"
#include "skin_art.h"

#include <QPolygonF>
#include <QStringList>

namespace art {
namespace {

// Builds the text of a skin's geometry file from the layout elements and the current scheme. Small
// helpers turn colors, points and rectangles into numbers parted by spaces, and IniText gathers
// the finished lines in the order of the calls. SkinIni writes the skin-wide keys first, then a
// section for each element, and the hands last. Design and scheme are read during the call, so the
// skin has to be chosen before it. The text is returned, not saved.
QString Rgb(const QColor& c)
{
    return QStringLiteral("%1 %2 %3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString Point(QPoint p)
{
    return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
}

QString Rect(const QRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The count goes first, so a reader knows how many pairs follow: (0,1), (24,1), (134,2) becomes "3
// 0 1 24 1 134 2". An empty list gives "0".
QString Points(const std::vector<QPoint>& points)
{
    QStringList parts{QString::number(points.size())};
    for (QPoint p : points)
        parts << Point(p);
    return parts.join(' ');
}

// The window outline as a polygon, for the part of the window to repaint after a move.
QString OutlinePoints()
{
    // simplified() merges the overlapping body and circle into one outline without inner edges.
    // Just the first polygon is used; value(0) gives an empty one if there is none, which ends as
    // "0".
    const QList<QPolygonF> polygons = BodyShape().simplified().toFillPolygons();
    std::vector<QPoint> points;
    for (const QPointF& f : polygons.value(0)) {
        // Rounding can push a point past the window, so it is held within 0 and the full width or
        // height, both included.
        const QPoint p(qBound(0, qRound(f.x()), WindowSize().width()),
                       qBound(0, qRound(f.y()), WindowSize().height()));
        // Thins out the curves. The distance is measured from the last point kept, not the last
        // one seen, so short steps add up: after steps of 5 and 4 pixels along a line the second
        // point is kept, at 9.
        if (points.empty() || (QPointF(points.back() - p)).manhattanLength() >= 8)
            points.push_back(p);
    }
    return Points(points);
}

// A key belongs to the section opened last, purely by its place in the list, so Section has to be
// called before the keys meant for it.
class IniText
{
public:
    void Section(const QString& name, const QString& comment = {})
    {
        // A blank line parts the sections, but none is put before the first.
        if (!lines_.isEmpty())
            lines_ << QString();
        if (!comment.isEmpty())
            lines_ << "; " + comment;
        lines_ << '[' + name + ']';
    }
    // Key and value go in as they are, with no quoting or escaping, so neither may hold a line
    // break.
    void Key(const QString& key, const QString& value) { lines_ << key + '=' + value; }
    QString Text() const { return lines_.join('\n') + '\n'; }

private:
    QStringList lines_;
};

} // namespace

QString SkinIni()
{
    IniText ini;
    ini.Section(
        QStringLiteral("Geometry"),
        CurrentDesign() == Design::Nightfall
            ? QStringLiteral("Nightfall: midnight blue, moonlight and amber. Drawn by tools/skin_art.")
            : QStringLiteral("Toaster: chrome, cream and toast orange. Drawn by tools/skin_art."));
    ini.Key("SkinVersion", "2");
    ini.Key("SkinSubVersion", "1");
    ini.Key("HasTransparency", "0");
    ini.Key("UsedAlpfa", "0");
    ini.Key("BkBmp", "BkBmp.bmp");
    ini.Key("ControlsBmp", "Controls.bmp");
    // Each cursor's key is also its file name without the extension, so the names here and those
    // of the written cursor files have to agree.
    for (const char* cursor :
         {"MainCursur", "MainConstructorCursor", "MoveMainCursor", "ElemConstructorCursor", "ButtonCursor",
          "ScaleCursor", "TimerCursor", "MoveTimerCursor"})
        ini.Key(cursor, QString::fromLatin1(cursor) + ".cur");
    ini.Key("BkDialogsColor", Rgb(CurrentScheme().dialogs));
    ini.Key("AlphaRgnType", "Polygon");
    ini.Key("AlphaRgnPoints", OutlinePoints());

    // All elements share three keys; the switch then adds those of the element's kind to the same
    // section.
    for (const Element& e : Elements()) {
        ini.Section(QString::fromLatin1(e.name));
        ini.Key("FromPoint", Point(e.from));
        ini.Key("Window", Rect(e.window));
        ini.Key("Region", RegionText(e));
        switch (e.kind) {
        case Kind::Window:
            ini.Key("ShowPastWarning", "1");
            break;
        case Kind::Calendar:
            ini.Key("BkColor", Rgb(CurrentScheme().calendarBk));
            break;
        case Kind::Text:
            // Any text element other than "PastTxt" takes the month color, so a new one does too
            // unless it gets a case here.
            ini.Key("TextColor",
                    Rgb(QLatin1String(e.name) == QLatin1String("PastTxt") ? CurrentScheme().pastText
                                                                          : CurrentScheme().monthText));
            break;
        case Kind::Timer:
            ini.Key("TimerPointer", Rect(TimerPointer()));
            // The track and the digits' place are written just for a timer that is not built in;
            // the pointer's rectangle and the digits' color are written for both.
            if (!Timer().builtIn) {
                ini.Key("PointerTrack", QStringLiteral("%1 %2 %3")
                                            .arg(Timer().trackStart)
                                            .arg(Timer().trackEnd)
                                            .arg(Timer().pointerY));
                ini.Key("DigitsPlace", QStringLiteral("%1 %2").arg(Timer().digitsX).arg(Timer().digitsY));
            }
            ini.Key("DigitsColor", Rgb(CurrentScheme().digits));
            break;
        case Kind::Dial:
            ini.Key("SmallPoint", Rect(kSmallDot));
            ini.Key("BigPoint", Rect(kBigDot));
            ini.Key("ActiveSetAmPmColor", Rgb(CurrentScheme().activeSetAmPm));
            ini.Key("PassiveSetAmPmColor", Rgb(CurrentScheme().passiveSetAmPm));
            ini.Key("ActiveClockAmPmColor", Rgb(CurrentScheme().activeClockAmPm));
            ini.Key("PassiveClockAmPmColor", Rgb(CurrentScheme().passiveClockAmPm));
            ini.Key("SetNumsColor", Rgb(CurrentScheme().setNums));
            ini.Key("ClockNumsColor", Rgb(CurrentScheme().clockNums));
            ini.Key("DigCalendarTextColor", Rgb(CurrentScheme().calendarText));
            ini.Key("DigCalendarBkColor", Rgb(CurrentScheme().calendarTextBk));
            for (const char* flag :
                 {"ShowClockDigits", "ShowDigitCalendar", "ShowClockAmPm", "ShowSetAmPm", "ShowClockPoints"})
                ini.Key(flag, "1");
            // These offsets depend on the dot sprites named above: a change in a sprite's size
            // needs a new offset, or its dots sit off the ring.
            ini.Key("PntCenterDeltaSmall", Point(CurrentScheme().smallDelta));
            ini.Key("PntCenterDeltaBig", Point(CurrentScheme().bigDelta));
            ini.Key("CalendarTextHeight", QString::number(CurrentScheme().calendarTextHeight));
            ini.Key("ZodiacSignHeight", QString::number(CurrentScheme().signHeight));
            ini.Key("ZodiacSignTop", QString::number(CurrentScheme().signTop));
            ini.Key("WeekTextTop", QString::number(CurrentScheme().weekTop));
            ini.Key("ZodiacTextTop", QString::number(CurrentScheme().zodiacTop));
            ini.Key("DateTextTop", QString::number(CurrentScheme().dateTop));
            ini.Key("ClockAmPmPlace", QStringLiteral("%1 %2 %3")
                                          .arg(CurrentScheme().clockAmX)
                                          .arg(CurrentScheme().clockPmX)
                                          .arg(CurrentScheme().clockAmPmY));
            break;
        // Buttons need no more than the shared keys. They are listed by name, with no default, so
        // that a compiler can warn when a new kind is left out.
        case Kind::Push:
        case Kind::TwoState:
            break;
        }
    }

    ini.Section(QStringLiteral("Scale Hands"),
                QStringLiteral(
                    "Each hand lies along the x axis, pointing right; CenterPoint sits on the dial centre."));
    // The hand's name is the prefix of its keys, as in "HourHandTopPoints", which keeps the hands
    // apart within one section. Two hands of the same name would write the same keys twice.
    for (const Hand& hand : CurrentScheme().hands) {
        const QString name = QString::fromLatin1(hand.name);
        ini.Key(name + "LightColor", Rgb(hand.light));
        ini.Key(name + "NormalColor", Rgb(hand.normal));
        ini.Key(name + "ShadowColor", Rgb(hand.shadow));
        ini.Key(name + "TopPoints", Points(hand.top));
        ini.Key(name + "BottomPoints", Points(hand.bottom));
        // The pivot is in the same coordinates as the points. With a pivot at x 12 and a tip at x
        // 64, the hand reaches 52 pixels out from the centre and 12 behind it.
        ini.Key(name + "CenterPoint", Point(hand.pivot));
    }
    return ini.Text();
}

} // namespace art
