// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face on screen: hands, marks, indicators, calendar block and dots at chosen pixels;
// the skin keys; the pointer ring, its highlight, tooltip, click and popup menu.
#include "core/clockface/hand.h"
#include "core/clockface/week_counter.h"
#include "core/clockface/zodiac.h"
#include "core/firing/busy_flag.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_editor.h"
#include "core/model/alarm_store.h"
#include "core/store_test_env.h"
#include "platform/desktop_opener.h"
#include "support/bmp_bytes.h"
#include "support/recording_editor.h"
#include "support/silent_actions.h"
#include "support/temp_skin_folder.h"
#include "ui/app/main_window.h"
#include "ui/clockface/clock_face.h"
#include "ui/clockface/hand_fill.h"
#include "ui/skin/line_height_font.h"
#include "ui/skin/skin.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QDate>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace {
constexpr double kPi = 3.14159265358979323846;

// Dial, dot sprites and everything else black, so that whatever the face draws shows.
QImage FaceControlsPicture()
{
    QImage image(480, 432, QImage::Format_ARGB32);
    image.fill(qRgb(0, 0, 0));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(267 + x, 244 + y, qRgb(200, 100, 50));
    return image;
}

// Colors that tell the parts apart; the inner ring is off so that it hides nothing.
const char* const kClockFace = "[Clock Scale]\n"
                               "ShowClockDigits=0\n"
                               "SetNumsColor=255 255 255\n"
                               "ActiveSetAmPmColor=255 0 255\n"
                               "PassiveSetAmPmColor=128 64 0\n"
                               "ActiveClockAmPmColor=255 128 0\n"
                               "PassiveClockAmPmColor=0 128 255\n"
                               "DigCalendarTextColor=0 255 255\n";

// Counts the events of one type that its watched objects receive.
class EventCounter : public QObject
{
public:
    EventCounter(QEvent::Type type, int* count) : m_type(type), m_count(count) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        *m_count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
    int* m_count;
};

bool IsColor(QRgb pixel, int r, int g, int b, int tolerance = 40)
{
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
}

// Whether the point or one of its eight neighbours has the color: a thin line drawn at a
// truncated position may sit a pixel off the exact place.
bool ColorNear(const QImage& image, QPoint at, QRgb color, int tolerance = 40)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsColor(image.pixel(at + QPoint(dx, dy)), qRed(color), qGreen(color), qBlue(color),
                        tolerance))
                return true;
    return false;
}

bool Painted(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 40;
}

class ClockFaceTest : public ::testing::Test
{
protected:
    ~ClockFaceTest() override { window.reset(); }

    // Writes the test skin, with more keys for "Clock Scale" and more sections, and loads it into
    // a main window with the face.
    void Load(const std::string& clockFaceKeys = "", const std::string& sections = "")
    {
        LoadSkin("Test", kCurrentSkinGeometry + kClockFace + clockFaceKeys + sections);
    }

    // A skin of the given geometry file over the black test pictures, in a new main window.
    void LoadSkin(const std::string& name, const std::string& ini)
    {
        window.reset();
        folder.AddSkin(name, ini);
        folder.WriteFile(name, "Controls.bmp", Bmp32(FaceControlsPicture()).toStdString());
        folder.WriteFile(name, "BkBmp.bmp", Bmp32(QImage(620, 380, QImage::Format_ARGB32)).toStdString());
        window = std::make_unique<MainWindow>(*env.options, silent.actions, env.clock, desktop);
        window->GetSkin().SetWarner([](const std::string&) {});
        store = &window->Store();
        store->Init(nullptr);
        window->EditFlow().setEditor(&editor);
        editor.busy = &window->Busy();
        scale = window->Scale();
        window->LoadAllGeometry();
    }

    // Shows the window, lets the change happen, and returns the face as the window shows it after
    // the next second's repaint (which repaints only what that second calls for).
    QImage ShownASecondAfter(const std::function<void()>& change)
    {
        window->show();
        QCoreApplication::processEvents();
        scale->Tick();
        window->repaint();

        change();
        env.clock.Advance(1);
        scale->AdvanceTime();
        QCoreApplication::sendPostedEvents(window.get(), QEvent::UpdateRequest);

        QPaintDevice* device = window->backingStore()->paintDevice();
        EXPECT_EQ(device->devType(), int(QInternal::Image));
        return static_cast<QImage*>(device)->copy(scale->geometry());
    }

    // The pixels of a face as shown that differ from the whole face drawn afresh at the clock's
    // time, inside the round window, where the face is all there is.
    int DifferingFromAFreshFace(const QImage& shown)
    {
        const QImage fresh = scale->RenderFace();
        const QPoint centre = scale->Centre();
        int differing = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (std::hypot(x - centre.x(), y - centre.y()) < centre.x() - 3 &&
                    (shown.pixel(x, y) & 0xffffff) != (fresh.pixel(x, y) & 0xffffff))
                    ++differing;
        return differing;
    }

    // The point at a place given in degrees clockwise from twelve o'clock, at a distance from the centre.
    QPoint At(double degrees, double radius) const
    {
        const double a = degrees * kPi / 180 - kPi / 2;
        return scale->Centre() + QPoint(static_cast<int>(std::lround(std::cos(a) * radius)),
                                        static_cast<int>(std::lround(std::sin(a) * radius)));
    }

    void Move(QPoint pos) { Send(QEvent::MouseMove, pos, Qt::NoButton); }
    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button)
    {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, QPointF(pos), QPointF(scale->mapToGlobal(pos)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(scale, &event);
    }
    Alarm MakeAlarm(int hour, int minute, const std::string& text = "")
    {
        Alarm alarm(hour, minute);
        alarm.text = text;
        return alarm;
    }

    StoreTestEnv env;
    TempSkinFolder folder{*env.options};
    RecordingEditor editor;
    SilentActions silent;
    DesktopOpener desktop;
    std::unique_ptr<MainWindow> window;
    AlarmStore* store = nullptr;
    ClockFace* scale = nullptr;
};

