// SPDX-License-Identifier: GPL-3.0-or-later
// clock_face.cpp - painting the clock face (the second hand's path straight into the window's
// picture, the rest through an off-screen canvas), its skin keys, and the pointer on the ring:
// hover, click and the popup menu.
#include "ui/clockface/clock_face.h"

#include "core/clockface/mark_lines.h"
#include "core/clockface/week_counter.h"
#include "core/clockface/zodiac.h"
#include "core/firing/busy_flag.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_store.h"
#include "core/settings/settings.h"
#include "core/skin/element_table.h"
#include "ui/clockface/hand_fill.h"
#include "ui/clockface/zodiac_symbol.h"
#include "ui/skin/line_height_font.h"
#include "ui/skin/region_paint.h"
#include "ui/skin/skin.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {
// Paints a round clock face in layers and turns pointer events into alarm selection, editing and
// deletion. A paint starts from a kept dial picture, then a kept picture of the dial with the
// hands before the second hand, and adds the second hand, the alarm marks and the cursor mark on a
// canvas. Each kept picture has a key made of its inputs, so a new input of the drawing must also
// go into the key. ShowTime sets the time that the layers share. Hover leaves behind the selection
// and the cursor angle that the popup menu works from.
constexpr const char* kHandsSection = "Scale Hands";

constexpr int kMaxTextHeight = 64; // a text height the skin gives is kept within 1 ... this

// A height of 0 or less becomes 1 and 200 becomes 64, so a font is never asked for with a zero,
// negative or huge height.
int TextHeight(int height)
{
    return std::clamp(height, 1, kMaxTextHeight);
}

// Text with its top edge at y, horizontally centred on x.
void DrawCentred(QPainter& painter, int x, int y, const QString& text)
{
    // The rectangle is far wider than the texts drawn here, so only its middle matters: for x =
    // 150 it runs from -850 to 1150.
    constexpr int kHalfWidth = 1000;
    painter.drawText(QRect(x - kHalfWidth, y, 2 * kHalfWidth, 1000), Qt::AlignHCenter | Qt::AlignTop, text);
}

// Text with its top-left corner at the point.
void DrawAt(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(QRect(x, y, 1000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
}

// Rounds to whole pixels: a width of 301 at ratio 1.5 is 451.5 and becomes 452. Canvas and the
// size check in paintEvent both use this function; if they rounded differently, the canvas would
// be made anew at every paint.
QSize DevicePixels(QSize size, qreal ratio)
{
    return (QSizeF(size) * ratio).toSize();
}

// Where on the face a picture of part of it lies: the part wanted, within the face, where a
// logical pixel is a whole number of the screen's; the whole face at a scale of fractional
// pixels, so that the picture's pixels stay the screen's.
QRect PictureArea(const QRect& wanted, const QRect& face, qreal ratio)
{
    return ratio == std::floor(ratio) ? wanted & face : face;
}

// An image of the logical size in the device's pixels.
QImage Canvas(QSize size, qreal ratio, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(DevicePixels(size, ratio), format);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Whether every pixel of the picture within the region (in its logical pixels) is opaque.
bool OpaqueWithin(const QImage& picture, const QRegion& region)
{
    const qreal ratio = picture.devicePixelRatio();
    for (const QRect& logical : region) {
        const QRect r =
            QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
        if (!picture.rect().contains(r))
            return false;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(line[x]) != 255)
                    return false;
        }
    }
    return true;
}

// Whether all of the area (in the widget's coordinates) shows in its window as the widget paints
// it: within every parent, with no visible widget drawn over it, one of its own or one stacked
// above it.
bool ShownAsPainted(const QWidget& widget, const QRect& area)
{
    const auto covers = [](const QObject* object, const QRect& inParent) {
        const auto* other = qobject_cast<const QWidget*>(object);
        return other && !other->isWindow() && other->isVisible() && other->geometry().intersects(inParent);
    };
    for (const QObject* child : widget.children())
        if (covers(child, area))
            return false;
    QRect inParent = area.translated(widget.pos());
    for (const QWidget* w = &widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget& parent = *w->parentWidget();
        if (!parent.rect().contains(inParent))
            return false;
        const QObjectList& siblings = parent.children();
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i)
            if (covers(siblings[i], inParent))
                return false;
        inParent.translate(parent.pos());
    }
    return true;
}

QPen LinePen(QColor color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}
} // namespace

ClockFace::ClockFace(const Settings& settings, const Clock& clock, BusyState& busy, Skin& skin,
                     const LayoutEditing& editing, QWidget* parent)
    : QWidget(parent), SkinElement("Clock Scale", skin, editing), m_settings(settings), m_clock(clock),
      m_busy(busy), m_hands(BuiltInHands())
{
    setObjectName(QStringLiteral("Clock Scale"));
    setWindowTitle(QStringLiteral("QFScale"));
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    m_tooltip.Create(this);
    SetIndicatorLayout();
    SetBuiltInDefaults(*this);
    params = defaults;
    Apply();
    AfterLoad(); // the ellipse outline, and a first tick in the 24-hour mode
    show();
}