TEST_F(ClockFaceTest, HandsPointAtTheTime)
{
    Load();
    env.options->showFaceCalendar = 0;
    // Built-in hands reach 50 (hour), 64 (minute) and 80 (second) pixels from the centre.
    struct Probe
    {
        double degrees;
        int radius;
        bool painted;
    };
    struct Case
    {
        int h, m, s;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {12,
         0,
         0,
         {{0, 30, true},
          {0, 60, true},
          {0, 78, true},
          {90, 30, false},
          {180, 30, false},
          {270, 30, false},
          {0, 84, false}}},
        {3,
         0,
         0,
         {{90, 30, true},
          {90, 45, true},
          {90, 60, false},
          {0, 60, true},
          {0, 78, true},
          {180, 30, false},
          {270, 30, false}}},
        {6, 15, 30, {{180, 45, true}, {90, 60, true}, {180, 78, true}, {0, 30, false}, {270, 30, false}}},
    };
    for (const Case& c : cases) {
        env.clock.Set(DateTime(2024, 3, 13, c.h, c.m, c.s));
        const QImage face = scale->RenderFace();
        for (const Probe& p : c.probes) {
            // Look at the point and its neighbours across the hand, so a thin hand is not missed.
            bool painted = false;
            for (int side : {-1, 0, 1})
                painted |= Painted(face.pixel(At(p.degrees + side * 0.8 * 180 / kPi / p.radius, p.radius)));
            EXPECT_EQ(painted, p.painted)
                << c.h << ":" << c.m << ":" << c.s << " at " << p.degrees << " deg, r " << p.radius;
        }
    }
}

TEST_F(ClockFaceTest, UpperEdgeOfTheHourHandIsLit)
{
    Load("", "[Scale Hands]\nHourHandLightColor=0 255 0\nHourHandNormalColor=0 0 "
             "255\nHourHandShadowColor=255 0 0\n");
    env.options->showFaceCalendar = 0;
    for (int hour : {3, 9}) {
        env.clock.Set(DateTime(2024, 3, 13, hour, 0, 0));
        const QImage face = scale->RenderFace();
        const int x = scale->Centre().x() + (hour == 3 ? 25 : -25);
        int top = -1, bottom = -1;
        for (int y = scale->Centre().y() - 15; y <= scale->Centre().y() + 15; ++y)
            if (Painted(face.pixel(x, y))) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        ASSERT_GE(top, 0) << hour;
        const QRgb upper = face.pixel(x, top), lower = face.pixel(x, bottom);
        EXPECT_GT(qGreen(upper), qRed(upper))
            << hour << " o'clock: upper edge " << QColor(upper).name().toStdString();
        EXPECT_GT(qRed(lower), qGreen(lower))
            << hour << " o'clock: lower edge " << QColor(lower).name().toStdString();
        EXPECT_TRUE(IsColor(face.pixel(x, (top + bottom) / 2), 0, 0, 255, 60)) << hour;
    }
}

// The face leaves out the fill of a hand whose outline is a line: smoothed, that fill paints
// nothing at any of the second hand's angles.
TEST(ClockHandFill, LineOutlinePaintsNothing)
{
    const Hand second = BuiltInHands()[kSecondHand];
    for (int s = 0; s < 60; ++s) {
        const TurnedHand turned = TurnHand(second, HandAngles(0, 0, s)[kSecondHand], 133, 133);
        QPolygon outline;
        for (const SkinPoint& p : turned.outline)
            outline << QPoint(p.x, p.y);
        QImage image(266, 266, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(150, 130, 0));
            painter.drawPolygon(outline, Qt::OddEvenFill);
        }
        QImage empty(image.size(), image.format());
        empty.fill(Qt::transparent);
        EXPECT_EQ(image, empty) << "second " << s;
    }
}

// A hand filled by the face looks as the painter's own smoothed fill would, however the painter
// maps onto its device: moved by part of a pixel, scaled for a high-density screen, or turned,
// where the painter fills it itself.
TEST(ClockHandFill, LooksAsThePaintersOwnFill)
{
    Hand toasterSecond;
    toasterSecond.pivot = {24, 2};
    toasterSecond.normal = qRgb(222, 98, 32);
    toasterSecond.top = {{0, 1}, {24, 1}, {134, 2}};
    toasterSecond.bottom = {{134, 2}, {24, 3}, {0, 3}};
    toasterSecond.name = "SecondHand";
    const Hand hands[] = {toasterSecond, BuiltInHands()[kHourHand]}; // the built-in one half seen through
    struct Case
    {
        const char* what;
        qreal ratio;
        QTransform transform;
    };
    const Case cases[] = {
        {"as it is", 1, {}},
        {"moved by parts of a pixel", 1, QTransform::fromTranslate(10.25, -3.5)},
        {"on a screen of twice the density", 2, {}},
        {"on a screen of 1.5 times the density, moved", 1.5, QTransform::fromTranslate(3, 7)},
        {"turned", 1, QTransform().rotate(10)},
    };
    const auto paint = [](const Case& c, const std::function<void(QPainter&)>& fill) {
        QImage image(QSize(300, 300) * c.ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(c.ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing);
        painter.setTransform(c.transform);
        fill(painter);
        return image;
    };
    for (const Case& c : cases) {
        for (const Hand& hand : hands) {
            for (int s = 0; s < 60; s += 7) {
                const std::vector<SkinPoint> outline = TurnHand(hand, s * kPi / 30, 150, 150).outline;
                const QRgb color = qRgba(222, 98, 32, qAlpha(hand.normal));
                const QImage ours = paint(c, [&](QPainter& p) { FillSmoothly(p, outline, color); });
                const QImage qts = paint(c, [&](QPainter& p) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor::fromRgba(color));
                    p.drawPolygon(ToPolygon(outline), Qt::OddEvenFill);
                });
                int worst = 0, painted = 0;
                for (int y = 0; y < ours.height(); ++y)
                    for (int x = 0; x < ours.width(); ++x) {
                        const QRgb a = ours.pixel(x, y), b = qts.pixel(x, y);
                        painted += qAlpha(b) > 0;
                        worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                          std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                    }
                EXPECT_GT(painted, 100) << c.what;
                EXPECT_LE(worst, 4) << c.what << ", " << hand.name << " at " << s;
            }
        }
    }
}

TEST_F(ClockFaceTest, AlarmMarksFollowTheDialMode)
{
    Load();
    store->AddDateAlarm(MakeAlarm(13, 0));
    // 13:00 stands at one o'clock on the PM dial and at 13 of 24 on the 24-hour dial.
    struct Case
    {
        int mode;
        bool atOne, atThirteenOf24;
    };
    for (const Case& c : {Case{DialMode::Am, false, false}, Case{DialMode::Pm, true, false},
                          Case{DialMode::Hours24, false, true}}) {
        scale->SetMode(c.mode);
        const QImage face = scale->RenderFace();
        EXPECT_EQ(ColorNear(face, At(30, 100), qRgb(0, 0, 255)), c.atOne) << c.mode;
        EXPECT_EQ(ColorNear(face, At(195, 100), qRgb(0, 0, 255)), c.atThirteenOf24) << c.mode;
    }
}

// A mark is a bar to spot at a glance: across it, at least four pixels of its color.
TEST_F(ClockFaceTest, AlarmMarksAreBoldBars)
{
    Load();
    env.options->showFaceCalendar = 0;
    scale->SetMode(DialMode::Am);
    store->AddDateAlarm(MakeAlarm(3, 0)); // at three o'clock: a level bar right of the centre
    const QImage face = scale->RenderFace();
    const QPoint middle = At(90, 100);
    int across = 0;
    for (int y = middle.y() - 8; y <= middle.y() + 8; ++y)
        across += IsColor(face.pixel(middle.x(), y), 0, 0, 255, 60) ? 1 : 0;
    EXPECT_GE(across, 4);
}

TEST_F(ClockFaceTest, MarkColorsByKindSelectionAndDay)
{
    Load();
    scale->SetMode(DialMode::Am);
    struct Expect
    {
        double degrees;
        QRgb line;
        std::optional<bool> circles; // looked for only beside lines that are not red themselves
    };
    const auto check = [&](const std::vector<Expect>& expects, const char* day) {
        const QImage face = scale->RenderFace();
        for (const Expect& e : expects) {
            EXPECT_TRUE(ColorNear(face, At(e.degrees, 100), e.line, 30))
                << day << " at " << e.degrees << ": "
                << QColor(face.pixel(At(e.degrees, 100))).name().toStdString();
            if (!e.circles)
                continue;
            // The circles are centred on the ends of the line; the outer end is 112 pixels out.
            bool red = false;
            const QPoint end = At(e.degrees, 112);
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const QRgb p = face.pixel(end + QPoint(dx, dy));
                    red |= qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80;
                }
            EXPECT_EQ(red, *e.circles) << day << " at " << e.degrees;
        }
    };

    Alarm snoozing = MakeAlarm(4, 0);
    snoozing.snoozeMinutes = 5;
    Alarm daily = MakeAlarm(6, 0);
    daily.periodFlags = PeriodFlag::Daily;
    store->AddDateAlarm(MakeAlarm(2, 0));
    store->AddDateAlarm(snoozing);
    store->AddPeriodical(daily);
    store->AddDateAlarm(MakeAlarm(8, 0));
    scale->SetSelectedDateMark(2);
    check({{60, qRgb(0, 0, 255), false},
           {120, qRgb(0, 0, 255), false},
           {180, qRgb(255, 0, 255), false},
           {240, qRgb(255, 0, 0), {}}},
          "today");

    store->SelectDate(DateTime(2024, 3, 12, 0, 0, 0));
    store->AddDateAlarm(MakeAlarm(2, 0));
    store->AddDateAlarm(snoozing);
    store->AddDateAlarm(MakeAlarm(8, 0));
    scale->SetSelectedDateMark(2);
    check(
        {{60, qRgb(150, 150, 150), false}, {120, qRgb(150, 150, 150), true}, {240, qRgb(230, 100, 100), {}}},
        "yesterday");
}

TEST_F(ClockFaceTest, IndicatorsByModeAndHour)
{
    Load();
    env.options->showFaceCalendar = 0;
    // "am" and "pm" start at x 107 and 140; the clock's labels at y 192, the dial mode's at y 230.
    const auto colorIn = [](const QImage& face, int x, int y, QRgb color) {
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 18; ++dx)
                if (IsColor(face.pixel(x + dx, y + dy), qRed(color), qGreen(color), qBlue(color), 10))
                    return true;
        return false;
    };
    const QRgb setActive = qRgb(255, 0, 255), setPassive = qRgb(128, 64, 0);
    const QRgb clockActive = qRgb(255, 128, 0), clockPassive = qRgb(0, 128, 255);
    struct Case
    {
        int mode, hour;
        bool setShown, amLit, clockAmLit;
    };
    const Case cases[] = {
        {DialMode::Hours24, 10, false, false, true},
        {DialMode::Am, 13, true, true, false},
        {DialMode::Pm, 9, true, false, true},
    };
    for (const Case& c : cases) {
        env.clock.Set(DateTime(2024, 3, 13, c.hour, 30, 0));
        scale->SetMode(c.mode);
        const QImage face = scale->RenderFace();
        EXPECT_EQ(colorIn(face, 107, 192, c.clockAmLit ? clockActive : clockPassive), true)
            << c.mode << " " << c.hour;
        EXPECT_EQ(colorIn(face, 140, 192, c.clockAmLit ? clockPassive : clockActive), true)
            << c.mode << " " << c.hour;
        EXPECT_EQ(colorIn(face, 107, 230, c.amLit ? setActive : setPassive), c.setShown) << c.mode;
        EXPECT_EQ(colorIn(face, 140, 230, c.amLit ? setPassive : setActive), c.setShown) << c.mode;
    }
}

// Skins size their texts by the line: the largest pixel size whose line fits, found by trying every
// size from the line's height down.
TEST(LineHeightFontTest, PicksTheLargestSizeWhoseLineFits)
{
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")})
        for (const QFont::Weight weight : {QFont::Normal, QFont::Bold})
            for (int height : {0, 1, 2, 5, 9, 12, 14, 18, 24, 40}) {
                SCOPED_TRACE(testing::Message() << family.toStdString() << " " << weight << " " << height);
                QFont probe(family);
                probe.setWeight(weight);
                int expected = std::max(1, height);
                for (; expected > 1; --expected) {
                    probe.setPixelSize(expected);
                    if (QFontMetrics(probe).height() <= height)
                        break;
                }
                for (int again = 0; again < 2; ++again) { // the second answer comes from what was found
                    const QFont font = LineHeightFont(family, height, weight);
                    EXPECT_EQ(font.pixelSize(), expected);
                    EXPECT_EQ(font.weight(), weight);
                    EXPECT_EQ(font.family(), family);
                }
            }
}