ClockFace::~ClockFace() = default;

void ClockFace::SetMode(int mode)
{
    m_mode = mode;
    Tick();
}

// Brings the time, the mode and the labels up to date and schedules a repaint of the whole face.
// The painting itself comes later, in paintEvent.
void ClockFace::Tick()
{
    ShowTime(m_clock.Now());
    m_cursorMark.mode = m_mode;
    // Only this pair of labels follows the mode; the clock's own pair is lit by ShowTime from the
    // hour shown.
    m_setIndicator.SetMode(m_mode);
    update();
}

void ClockFace::AdvanceTime()
{
    if (!isVisible())
        return; // showing the face again paints all of it, at the time of then
    const DateTime shown = m_time;
    const DateTime now = m_clock.Now();
    DateTime::Parts was{}, is{};
    const bool sameMinute = shown.Break(was) && now.Break(is) && was.year == is.year &&
                            was.month == is.month && was.day == is.day && was.hour == is.hour &&
                            was.minute == is.minute;
    // A new minute moves every hand; a changed mode, date or setting changes the face under them,
    // and changed alarms their marks.
    if (!sameMinute || m_underKey != CurrentUnderKey() || m_cursorMark.mode != m_mode ||
        (m_store && m_marksKey != CurrentMarksKey(now, devicePixelRatio()))) {
        Tick();
        return;
    }
    ShowTime(now);
    // Painted at once: a repaint asked for later would wake the event loop a second time.
    if (was.second != is.second) {
        // Where the hand is now is where it leaves from a second later.
        const HandPlace from{shown.m_dt, m_skinLoads, m_centerX, m_centerY};
        const QRect left = m_lastHandPlace == from ? m_lastHandBounds : SecondHandBounds(shown);
        m_lastHandPlace = {now.m_dt, m_skinLoads, m_centerX, m_centerY};
        m_lastHandBounds = SecondHandBounds(now);
        const QRect moved = left.united(m_lastHandBounds);
        if (!PaintIntoWindowPicture(moved))
            repaint(moved);
    }
}

bool ClockFace::PaintIntoWindowPicture(const QRect& area)
{
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    QWindow* screenWindow = top->windowHandle();
    const qreal ratio = devicePixelRatio();
    if (!store || !screenWindow || !screenWindow->isExposed() || !updatesEnabled() ||
        testAttribute(Qt::WA_NativeWindow) || ratio != std::floor(ratio))
        return false;
    const QImage& under = UnderHands(); // decides whether the face is opaque
    if (!testAttribute(Qt::WA_OpaquePaintEvent))
        return false;
    const QRegion outline = mask();
    const QRegion shown = outline.isEmpty() ? QRegion(area & rect()) : outline.intersected(area);
    if (shown.isEmpty())
        return true;
    if (shown.rectCount() != 1 || !ShownAsPainted(*this, shown.boundingRect()))
        return false;
    const QRect painted = shown.boundingRect();
    const QPoint offset = mapTo(top, QPoint(0, 0));
    const QRegion inWindow(painted.translated(offset));
    store->beginPaint(inWindow);
    {
        QPainter painter(store->paintDevice());
        painter.translate(offset);
        PaintFromUnder(painter, under, painted);
    }
    store->endPaint();
    store->flush(inWindow, screenWindow);
    return true;
}

void ClockFace::PaintFromUnder(QPainter& painter, const QImage& under, const QRect& painted)
{
    const qreal ratio = under.devicePixelRatio();
    painter.setClipRect(painted);
    painter.drawImage(QRectF(painted), under,
                      QRectF(QPointF(painted.topLeft()) * ratio, QSizeF(painted.size()) * ratio));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    DrawFromHands(painter, m_time);
}

// Sets the time and lights the clock's labels together, so they cannot disagree. The label colors
// are part of the dial's key: going from 11:59 to 12:00 swaps them and thereby has the dial drawn
// again.
void ClockFace::ShowTime(const DateTime& time)
{
    m_time = time;
    m_clockIndicator.SetFromTime(time.GetHour());
}

QRect ClockFace::SecondHandBounds(const DateTime& time) const
{
    DateTime::Parts p{};
    if (!time.Break(p))
        return {};
    const double angle = HandAngles(p.hour, p.minute, p.second)[kSecondHand];
    const TurnedHand turned = TurnHand(m_hands[kSecondHand], angle, m_centerX, m_centerY);
    if (turned.outline.empty())
        return {};
    QPolygon outline = ToPolygon(turned.outline);
    for (const auto* edge : {&turned.top, &turned.bottom})
        outline += ToPolygon(*edge);
    constexpr int kSmoothing = 2;
    return outline.boundingRect().adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing);
}