TEST(LineHeightFontTest, LazyFontFollowsItsLatestHeight)
{
    LazyLineHeightFont lazy(QStringLiteral("DejaVu Sans"), 22, QFont::Bold);
    EXPECT_EQ(lazy.Font(), LineHeightFont(QStringLiteral("DejaVu Sans"), 22, QFont::Bold));
    lazy.SetLineHeight(30); // after it was made: made again at the new height
    EXPECT_EQ(lazy.Font(), LineHeightFont(QStringLiteral("DejaVu Sans"), 30, QFont::Bold));
    lazy.SetLineHeight(12);
    lazy.SetLineHeight(14); // before it was made again: the last height holds
    EXPECT_EQ(lazy.Font().pixelSize(),
              LineHeightFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold).pixelSize());
}

// The skinned texts are drawn glyph by glyph: a pair that the font kerns keeps both letters' full
// advances.
TEST(LineHeightFontTest, SkinnedLatinTextIsNotKerned)
{
    const QFont skinned = LineHeightFont(QStringLiteral("Arial"), 40);
    QFont plain(QStringLiteral("Arial"));
    plain.setPixelSize(skinned.pixelSize());
    const auto kerned = [](const QFont& font) {
        const QFontMetricsF m(font);
        return m.horizontalAdvance(QStringLiteral("A")) + m.horizontalAdvance(QStringLiteral("V")) -
               m.horizontalAdvance(QStringLiteral("AV"));
    };
    ASSERT_GT(kerned(plain), 0.5) << "the font kerns the pair when shaped";
    EXPECT_NEAR(kerned(skinned), 0, 0.01);
}

TEST_F(ClockFaceTest, OuterRingLabelAtTwelveByMode)
{
    Load();
    env.options->showFaceCalendar = 0;
    env.clock.Set(DateTime(2024, 3, 13, 6, 30, 30)); // hands away from the top
    // The numbers' font is 14 pixels from line to line, as the skin's static texts count it.
    const QFontMetrics metrics(LineHeightFont(QStringLiteral("Arial"), 14));
    for (auto [mode, label] :
         {std::pair{DialMode::Hours24, "0"}, std::pair{DialMode::Am, "12"}, std::pair{DialMode::Pm, "12"}}) {
        scale->SetMode(mode);
        const QImage face = scale->RenderFace();
        // The width of the white label drawn about the top of the ring.
        const QPoint top = At(0, 103);
        int left = 1000, right = -1;
        for (int y = top.y() - 8; y <= top.y() + 8; ++y)
            for (int x = top.x() - 15; x <= top.x() + 15; ++x)
                if (IsColor(face.pixel(x, y), 255, 255, 255, 100))
                    left = std::min(left, x), right = std::max(right, x);
        ASSERT_GE(right, 0) << mode;
        EXPECT_NEAR(right - left + 1, metrics.horizontalAdvance(QString::fromLatin1(label)), 2) << mode;
        EXPECT_NEAR((left + right) / 2.0, top.x(), 2) << mode;
    }
}

TEST_F(ClockFaceTest, CalendarBlockFollowsTheSettings)
{
    Load();
    env.clock.Set(DateTime(2024, 3, 13, 6, 0, 0));
    const int cx = scale->Centre().x(), cy = scale->Centre().y();
    const auto textIn = [&](const QImage& face, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = cx - 60; x <= cx + 60; ++x)
                if (IsColor(face.pixel(x, y), 0, 255, 255, 60))
                    return true;
        return false;
    };
    struct Case
    {
        int block, weeks, name, digital, sign;
    };
    const Case cases[] = {{1, 1, 1, 1, 1}, {0, 1, 1, 1, 1}, {1, 1, 0, 0, 0},
                          {1, 0, 1, 0, 0}, {1, 0, 0, 1, 0}, {1, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        Settings& o = *env.options;
        o.showFaceCalendar = c.block, o.showWeekCounter = c.weeks, o.showZodiacName = c.name;
        o.showDigitalCalendar = c.digital, o.showZodiacSign = c.sign;
        const QImage face = scale->RenderFace();
        const std::string row = std::to_string(c.block) + std::to_string(c.weeks) + std::to_string(c.name) +
                                std::to_string(c.digital) + std::to_string(c.sign);
        EXPECT_EQ(textIn(face, cy - 15, cy - 5), c.block && c.weeks) << row;
        EXPECT_EQ(textIn(face, cy + 15, cy + 25), c.block && c.name) << row;
        EXPECT_EQ(textIn(face, cy + 33, cy + 55), c.block && c.digital) << row;
        EXPECT_EQ(textIn(face, cy - 34, cy - 20), c.block && c.sign) << row;
    }
}

// A shipped skin's geometry file with the hands taken off (and the indicators, when asked), so that
// over the black test dial only what the face writes remains.
std::string ShippedFace(const std::string& skin, bool indicators)
{
    std::ifstream in(std::string(CW_DATA_DIR) + "/Skins/" + skin + "/" + skin + ".ini");
    std::string text, line;
    const auto cleared = [&line] { return line.substr(0, line.find('=') + 1) + "0"; };
    while (std::getline(in, line)) {
        if (line.find("TopPoints=") != std::string::npos || line.find("BottomPoints=") != std::string::npos)
            line = cleared();
        if (!indicators && (line.rfind("ShowClockAmPm=", 0) == 0 || line.rfind("ShowSetAmPm=", 0) == 0))
            line = cleared();
        text += line + "\n";
    }
    EXPECT_NE(text.find("[Clock Scale]"), std::string::npos) << skin;
    return text;
}

bool Ink(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 60;
}

// Pixels the second picture has that the first does not.
QImage Added(const QImage& before, const QImage& after)
{
    QImage added(after.size(), QImage::Format_ARGB32);
    added.fill(qRgb(0, 0, 0));
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y) && Ink(after.pixel(x, y)))
                added.setPixel(x, y, qRgb(255, 255, 255));
    return added;
}

// The first inked pixel of "what" that lies on or beside an inked pixel of "others", if any.
std::optional<QPoint> Touching(const QImage& what, const QImage& others)
{
    for (int y = 1; y < what.height() - 1; ++y)
        for (int x = 1; x < what.width() - 1; ++x) {
            if (!Ink(what.pixel(x, y)))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (Ink(others.pixel(x + dx, y + dy)))
                        return QPoint(x, y);
        }
    return std::nullopt;
}

std::string Where(const std::optional<QPoint>& at)
{
    return at ? std::to_string(at->x()) + "," + std::to_string(at->y()) : "nowhere";
}

// Dates with the longest texts of the calendar block: the locale's widest month name on its
// widest weekday, the widest zodiac name on that weekday, and a day of week 53.
std::vector<DateTime> LongestCalendarTexts(const Settings& settings)
{
    const QLocale locale = QLocale::system();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(100);
    const QFontMetrics metrics(font);
    const auto widest = [&metrics](int first, int last, const std::function<QString(int)>& text) {
        int best = first;
        for (int i = first; i <= last; ++i)
            if (metrics.horizontalAdvance(text(i)) > metrics.horizontalAdvance(text(best)))
                best = i;
        return best;
    };
    const int month = widest(1, 12, [&](int m) { return locale.monthName(m); });
    const int weekday = widest(1, 7, [&](int d) { return locale.dayName(d); });
    const int sign = widest(0, 11, [](int i) { return QString::fromStdString(ZodiacText(i)); });

    std::vector<DateTime> dates;
    const auto add = [&dates](const QDate& d) { dates.emplace_back(d.year(), d.month(), d.day(), 0, 0, 0); };
    const auto first = [](const std::function<bool(const QDate&)>& wanted) {
        for (QDate d(2026, 1, 1); d.year() < 2034; d = d.addDays(1))
            if (wanted(d))
                return d;
        return QDate();
    };
    const QDate longMonth =
        first([&](const QDate& d) { return d.month() == month && d.dayOfWeek() == weekday; });
    const QDate longSign = first(
        [&](const QDate& d) { return ZodiacIndex(d.month(), d.day()) == sign && d.dayOfWeek() == weekday; });
    const QDate week53 = first([&](const QDate& d) {
        return WeekNumber(DateTime(d.year(), d.month(), d.day(), 0, 0, 0), settings.weekStart,
                          settings.firstWeekNumber) == 53;
    });
    for (const QDate& d : {longMonth, longSign, week53}) {
        EXPECT_TRUE(d.isValid());
        if (d.isValid())
            add(d);
    }
    return dates;
}

TEST_F(ClockFaceTest, ShippedSkinsKeepTheFaceTextsClearOfNumbersTicksAndIndicators)
{
    Settings& o = *env.options;
    o.showWeekCounter = o.showZodiacName = o.showDigitalCalendar = o.showZodiacSign = 1;
    const std::vector<DateTime> dates = LongestCalendarTexts(o);
    for (const char* skin : {"Toaster", "Nightfall"}) {
        // The rings alone, then with the am/pm indicators, in both kinds of dial.
        std::map<int, QImage> rings, withIndicators;
        for (const bool indicators : {false, true}) {
            LoadSkin(skin, ShippedFace(skin, indicators));
            o.showFaceCalendar = 0;
            for (const int mode : {DialMode::Am, DialMode::Hours24}) {
                scale->SetMode(mode);
                (indicators ? withIndicators : rings)[mode] = scale->RenderFace();
            }
        }
        o.showFaceCalendar = 1;
        for (const int mode : {DialMode::Am, DialMode::Hours24}) {
            SCOPED_TRACE(std::string(skin) + " in mode " + std::to_string(mode));
            const QImage indicatorInk = Added(rings[mode], withIndicators[mode]);
            EXPECT_FALSE(Touching(indicatorInk, rings[mode]))
                << "an indicator touches the rings at " << Where(Touching(indicatorInk, rings[mode]));
            scale->SetMode(mode);
            for (const DateTime& date : dates) {
                store->SelectDate(date);
                const QImage calendarInk = Added(withIndicators[mode], scale->RenderFace());
                const auto at = Touching(calendarInk, withIndicators[mode]);
                EXPECT_FALSE(at) << "the calendar block of " << date.Format()
                                 << " touches a number, tick or indicator at " << Where(at);
            }
        }
    }
}

// The zodiac sign of a shipped skin reads at a glance: its strokes span at least 16 pixels.
TEST_F(ClockFaceTest, ShippedSkinsDrawTheZodiacSignLegibly)
{
    Settings& o = *env.options;
    o.showWeekCounter = o.showZodiacName = o.showDigitalCalendar = 0;
    o.showZodiacSign = 1;
    for (const char* skin : {"Toaster", "Nightfall"}) {
        SCOPED_TRACE(skin);
        LoadSkin(skin, ShippedFace(skin, false));
        store->SelectDate(DateTime(2026, 3, 1, 0, 0, 0)); // Pisces
        o.showFaceCalendar = 0;
        const QImage without = scale->RenderFace();
        o.showFaceCalendar = 1;
        const QImage sign = Added(without, scale->RenderFace());
        int top = sign.height(), bottom = -1;
        for (int y = 0; y < sign.height(); ++y)
            for (int x = 0; x < sign.width(); ++x)
                if (Ink(sign.pixel(x, y)))
                    top = std::min(top, y), bottom = std::max(bottom, y);
        EXPECT_GE(bottom - top + 1, 16);
    }
}

TEST_F(ClockFaceTest, DotsFromTheirSprites)
{
    for (const char* show : {"1", "0"}) {
        Load(std::string("ShowClockPoints=") + show + "\n");
        env.options->showFaceCalendar = 0;
        const QImage face = scale->RenderFace();
        // The big dot at twelve: its 5-pixel sprite centred 118 pixels above the centre.
        const QPoint dot = scale->Centre() + QPoint(0, -118);
        EXPECT_EQ(IsColor(face.pixel(dot), 200, 100, 50, 10), show[0] == '1') << show;
    }
}

TEST_F(ClockFaceTest, CentreFollowsTheWindowSize)
{
    Load("Window=0 0 300 200\n");
    EXPECT_EQ(scale->Centre(), QPoint(150, 100));
    EXPECT_EQ(scale->size(), QSize(300, 200));
}