void ClockFace::SetHoverCursor()
{
    GetSkin().ShowCursor(CursorRole::Scale, this);
}

// Puts the hands, the show flags and the text places back to built-in values, so that those of the
// previous skin do not carry over. It must run before LoadExtra, since afterwards it would wipe
// what the skin file set.
void ClockFace::BeforeLoad()
{
    m_hands = BuiltInHands();
    m_showClockDigits = m_showDigitCalendar = m_showClockAmPm = m_showSetAmPm = m_showClockPoints = 1;
    m_textPlaces = {};
}

void ClockFace::LoadExtra(const SkinFile& file)
{
    ++m_skinLoads;
    file.ReadInts(name, "SmallPoint",
                  {&m_smallPoint.x, &m_smallPoint.y, &m_smallPoint.width, &m_smallPoint.height},
                  kSpriteRectChars);
    file.ReadInts(name, "BigPoint", {&m_bigPoint.x, &m_bigPoint.y, &m_bigPoint.width, &m_bigPoint.height},
                  kSpriteRectChars);

    const bool usedAlpha = GetSkin().UsedAlpha();
    file.ReadArgb(name, "ActiveSetAmPmColor", m_activeSetAmPmColor, usedAlpha);
    file.ReadArgb(name, "PassiveSetAmPmColor", m_passiveSetAmPmColor, usedAlpha);
    file.ReadArgb(name, "ActiveClockAmPmColor", m_activeClockAmPmColor, usedAlpha);
    file.ReadArgb(name, "PassiveClockAmPmColor", m_passiveClockAmPmColor, usedAlpha);
    file.ReadArgb(name, "SetNumsColor", m_setNumsColor, usedAlpha);
    file.ReadArgb(name, "ClockNumsColor", m_clockNumsColor, usedAlpha);
    file.ReadArgb(name, "DigCalendarTextColor", m_digCalendarTextColor, usedAlpha);

    for (Hand& hand : m_hands) {
        file.ReadArgb(kHandsSection, hand.name + "LightColor", hand.light, usedAlpha);
        file.ReadArgb(kHandsSection, hand.name + "NormalColor", hand.normal, usedAlpha);
        file.ReadArgb(kHandsSection, hand.name + "ShadowColor", hand.shadow, usedAlpha);
        file.ReadHandPoints(kHandsSection, hand.name + "TopPoints", hand.top);
        file.ReadHandPoints(kHandsSection, hand.name + "BottomPoints", hand.bottom);
        file.ReadInts(kHandsSection, hand.name + "CenterPoint", {&hand.pivot.x, &hand.pivot.y}, kPointChars);
    }

    file.ReadInt(name, "ShowClockDigits", m_showClockDigits);
    file.ReadInt(name, "ShowDigitCalendar", m_showDigitCalendar);
    file.ReadInt(name, "ShowClockAmPm", m_showClockAmPm);
    file.ReadInt(name, "ShowSetAmPm", m_showSetAmPm);
    file.ReadInt(name, "ShowClockPoints", m_showClockPoints);

    m_centerX = params.width / 2;
    m_centerY = params.height / 2;

    file.ReadInts(name, "PntCenterDeltaSmall", {&m_smallDelta.x, &m_smallDelta.y}, kPointChars);
    file.ReadInts(name, "PntCenterDeltaBig", {&m_bigDelta.x, &m_bigDelta.y}, kPointChars);

    TextPlaces& places = m_textPlaces;
    for (auto [key, place] :
         {std::pair{"ClockAmPmPlace", &places.clockAmPm}, std::pair{"SetAmPmPlace", &places.setAmPm}})
        file.ReadInts(name, key, {&(*place)[0], &(*place)[1], &(*place)[2]}, kPointChars);
    SetIndicatorLayout();
    file.ReadInt(name, "WeekTextTop", places.weekTop);
    file.ReadInt(name, "ZodiacTextTop", places.zodiacTop);
    if (!file.ReadText(name, "DateTextTop", "", kPointChars).empty()) {
        int dateTop = places.zodiacTop;
        file.ReadInt(name, "DateTextTop", dateTop);
        places.dateTop = dateTop;
    }
    file.ReadInt(name, "ZodiacSignTop", places.signTop);
    file.ReadInt(name, "CalendarTextHeight", places.textHeight);
    file.ReadInt(name, "ZodiacSignHeight", places.signHeight);
    m_calendarFont.SetLineHeight(TextHeight(places.textHeight));
}