TEST_F(ClockFaceTest, SkinHandsReplaceTheBuiltInOnesAndDoNotCarryOver)
{
    Load("", "[Scale Hands]\nSecondHandTopPoints=2 0 0 50 0\nSecondHandCenterPoint=5 "
             "0\nSecondHandLightColor=1 2 3\n");
    const Hand& second = scale->Hands()[kSecondHand];
    EXPECT_EQ(second.top, (std::vector<SkinPoint>{{0, 0}, {50, 0}}));
    EXPECT_EQ(second.pivot, (SkinPoint{5, 0}));
    EXPECT_EQ(second.light, MakeArgb(255, 1, 2, 3));
    EXPECT_EQ(second.bottom, (std::vector<SkinPoint>{{90, 0}, {0, 0}}));

    folder.AddSkin("Plain", kCurrentSkinGeometry);
    window->LoadAllGeometry();
    EXPECT_EQ(scale->Hands()[kSecondHand].top, BuiltInHands()[kSecondHand].top);
    EXPECT_EQ(scale->Hands()[kSecondHand].pivot, (SkinPoint{10, 1}));
}

TEST_F(ClockFaceTest, RingLimits)
{
    Load();
    const std::pair<QPoint, bool> cases[] = {
        {{0, -4}, false},  {{0, -5}, true},    {{3, 3}, false},  {{4, 3}, true},
        {{0, -132}, true}, {{0, -133}, false}, {{94, 94}, true}, {{95, 94}, false},
    };
    store->AddDateAlarm(MakeAlarm(3, 0, "Tea"));
    scale->SetMode(DialMode::Am);
    for (auto [offset, inside] : cases) {
        Move(At(90, 100)); // on the alarm: highlighted
        ASSERT_EQ(scale->SelectedDateMark(), 0);
        Move(At(200, 100)); // on the free ring: the cursor mark shows
        ASSERT_EQ(scale->CursorMark().visible, 1);
        Move(scale->Centre() + offset);
        EXPECT_EQ(scale->CursorMark().visible, inside ? 1 : 0) << offset.x() << "," << offset.y();

        Move(At(90, 100));
        Move(scale->Centre() + offset);
        if (!inside) {
            EXPECT_EQ(scale->SelectedDateMark(), -1) << offset.x() << "," << offset.y();
            EXPECT_TRUE(scale->Tip().TipText().isEmpty());
        }

        editor.calls.clear();
        Send(QEvent::MouseButtonPress, scale->Centre() + offset, Qt::LeftButton);
        EXPECT_EQ(editor.calls.size(), inside ? 1u : 0u) << offset.x() << "," << offset.y();
    }
}

// Where the dial is see-through, the window's background shows through it, in each second's
// repaint as in a whole one, also after an opaque skin was shown first; an opaque dial leaves the
// window behind it unpainted.
TEST_F(ClockFaceTest, WindowShowsThroughASeeThroughDialOnly)
{
    Load();                                    // opaque
    QImage seeThrough = FaceControlsPicture(); // black but for the dot sprites, which stay
    for (int y = 0; y < seeThrough.height(); ++y)
        for (int x = 0; x < seeThrough.width(); ++x)
            if (seeThrough.pixel(x, y) == qRgb(0, 0, 0))
                seeThrough.setPixel(x, y, qRgba(0, 0, 0, 0));
    folder.AddSkin("SeeThrough", kCurrentSkinGeometry + kClockFace);
    folder.WriteFile("SeeThrough", "Controls.bmp", Bmp32(seeThrough).toStdString());
    QImage background(620, 380, QImage::Format_ARGB32);
    background.fill(qRgb(0, 200, 0));
    folder.WriteFile("SeeThrough", "BkBmp.bmp", Bmp32(background).toStdString());
    env.options->SetCurrentSkin("Test");

    int windowPaints = 0;
    EventCounter counter(QEvent::Paint, &windowPaints);
    window->installEventFilter(&counter);
    const auto shownFace = [this] {
        return static_cast<QImage*>(window->backingStore()->paintDevice())->copy(scale->geometry());
    };
    // Left of the centre, clear of the hands at 10:07 and of the texts.
    const QPoint clear = scale->Centre() + QPoint(-65, 17);
    for (const char* skin : {"Test", "SeeThrough"}) {
        SCOPED_TRACE(skin);
        env.options->SetCurrentSkin(skin);
        window->LoadAllGeometry();
        window->show();
        QCoreApplication::processEvents();
        env.clock.Set(DateTime(2024, 3, 13, 10, 7, 20));
        scale->Tick();
        window->repaint();
        windowPaints = 0;
        env.clock.Advance(1);
        scale->AdvanceTime();
        QCoreApplication::sendPostedEvents(window.get(), QEvent::UpdateRequest);
        const QImage second = shownFace();
        const bool opaque = std::string(skin) == "Test";
        EXPECT_EQ(windowPaints > 0, !opaque);
        EXPECT_EQ(IsColor(second.pixel(clear), 0, 200, 0, 10), !opaque)
            << QColor(second.pixel(clear)).name().toStdString();
        window->repaint();
        EXPECT_TRUE(second == shownFace());
    }
}

// What the window shows after a second's repaint, which paints only what changed, is what a
// repaint of the whole window shows at that time: at every second's angle of the hand, across a
// minute, with alarms on the second hand's path.
TEST_F(ClockFaceTest, EachSecondsRepaintShowsTheWholeFaceOfTheTime)
{
    Load();
    store->AddDateAlarm(MakeAlarm(15, 0, "on the second hand's path"));
    store->AddDateAlarm(MakeAlarm(15, 4, "beside it, the two marks overlapping"));
    store->AddDateAlarm(MakeAlarm(21, 30, "elsewhere"));
    window->show();
    QCoreApplication::processEvents();
    const auto shownFace = [this] {
        QPaintDevice* device = window->backingStore()->paintDevice();
        EXPECT_EQ(device->devType(), int(QInternal::Image));
        return static_cast<QImage*>(device)->copy(scale->geometry());
    };
    for (int second = 0; second < 60; ++second) {
        SCOPED_TRACE(second);
        env.clock.Set(DateTime(2024, 3, 13, 10, 7, second));
        scale->Tick();
        window->repaint();
        const QImage before = shownFace();
        env.clock.Advance(1);
        scale->AdvanceTime();
        QCoreApplication::sendPostedEvents(window.get(), QEvent::UpdateRequest);
        const QImage after = shownFace();
        EXPECT_FALSE(after == before);
        EXPECT_EQ(DifferingFromAFreshFace(after), 0);
        window->repaint();
        EXPECT_TRUE(after == shownFace());
    }
}