// The indicators get copies of the places and colors, so this has to run again whenever those
// change, as LoadExtra does after reading them. New colors show once the next Tick lights the
// labels.
void ClockFace::SetIndicatorLayout()
{
    const auto& set = m_textPlaces.setAmPm;
    const auto& clock = m_textPlaces.clockAmPm;
    m_setIndicator.SetLayout(set[0], set[1], set[2], 15, m_activeSetAmPmColor, m_passiveSetAmPmColor);
    m_clockIndicator.SetLayout(clock[0], clock[1], clock[2], 15, m_activeClockAmPmColor,
                               m_passiveClockAmPmColor);
}

void ClockFace::AfterLoad()
{
    // The mask takes the corners out of the window: they are neither painted nor do they receive
    // the pointer.
    setMask(QRegion(0, 0, params.width, params.height, QRegion::Ellipse));
    Tick();
}

// The store may be null; the calendar and the cursor mark then work with the current time.
DateTime ClockFace::SelectedDate() const
{
    return m_store ? m_store->SelectedDate() : m_clock.Now();
}

// The selected indexes were set by an earlier Hover and the lists may have become shorter since,
// so they are checked before use. Empty text means that there is nothing to show, and Hover then
// takes the tooltip away.
std::string ClockFace::SelectedMarkText() const
{
    if (!m_store)
        return "";
    const auto inRange = [](int index, const std::vector<Alarm>& alarms) {
        return index >= 0 && static_cast<size_t>(index) < alarms.size();
    };
    const std::vector<Alarm>& dateAlarms = m_store->DateAlarms();
    const std::vector<Alarm>& periodicals = m_store->Periodicals();
    // A date alarm's selection settles the answer: when its index is out of range, the result is
    // empty and the periodical alarms are not tried.
    if (m_selectedDateMark >= 0)
        return inRange(m_selectedDateMark, dateAlarms) ? markText(dateAlarms[m_selectedDateMark]) : "";
    if (inRange(m_selectedPeriodicalMark, periodicals))
        return markText(periodicals[m_selectedPeriodicalMark]);
    return "";
}

// ---- Painting

void ClockFace::paintEvent(QPaintEvent* event)
{
    // A paint of part of the face keeps the time of the rest of it. (The round outline leaves
    // out the corners of a paint of all of it.)
    const QRect painted = event->region().boundingRect();
    if (painted.contains(rect()))
        ShowTime(m_clock.Now());
    // The face is painted in the screen's own pixels: sharp at any scale. The canvas covers the
    // painted rectangle, made for each paint rather than kept all day.
    const qreal ratio = devicePixelRatio();
    const QRect area = PictureArea(painted, rect(), ratio);
    if (area.isEmpty())
        return;
    if (ratio == std::floor(ratio) && event->region().rectCount() == 1 &&
        testAttribute(Qt::WA_OpaquePaintEvent)) {
        // One rectangle of an opaque face at a whole pixel ratio (the second hand's path when
        // the window could not be painted straight into): painted into the window's picture,
        // whose pixels are the screen's, as they would be on a canvas. The picture under the hands
        // is drawn over, not copied with the source mode, which into a window picture of another
        // format is converted on helper threads. (A see-through face goes by the canvas, so that
        // what the window shows through it is blended the same way in every paint.)
        const QImage& under = UnderHands();
        QPainter painter(this);
        PaintFromUnder(painter, under, painted);
        return;
    }
    QImage picture = Canvas(area.size(), ratio);
    {
        QPainter canvas(&picture);
        canvas.translate(-area.topLeft());
        // The canvas shows the face at the time shown wherever it is painted, so painting all of
        // the event's bounding rectangle is as right as painting its region, and the hands'
        // edges are smoothed far faster within a rectangle than within the round outline's
        // many small ones.
        canvas.setClipRect(painted);
        canvas.setCompositionMode(QPainter::CompositionMode_Source);
        canvas.drawImage(0, 0, UnderHands());
        canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
        canvas.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        DrawFromHands(canvas, m_time);
    }
    QPainter painter(this); // clipped to the event's region already
    PaintInPieces(painter, event->region(), [&] { painter.drawImage(area.topLeft(), picture); });
}

void ClockFace::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    m_dial = m_under = m_marks = QImage();
    m_dialKey.reset();
    m_underKey.reset();
    m_marksKey.reset();
}

ClockFace::UnderKey ClockFace::CurrentUnderKey() const
{
    const Settings& o = m_settings;
    const DateTime selected = SelectedDate();
    const DialKey dial{m_mode,
                       m_clockIndicator.AmColor(),
                       m_clockIndicator.PmColor(),
                       m_setIndicator.AmColor(),
                       m_setIndicator.PmColor(),
                       selected.m_dt,
                       selected.GetStatus(),
                       m_skinLoads,
                       params.fromX,
                       params.fromY,
                       size(),
                       devicePixelRatio(),
                       o.showFaceCalendar,
                       o.showZodiacName,
                       o.showWeekCounter,
                       o.showDigitalCalendar,
                       o.showZodiacSign,
                       o.weekStart,
                       o.firstWeekNumber};
    return {dial, m_time.GetHour() * 60 + m_time.GetMinute()};
}