// Each second's repaint goes straight into the window's picture only where nothing lies over the
// face: a widget over its centre, where the second hand always passes, stays on top, and the face
// around it still shows the time.
TEST_F(ClockFaceTest, EachSecondsRepaintLeavesAWidgetOverTheFaceOnTop)
{
    Load();
    QWidget cover(window.get());
    cover.setAutoFillBackground(true);
    QPalette red = cover.palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    cover.setPalette(red);
    const QRect over(scale->mapTo(window.get(), scale->Centre() - QPoint(20, 20)), QSize(40, 40));
    cover.setGeometry(over);
    cover.raise();
    window->show();
    cover.show();
    QCoreApplication::processEvents();
    const auto shown = [this] { return static_cast<QImage*>(window->backingStore()->paintDevice())->copy(); };
    for (int second : {0, 15, 30, 45}) {
        SCOPED_TRACE(second);
        env.clock.Set(DateTime(2024, 3, 13, 10, 7, second));
        scale->Tick();
        window->repaint();
        env.clock.Advance(1);
        scale->AdvanceTime();
        QCoreApplication::sendPostedEvents(window.get(), QEvent::UpdateRequest);
        const QImage after = shown();
        EXPECT_TRUE(IsColor(after.pixel(over.center()), 255, 0, 0, 0));
        EXPECT_TRUE(IsColor(after.pixel(over.topLeft() + QPoint(2, 2)), 255, 0, 0, 0));
        window->repaint();
        EXPECT_TRUE(after == shown());
    }
}