const QImage& ClockFace::Dial(const DialKey& key)
{
    if (m_dialKey != key) {
        m_dial = Canvas(size(), devicePixelRatio());
        m_dial.fill(Qt::transparent);
        {
            QPainter painter(&m_dial);
            DrawDial(painter);
        }
        m_dialKey = key;
        // Where the dial hides all of the window behind the face, a paint of the face leaves the
        // window out: once a second that is a paint of the window's background saved.
        const bool opaque = OpaqueWithin(m_dial, mask().isEmpty() ? QRegion(rect()) : mask());
        if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) {
            setAttribute(Qt::WA_OpaquePaintEvent, opaque);
            if (!opaque)
                update(); // a paint under way may have left the window behind out
        }
    }
    return m_dial;
}

const QImage& ClockFace::UnderHands()
{
    const UnderKey key = CurrentUnderKey();
    if (m_underKey != key) {
        // The dial changes far less often than the minute: its picture is kept apart.
        const QImage& dial = Dial(key.dial);
        // Under an opaque face the picture has no see-through pixels within the outline, the only
        // ones ever shown: without an alpha channel it is copied onto the window's picture each
        // second rather than blended.
        const QImage::Format format = testAttribute(Qt::WA_OpaquePaintEvent)
                                          ? QImage::Format_RGB32
                                          : QImage::Format_ARGB32_Premultiplied;
        // Drawn over in place: the dial covers all of it.
        if (m_under.size() != dial.size() || m_under.devicePixelRatio() != dial.devicePixelRatio() ||
            m_under.format() != format)
            m_under = Canvas(size(), devicePixelRatio(), format);
        QPainter painter(&m_under);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, dial);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        DrawHands(painter, m_time, kHourHand, kSecondHand);
        m_underKey = key;
    }
    return m_under;
}

// The time enters only through DayCeiling: with the full time in the key, every second would
// differ and AdvanceTime would always repaint everything. A null store gives zeros for the values
// read from it, so the key can be made without one.
ClockFace::MarksKey ClockFace::CurrentMarksKey(const DateTime& now, qreal ratio) const
{
    return {m_store,
            m_store ? m_store->MarksRevision() : 0,
            m_store ? m_store->SelectedDate().m_dt : 0.0,
            m_mode,
            m_selectedDateMark,
            m_selectedPeriodicalMark,
            DayCeiling(now),
            m_centerX,
            m_centerY,
            size(),
            ratio};
}

const QImage* ClockFace::Marks(const DateTime& now, qreal ratio)
{
    if (!m_store)
        return nullptr;
    const MarksKey key = CurrentMarksKey(now, ratio);
    if (m_marksKey != key) {
        const DateTime selected = m_store->SelectedDate();
        constexpr int kRadius = 112, kLength = 25; // as every mark
        MarkLines lines(m_mode, {m_centerX, m_centerY}, kRadius, kLength, selected, now);
        m_store->ForEachMark([&](const Alarm& alarm, bool periodical, int index) {
            const bool isSelected = index == (periodical ? m_selectedPeriodicalMark : m_selectedDateMark);
            lines.Add(alarm.time, isSelected ? kSelectedMarkColor : MarkColor(alarm.periodFlags),
                      alarm.snoozeMinutes != 0);
        });
        const std::vector<MarkLine> drawn = lines.Lines();
        m_marksArea = QRegion();
        for (const MarkLine& line : drawn)
            m_marksArea += MarkLineBounds(line);
        // The picture covers the marks, most days a short stretch of the ring.
        m_marksPlace = PictureArea(m_marksArea.boundingRect(), rect(), ratio);
        m_noMarks = drawn.empty() || m_marksPlace.isEmpty();
        if (m_noMarks) {
            m_marks = QImage(); // nothing kept
        } else {
            m_marks = Canvas(m_marksPlace.size(), ratio);
            m_marks.fill(Qt::transparent);
            QPainter painter(&m_marks);
            painter.translate(-m_marksPlace.topLeft());
            painter.setRenderHints(QPainter::Antialiasing);
            for (const MarkLine& line : drawn)
                DrawMarkLine(painter, line);
        }
        m_marksKey = key;
    }
    return m_noMarks ? nullptr : &m_marks;
}