// The picture under the hands is kept between seconds; whatever it shows that changes makes the
// next second's repaint show it: the selected date's time of day (the week number counts a day at
// midnight to the week before), the place of the dial in the controls picture, a setting.
TEST_F(ClockFaceTest, KeptFaceFollowsEverythingItShows)
{
    const struct
    {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"selected time of day", [this] { store->SelectDate(DateTime(2024, 1, 1, 1, 1, 1)); }},
        {"dial's place in the controls picture",
         [this] {
             scale->params.fromX = 200; // the dot sprite comes into the dial
             scale->Apply();
         }},
        {"first week", [this] { env.options->firstWeekNumber = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Settings& o = *env.options;
        o.showFaceCalendar = o.showWeekCounter = 1;
        o.weekStart = 1;
        o.firstWeekNumber = 2; // Monday 1 January 2024 starts week 1
        env.clock.Set(DateTime(2024, 1, 1, 10, 7, 15));
        store->SelectDate(DateTime(2024, 1, 1, 0, 0, 0)); // at midnight: week 0
        const QImage shown = ShownASecondAfter(c.change);
        EXPECT_EQ(DifferingFromAFreshFace(shown), 0);
        window.reset();
    }
}

// The marks are kept between paints too; any change of what they show makes the next second's
// repaint show it, also when nothing asked for a repaint.
TEST_F(ClockFaceTest, KeptMarksFollowEveryChangeOfTheAlarms)
{
    const QRgb blue = qRgb(0, 0, 255), daily = qRgb(255, 0, 255);
    const struct
    {
        const char* name;
        std::function<void()> prepare, change;
        double degrees; // on the AM dial: 90 is 3:00, 180 is 6:00
        QRgb color;
        bool shown;
    } cases[] = {
        {"date alarm added", [] {}, [this] { store->AddDateAlarm(MakeAlarm(3, 0)); }, 90, blue, true},
        {"periodical alarm added", [] {},
         [this] {
             Alarm alarm = MakeAlarm(6, 0);
             alarm.periodFlags = PeriodFlag::Daily;
             store->AddPeriodical(alarm);
         },
         180, daily, true},
        {"date alarm deleted", [this] { store->AddDateAlarm(MakeAlarm(3, 0)); },
         [this] { store->DeleteAt(3, 0); }, 90, blue, false},
        {"alarm taken out and put back at another time", [this] { store->AddDateAlarm(MakeAlarm(3, 0)); },
         [this] {
             Alarm alarm = store->takeAlarm(false, 0);
             alarm.time = TimeOfDay(6, 0);
             store->putBack(false, 0, alarm);
         },
         180, blue, true},
        {"alarm highlighted", [this] { store->AddDateAlarm(MakeAlarm(3, 0)); },
         [this] { scale->SetSelectedDateMark(0); }, 90, qRgb(255, 0, 0), true},
        {"shown day gone by", [this] { store->AddDateAlarm(MakeAlarm(3, 0)); },
         [this] { env.clock.Set(DateTime(2024, 3, 14, 10, 7, 39)); }, 90, qRgb(150, 150, 150), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        env.clock.Set(DateTime(2024, 3, 13, 10, 7, 39)); // the second hand stays clear of the marks
        scale->SetMode(DialMode::Am);
        c.prepare();
        const QImage shown = ShownASecondAfter(c.change);
        EXPECT_EQ(ColorNear(shown, At(c.degrees, 100), c.color, 30), c.shown)
            << QColor(shown.pixel(At(c.degrees, 100))).name().toStdString();
        window.reset();
    }
}

// Alarms at one time draw one mark: a mark looks the same for one alarm as for hundreds.
TEST_F(ClockFaceTest, ManyAlarmsAtOneTimeDrawOneMark)
{
    Load();
    scale->SetMode(DialMode::Am);
    store->AddDateAlarm(MakeAlarm(3, 0));
    const QImage one = scale->RenderFace();
    for (int i = 0; i < 300; ++i)
        store->AddDateAlarm(MakeAlarm(3, 0));
    EXPECT_TRUE(scale->RenderFace() == one);
}

TEST_F(ClockFaceTest, PointerLabelAtTwelveByMode)
{
    Load();
    for (auto [mode, label] : {std::pair{DialMode::Am, " 00:00 am "}, std::pair{DialMode::Pm, " 12:00 pm "},
                               std::pair{DialMode::Hours24, " 00:00 "}}) {
        scale->SetMode(mode);
        for (const int right : {0, 1}) { // straight above the centre, and a pixel to its right
            Move(scale->Centre() + QPoint(right, -100));
            EXPECT_EQ(scale->CursorMark().visible, 1);
            EXPECT_EQ(scale->CursorMark().TimeLabel(), label) << right;
        }
    }
    // The cursor mark is drawn in green while it shows; at 0:00 today it already counts as past,
    // as midnight closes the day before.
    const QImage atMidnight = scale->RenderFace();
    EXPECT_TRUE(ColorNear(atMidnight, scale->Centre() + QPoint(1, -100), qRgb(150, 150, 150), 10));
    Move(At(200, 100));
    const QImage later = scale->RenderFace();
    EXPECT_TRUE(ColorNear(later, At(200, 100), qRgb(0, 230, 0), 30));
    EXPECT_FALSE(ColorNear(atMidnight, At(200, 100), qRgb(0, 230, 0), 30));
}

TEST_F(ClockFaceTest, NearAlarmIsHighlightedWithItsTooltip)
{
    Load();
    scale->SetMode(DialMode::Am);
    store->AddDateAlarm(MakeAlarm(9, 54, "Early"));
    store->AddDateAlarm(MakeAlarm(10, 6, "Late"));
    Alarm daily = MakeAlarm(4, 0);
    daily.periodFlags = PeriodFlag::Daily;
    daily.interval = 2;
    store->AddPeriodical(daily);

    Move(At(300, 100)); // 10:00
    EXPECT_EQ(scale->SelectedDateMark(), 1);
    EXPECT_EQ(scale->SelectedPeriodicalMark(), -1);
    EXPECT_EQ(scale->CursorMark().visible, 0);
    EXPECT_EQ(scale->Tip().TipText().toStdString(), "10:06 Once\n Late");

    Move(At(120, 100)); // 4:00
    EXPECT_EQ(scale->SelectedDateMark(), -1);
    EXPECT_EQ(scale->SelectedPeriodicalMark(), 0);
    EXPECT_EQ(scale->Tip().TipText().toStdString(), "04:00 Daily*2\n No message.");

    Move(At(200, 100)); // 6:40: nothing near
    EXPECT_EQ(scale->SelectedPeriodicalMark(), -1);
    EXPECT_EQ(scale->CursorMark().visible, 1);
    EXPECT_TRUE(scale->Tip().TipText().isEmpty());

    Move(At(300, 100));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(scale, &leave);
    EXPECT_EQ(scale->SelectedDateMark(), -1);
    EXPECT_EQ(scale->CursorMark().visible, 0);
    EXPECT_TRUE(scale->Tip().TipText().isEmpty());

    BusyScope dialog(window->Busy());
    Move(At(300, 100));
    EXPECT_EQ(scale->SelectedDateMark(), -1) << "a busy program ignores the pointer";
}

TEST_F(ClockFaceTest, ClickEditsTheAlarmNearTheTimeOrANewOne)
{
    Load();
    store->AddDateAlarm(MakeAlarm(3, 4, "Tea"));
    struct Case
    {
        int mode;
        double degrees;
        TimeOfDay time;
        std::string text;
        bool isNew;
    };
    // The last two: straight above the centre, where each half-day dial starts.
    const Case cases[] = {
        {DialMode::Am, 90, {3, 4}, "Tea", false}, {DialMode::Pm, 90, {15, 0}, "", true},
        {DialMode::Am, 180, {6, 0}, "", true},    {DialMode::Hours24, 180, {12, 0}, "", true},
        {DialMode::Am, 0, {0, 0}, "", true},      {DialMode::Pm, 0, {12, 0}, "", true},
    };
    for (const Case& c : cases) {
        editor.calls.clear();
        scale->SetMode(c.mode);
        Move(At(c.degrees, 100));
        Send(QEvent::MouseButtonPress, At(c.degrees, 100), Qt::LeftButton);
        ASSERT_EQ(editor.calls.size(), 1u) << c.mode << " " << c.degrees;
        const RecordingEditor::Call& call = editor.calls[0];
        EXPECT_EQ(call.text, c.text);
        EXPECT_EQ(call.isNew, c.isNew);
        EXPECT_EQ(call.time, c.time) << c.mode << " " << c.degrees;
        EXPECT_EQ(call.busy, 1) << "the heartbeat waits while the dialog is open";
        EXPECT_FALSE(window->Busy().Busy());
        EXPECT_EQ(scale->SelectedDateMark(), -1);
    }
}

// Right-clicks at the point and, when the popup menu opens, notes its items and picks one.
class MenuPicker
{
public:
    MenuPicker(const QString& pick, const BusyState& state)
    {
        QTimer::singleShot(0, [this, pick, &state] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            busy = state.Depth();
            name = menu->objectName();
            for (QAction* action : menu->actions()) {
                items << action->text();
                if (action->text() == pick)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, pick.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
    }
    QStringList items;
    QString name;
    int busy = -1;
};

TEST_F(ClockFaceTest, RightClickMenuOnlyOnAHighlightedAlarm)
{
    Load();
    scale->SetMode(DialMode::Am);
    store->AddDateAlarm(MakeAlarm(3, 0, "Tea"));
    store->AddDateAlarm(MakeAlarm(9, 0, "Walk"));

    {
        MenuPicker picker(QStringLiteral("Delete"), window->Busy());
        Move(At(200, 100));
        Send(QEvent::MouseButtonPress, At(200, 100), Qt::RightButton);
        QApplication::processEvents();
        EXPECT_TRUE(picker.items.isEmpty()) << "no menu on the free ring";
        EXPECT_EQ(store->DateAlarms().size(), 2u);
    }
    {
        MenuPicker picker(QStringLiteral("Edit"), window->Busy());
        Move(At(270, 100));
        Send(QEvent::MouseButtonPress, At(270, 100), Qt::RightButton);
        EXPECT_EQ(picker.name, QStringLiteral("PopUpScale"));
        EXPECT_EQ(picker.items, (QStringList{QStringLiteral("Edit"), QStringLiteral("Delete")}));
        EXPECT_EQ(picker.busy, 1);
        ASSERT_EQ(editor.calls.size(), 1u);
        EXPECT_EQ(editor.calls[0].text, "Walk");
        EXPECT_EQ(editor.calls[0].busy, 1);
        EXPECT_FALSE(window->Busy().Busy());
    }
    {
        MenuPicker picker(QStringLiteral("Delete"), window->Busy());
        Move(At(90, 100));
        Send(QEvent::MouseButtonPress, At(90, 100), Qt::RightButton);
        ASSERT_EQ(store->DateAlarms().size(), 1u);
        EXPECT_EQ(store->DateAlarms()[0].text, "Walk");
        EXPECT_EQ(scale->SelectedDateMark(), -1);
    }
}
} // namespace