// Draws the face into a new image at a ratio of the caller's choice, without touching the canvas
// or the shown time.
QImage ClockFace::RenderFace(qreal ratio)
{
    QImage image = Canvas(size(), ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawFace(painter);
    return image;
}

void ClockFace::DrawFace(QPainter& painter)
{
    // Read once, so that the hands and the marks belong to the same moment even if a second passes
    // during drawing.
    const DateTime now = m_clock.Now();
    DrawUnderHands(painter, now);
    DrawFromHands(painter, now);
}

void ClockFace::DrawUnderHands(QPainter& painter, const DateTime& time) const
{
    DrawDial(painter);
    DrawHands(painter, time, kHourHand, kSecondHand);
}

// Draws from back to front: the skin's background, dots, numbers, calendar and labels. The show
// flags come from the skin, except that the calendar as a whole is switched by the settings.
void ClockFace::DrawDial(QPainter& painter) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    GetSkin().DrawControls(painter, QRect(0, 0, params.width, params.height),
                           QRect(params.fromX, params.fromY, params.width, params.height));
    if (m_showClockPoints)
        DrawDots(painter);
    DrawOuterRing(painter);
    if (m_showClockDigits)
        DrawInnerRing(painter);
    if (m_settings.showFaceCalendar)
        DrawCalendar(painter);
    if (m_showClockAmPm)
        m_clockIndicator.Draw(painter);
    if (m_showSetAmPm)
        m_setIndicator.Draw(painter);
}

// The order puts the marks over the second hand and the cursor mark on top. The cursor mark moves
// with the pointer and is therefore drawn directly, outside the kept marks picture.
void ClockFace::DrawFromHands(QPainter& painter, const DateTime& time)
{
    DrawHands(painter, time, kSecondHand, m_hands.size());
    DrawMarks(painter, time);
    m_cursorMark.DrawCursor(painter, Centre());
}

void ClockFace::DrawDots(QPainter& painter) const
{
    const Skin& skin = GetSkin();
    for (int i = 0; i < m_pointCount; ++i) {
        // Points 0, 6, 12 and so on get the big sprite; a count of 72 would give 12 big ones.
        const bool big = i % 6 == 0;
        const Sprite& s = big ? m_bigPoint : m_smallPoint;
        const SkinPoint at =
            DotCorner(i, m_pointCount, m_centerX, m_centerY, big ? m_bigDelta : m_smallDelta);
        skin.DrawControls(painter, QRect(at.x, at.y, s.width, s.height), QRect(s.x, s.y, s.width, s.height));
    }
}

void ClockFace::DrawOuterRing(QPainter& painter) const
{
    const bool hours24 = m_mode == DialMode::Hours24;
    const int count = hours24 ? 24 : 12;
    const QFont& font = m_numbersFont.Font();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(m_setNumsColor));
    for (int i = 0; i < count; ++i) {
        const QString label = QString::number(hours24 || i != 0 ? i : 12);
        const SkinPoint at = RingPoint(RingAngle(i, count), 103, m_centerX, m_centerY);
        DrawAt(painter, at.x - metrics.horizontalAdvance(label) / 2, at.y - metrics.height() / 2, label);
    }
}

void ClockFace::DrawInnerRing(QPainter& painter) const
{
    const QColor color = QColor::fromRgba(m_clockNumsColor);
    painter.setPen(LinePen(color, 2));
    for (int i = 0; i < 12; ++i) {
        const double a = RingAngle(i, 12);
        const SkinPoint from = RingPoint(a, 73, m_centerX, m_centerY);
        const SkinPoint to = RingPoint(a, 83, m_centerX, m_centerY);
        painter.drawLine(from.x, from.y, to.x, to.y);
    }
    const QFont& font = m_digitsFont.Font();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    for (int i = 0; i < 12; ++i) {
        const QString label = QString::number(i == 0 ? 12 : i);
        const SkinPoint at = RingPoint(RingAngle(i, 12), 62, m_centerX, m_centerY);
        DrawAt(painter, at.x - metrics.horizontalAdvance(label) / 2 - 3, at.y - metrics.height() / 2, label);
    }
}

void ClockFace::DrawCalendar(QPainter& painter) const
{
    const Settings& options = m_settings;
    const DateTime date = SelectedDate();
    DateTime::Parts p{};
    if (!date.Break(p))
        return;
    const QLocale locale = QLocale::system();
    const QString dateText = QStringLiteral("%1 %2, %3")
                                 .arg(locale.monthName(p.month))
                                 .arg(p.day, 2, 10, QLatin1Char('0'))
                                 .arg(p.year, 4, 10, QLatin1Char('0'));
    // Sunday is 1 here and 7 in the locale's numbering.
    const QString weekdayText = locale.dayName(p.dayOfWeek == 1 ? 7 : p.dayOfWeek - 1);
    const int zodiac = ZodiacIndex(p.month, p.day);

    const TextPlaces& places = m_textPlaces;
    const int step = QFontMetrics(m_calendarFont.Font()).height() + 2;
    const int dateTop = m_centerY + places.dateTop.value_or(places.zodiacTop + step);
    painter.setFont(m_calendarFont.Font());
    painter.setPen(QColor::fromRgba(m_digCalendarTextColor));
    if (options.showZodiacName)
        DrawCentred(painter, m_centerX, m_centerY + places.zodiacTop,
                    QString::fromStdString(ZodiacText(zodiac)));
    if (options.showWeekCounter)
        DrawCentred(
            painter, m_centerX, m_centerY + places.weekTop,
            QString::fromStdString(WeekText(WeekNumber(date, options.weekStart, options.firstWeekNumber))));
    if (options.showDigitalCalendar) {
        DrawCentred(painter, m_centerX, dateTop, dateText);
        DrawCentred(painter, m_centerX, dateTop + step, weekdayText);
    }
    if (options.showZodiacSign) {
        // Where a symbol font's glyph would stand on its line: a square from below the line's
        // top, about two thirds of the line high.
        const int line = TextHeight(places.signHeight);
        const double side = line * 0.65;
        const QRectF box(m_centerX + 1 - side / 2, m_centerY + places.signTop + line * 0.15, side, side);
        DrawZodiacSymbol(painter, box, ZodiacSymbol(zodiac), QColor::fromRgba(m_digCalendarTextColor));
    }
}

void ClockFace::DrawHands(QPainter& painter, const DateTime& now, size_t first, size_t end) const
{
    DateTime::Parts p{};
    if (!now.Break(p))
        return;
    const std::array<double, 3> angles = HandAngles(p.hour, p.minute, p.second);
    for (size_t i = first; i < end; ++i) {
        const Hand& hand = m_hands[i];
        const TurnedHand turned = TurnHand(hand, angles[i], m_centerX, m_centerY);
        if (turned.outline.empty())
            continue;
        if (EnclosesArea(turned.outline)) // a line's outline fills nothing
            FillSmoothly(painter, turned.outline, hand.normal);
        const QColor light = QColor::fromRgba(hand.light), shadow = QColor::fromRgba(hand.shadow);
        const auto edge = [&painter](const std::vector<SkinPoint>& points, const QColor& color) {
            painter.setPen(LinePen(color, 1));
            painter.drawPolyline(ToPolygon(points));
        };
        if (turned.topLit) {
            edge(turned.top, light);
            edge(turned.bottom, shadow);
        } else {
            edge(turned.bottom, light);
            edge(turned.top, shadow);
        }
    }
}

void ClockFace::DrawMarks(QPainter& painter, const DateTime& now)
{
    const QPaintDevice* device = painter.device();
    const qreal ratio = device ? device->devicePixelRatio() : devicePixelRatio();
    const QImage* marks = Marks(now, ratio);
    if (!marks)
        return;
    // The marks lie on a narrow ring: a paint of part of the face (the second hand's path each
    // second) blends only the pieces of the picture that hold marks, not the see-through rest. The
    // pieces are whole device pixels at a whole pixel ratio.
    if (!painter.hasClipping() || ratio != std::floor(ratio)) {
        painter.drawImage(m_marksPlace.topLeft(), *marks);
        return;
    }
    const QRect clip = painter.clipBoundingRect().toAlignedRect();
    for (const QRect& area : m_marksArea) { // apart from each other, so none is blended twice
        const QRect piece = area & clip & m_marksPlace;
        if (!piece.isEmpty())
            painter.drawImage(QRectF(piece), *marks,
                              QRectF((piece.x() - m_marksPlace.x()) * ratio,
                                     (piece.y() - m_marksPlace.y()) * ratio, piece.width() * ratio,
                                     piece.height() * ratio));
    }
}

// ---- The pointer on the ring

bool ClockFace::InsideRing(QPoint point) const
{
    const double dx = point.x() - m_centerX, dy = point.y() - m_centerY;
    // The fraction is dropped before comparing: 30 across and 40 down is 50, and 99.9 counts as
    // 99. The inner radius belongs to the ring, the outer one does not.
    const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    return d >= kInnerRadius && d < kOuterRadius;
}

// Hides the cursor mark but keeps its angle, and schedules no repaint: callers do that with
// update().
void ClockFace::LeaveRing()
{
    m_cursorMark.visible = 0;
    ClearMarkSelection();
    m_tooltip.RemoveText();
}

void ClockFace::Hover(QPoint point)
{
    // While a click or the menu is being handled, moves must not change the cursor angle, because
    // editing and deleting read the time from it.
    if (m_busy.Busy())
        return;
    SetHoverCursor();
    if (!InsideRing(point)) {
        LeaveRing();
        update();
        return;
    }
    // Set even if an alarm is found below and the cursor mark is hidden, since the menu's actions
    // take their time from this angle.
    m_cursorMark.SetFromPoint(point, Centre(), SelectedDate());
    m_cursorMark.visible = 1;
    if (m_store) {
        const TimeOfDay t = m_cursorMark.TimeAtAngle();
        ClearMarkSelection();
        // Date alarms are looked up first, so one of them wins over a periodical alarm near the
        // same time.
        if (const int i = m_store->FindDateAlarmNear(t.hour, t.minute); i >= 0) {
            SetSelectedDateMark(i);
            m_cursorMark.visible = 0;
        } else if (const int j = m_store->FindPeriodicalNear(t.hour, t.minute); j >= 0) {
            SetSelectedPeriodicalMark(j);
            m_cursorMark.visible = 0;
        }
        const std::string text = SelectedMarkText();
        if (text.empty())
            m_tooltip.RemoveText();
        else
            m_tooltip.SetText(QString::fromStdString(text));
    }
    update();
}

void ClockFace::Click(QPoint point)
{
    if (m_busy.Busy() || !InsideRing(point))
        return;
    // Held to the end of the method, so that pointer events arriving while the alarm is edited are
    // ignored.
    BusyScope busy(m_busy);
    // Takes the angle from the click's own point rather than relying on an earlier move.
    m_cursorMark.SetFromPoint(point, Centre(), SelectedDate());
    m_cursorMark.visible = 0;
    m_tooltip.RemoveText();
    if (m_store) {
        ClearMarkSelection();
        const TimeOfDay t = m_cursorMark.TimeAtAngle();
        if (m_editFlow)
            m_editFlow->EditAt(t.hour, t.minute, false);
    }
    update();
}

void ClockFace::RightClick(QPoint globalPos)
{
    // The menu acts on the alarm under the pointer, so it is offered only while one is highlighted.
    if (m_busy.Busy() || !m_store || (m_selectedDateMark < 0 && m_selectedPeriodicalMark < 0))
        return;
    BusyScope busy(m_busy);
    m_tooltip.RemoveText();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopUpScale"));
    const QAction* edit = menu.addAction(QStringLiteral("Edit"));
    const QAction* remove = menu.addAction(QStringLiteral("Delete"));
    // Opens the menu to the left of the pointer: for a width of 80 and a pointer at 500 it starts
    // at 420. Closing it without a choice returns null, which matches neither action.
    const QAction* chosen = menu.exec(globalPos - QPoint(menu.sizeHint().width(), 0));
    if (chosen == edit)
        editAlarmAtPointer();
    else if (chosen == remove)
        deleteAlarmAtPointer();
}

// Works from the time at the stored cursor angle and not from the selected index, so it still
// finds its place if the selection was cleared while the menu was open.
void ClockFace::editAlarmAtPointer()
{
    if (!m_store)
        return;
    ClearMarkSelection();
    const TimeOfDay t = m_cursorMark.TimeAtAngle();
    if (m_editFlow)
        m_editFlow->EditAt(t.hour, t.minute, false);
    update();
}

void ClockFace::deleteAlarmAtPointer()
{
    if (!m_store)
        return;
    // Cleared before deleting, because the indexes may point to a different alarm once the list
    // has changed.
    ClearMarkSelection();
    const TimeOfDay t = m_cursorMark.TimeAtAngle();
    m_store->DeleteAt(t.hour, t.minute);
    update();
}

void ClockFace::mouseMoveEvent(QMouseEvent* event)
{
    // Layout editing gets the event first, in screen coordinates; Hover runs only when it does not
    // take the move.
    if (EditMove(event->globalPosition().toPoint()))
        return;
    Hover(event->position().toPoint());
}

void ClockFace::mousePressEvent(QMouseEvent* event)
{
    // Both buttons act on press, and only if layout editing leaves the press alone.
    if (event->button() == Qt::LeftButton) {
        if (!EditPress(event->globalPosition().toPoint()))
            Click(event->position().toPoint());
    } else if (event->button() == Qt::RightButton) {
        if (!EditContextPress())
            RightClick(event->globalPosition().toPoint());
    }
}

void ClockFace::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EditRelease();
}

void ClockFace::leaveEvent(QEvent*)
{
    // There is no check for busy here, so the selection can be cleared while the menu is open; the
    // menu's actions do not need it.
    LeaveRing();
    update();
}

QString ClockFace::AccessibleValue() const
{
    const DateTime now = m_clock.Now();
    const QString time = QLocale().toString(QTime(now.GetHour(), now.GetMinute()), QLocale::ShortFormat);
    if (!m_store)
        return time;
    // The first line of the due list, cut short: only the next alarm is wanted.
    constexpr std::size_t kOneLine = 120;
    const std::string upcoming = m_store->UpcomingText(kOneLine);
    // A text equal to the program name means that no alarm is listed.
    if (upcoming == AlarmStore::kProgramName)
        return time + QStringLiteral(", no more alarms today");
    // If there is no line break, find returns npos and substr keeps the whole text.
    const std::string next = upcoming.substr(0, upcoming.find("\r\n"));
    return time + QStringLiteral(", next alarm ") + QString::fromStdString(next);
}
