// SPDX-License-Identifier: GPL-3.0-or-later
// toaster_skin_test.cpp - the shipped skins, Toaster and Nightfall: pictures with alpha and their
// twice-size companions, a consistent controls sheet, and cursors whose hot spots lie on their shapes.
#include <QFile>
#include <QImage>
#include <QRect>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

// The program's resources live in a static library: pull them in by name.
static void LoadBuiltInResources()
{
    // The macro declares a function of the global namespace, so it cannot be used inside the
    // unnamed namespace below.
    Q_INIT_RESOURCE(resources);
}

namespace {

// Ends with a slash because file names are appended to it directly, as they are to SkinFolder().
const QString kSkin = QStringLiteral(CW_DATA_DIR "/Skins/Toaster/");

QString SkinFolder(const char* skin)
{
    return QStringLiteral(CW_DATA_DIR "/Skins/%1/").arg(QLatin1String(skin));
}

// The ini file carries the name of its folder: "Nightfall" gives Skins/Nightfall/Nightfall.ini.
QString IniPath(const char* skin)
{
    return SkinFolder(skin) + QLatin1String(skin) + ".ini";
}

// The parameter is the skin's folder name; each TEST_P below runs once for every name listed in
// the instantiation.
class ShippedSkin : public ::testing::TestWithParam<const char*>
{
};
INSTANTIATE_TEST_SUITE_P(Both, ShippedSkin, ::testing::Values("Toaster", "Nightfall"));

// Splits a value such as "100 300 467 47" into its numbers; repeated spaces do no harm. A missing
// key gives an empty list and a part that is no number gives 0, so callers check the size before
// they index.
QList<int> Numbers(const QSettings& ini, const QString& key)
{
    QList<int> out;
    for (const QString& part : ini.value(key).toString().split(' ', Qt::SkipEmptyParts))
        out << part.toInt();
    return out;
}

// A named rectangle, on the controls sheet in one test and in the main window in another; the name
// goes into failure messages.
struct Area
{
    QString name;
    QRect rect;
};

// Every rectangle of the controls sheet that the geometry file points at.
std::vector<Area> SheetAreas(QSettings& ini)
{
    struct Kind
    {
        const char* section;
        // How many pictures of the element's size stand side by side on the sheet.
        int pictures;
    };
    const Kind kinds[] = {{"HideBtn", 3},      {"OptionsBtn", 3}, {"ListBtn", 3},     {"NewBtn", 3},
                          {"FreeNotesBtn", 3}, {"HelpBtn", 3},    {"MinimizeBtn", 3}, {"ExitBtn", 3},
                          {"PrevBtn", 3},      {"NextBtn", 3},    {"TodayBtn", 3},    {"PmBtn", 2},
                          {"AmBtn", 2},        {"24Btn", 2},      {"AboutBtn", 3},    {"Clock Scale", 1},
                          {"Timer", 1}};
    std::vector<Area> areas;
    for (const Kind& kind : kinds) {
        const QString section = QString::fromLatin1(kind.section);
        const QList<int> from = Numbers(ini, section + "/FromPoint");
        const QList<int> window = Numbers(ini, section + "/Window");
        // ADD_FAILURE records the fault and goes on, since the fatal ASSERT macros cannot be used
        // in a function that returns a value. Skipping the section keeps the indexing below within
        // its lists.
        if (from.size() != 2 || window.size() != 4) {
            ADD_FAILURE() << "incomplete section " << kind.section;
            continue;
        }
        // The place comes from FromPoint and the size from the last two numbers of Window. A
        // button 20 wide with three pictures takes 60 pixels of the sheet.
        areas.push_back({section, QRect(from[0], from[1], window[2] * kind.pictures, window[3])});
    }
    const QList<int> pointer = Numbers(ini, "Timer/TimerPointer");
    const QList<int> big = Numbers(ini, "Clock Scale/BigPoint");
    const QList<int> small = Numbers(ini, "Clock Scale/SmallPoint");
    EXPECT_EQ(pointer.size(), 4);
    EXPECT_EQ(big.size(), 4);
    EXPECT_EQ(small.size(), 4);
    // The EXPECTs above do not stop the function, so the sizes are checked again before indexing.
    if (pointer.size() == 4 && big.size() == 4 && small.size() == 4) {
        // Twice the width, because the pressed pointer stands right of the normal one.
        areas.push_back({"TimerPointer", QRect(pointer[0], pointer[1], pointer[2] * 2, pointer[3])});
        areas.push_back({"BigPoint", QRect(big[0], big[1], big[2], big[3])});
        areas.push_back({"SmallPoint", QRect(small[0], small[1], small[2], small[3])});
    }
    return areas;
}

// The rectangle must lie inside the image, so the caller cuts it to the sheet first. An empty one
// has no pixels and gives false.
bool AnyVisiblePixel(const QImage& image, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// Samples single points on both sides of each skin's outline, some of them in the very corners of
// the picture.
TEST(ShippedSkins, BackgroundsKeepTheirAlphaInsideAndOutsideTheOutline)
{
    struct Probe
    {
        QPoint at;
        // True asks for an alpha of exactly 255; false accepts anything less, a half transparent
        // edge included.
        bool opaque;
    };
    const struct
    {
        const char* skin;
        QSize size;
        std::vector<Probe> probes;
    } skins[] = {
        {"Toaster",
         {620, 380},
         {{{300, 200}, true},
          {{133, 133}, true},
          {{90, 300}, true},
          {{618, 200}, true},
          {{605, 370}, true},
          {{2, 133}, true},
          {{0, 379}, false},
          {{619, 0}, false},
          {{300, 30}, false},
          {{40, 300}, false},
          {{619, 379}, false},
          {{20, 20}, false}}},
        {"Nightfall",
         {640, 372},
         {{{300, 200}, true},
          {{507, 133}, true},
          {{2, 200}, true},
          {{638, 133}, true},
          {{300, 370}, true},
          {{0, 0}, false},
          {{100, 10}, false},
          {{630, 5}, false},
          {{639, 300}, false},
          {{639, 371}, false}}},
    };
    for (const auto& skin : skins) {
        const QImage background(SkinFolder(skin.skin) + "BkBmp.bmp");
        // Checked before the probes, which reach the last pixel: (619, 379) exists only in a
        // picture of at least 620 x 380.
        ASSERT_EQ(background.size(), skin.size) << skin.skin;
        // Without an alpha channel each pixel would read as opaque.
        ASSERT_TRUE(background.hasAlphaChannel()) << skin.skin;
        for (const Probe& probe : skin.probes)
            EXPECT_EQ(qAlpha(background.pixel(probe.at)) == 255, probe.opaque)
                << skin.skin << " at " << probe.at.x() << "," << probe.at.y() << " alpha "
                << qAlpha(background.pixel(probe.at));
    }
}

// Each picture's twice-size companion is exactly twice as large and shows the same: a 2 x 2 block
// of it averages to the pixel it doubles, but for the edges and glyphs that the finer drawing moves.
TEST_P(ShippedSkin, TwiceSizePicturesShowTheirPicturesSharper)
{
    for (const char* name : {"BkBmp", "Controls"}) {
        SCOPED_TRACE(name);
        const QString base = SkinFolder(GetParam()) + QLatin1String(name);
        // One common format for both pictures, with colours not multiplied by alpha, so their
        // greys can be compared.
        const QImage single = QImage(base + ".bmp").convertToFormat(QImage::Format_ARGB32);
        const QImage doubled = QImage(base + "@2x.bmp").convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(single.isNull());
        // Fatal, because the loop below reads up to pixel 2x + 1, 2y + 1 of the larger picture.
        ASSERT_EQ(doubled.size(), single.size() * 2);
        long long far = 0, opaque = 0;
        for (int y = 0; y < single.height(); ++y)
            for (int x = 0; x < single.width(); ++x) {
                const QRgb one = single.pixel(x, y);
                // Only fully opaque pixels are compared and counted.
                if (qAlpha(one) < 255)
                    continue;
                ++opaque;
                int sum = 0;
                // Pixel (10, 7) is matched with the block from (20, 14) to (21, 15).
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    sum += qGray(doubled.pixel(2 * x + d.x(), 2 * y + d.y()));
                // Greys of 100, 100, 200 and 200 average 150; against a single pixel of 100 that
                // is 50 apart and counts as far.
                if (std::abs(sum / 4 - qGray(one)) > 48)
                    ++far;
            }
        ASSERT_GT(opaque, 0);
        // Fewer than one pixel in twenty may be far: of 1000 opaque ones, at most 49.
        EXPECT_LT(far * 20, opaque) << far << " of " << opaque << " pixels differ";
    }
}

// Takes the rectangles from the ini file and checks them against the sheet: each lies inside it,
// shows something and shares no pixel with another.
TEST_P(ShippedSkin, ControlsSheetHoldsEveryPictureWithoutOverlap)
{
    QSettings ini(IniPath(GetParam()), QSettings::IniFormat);
    ASSERT_EQ(ini.value("Geometry/SkinVersion").toInt(), 2);
    const QImage sheet(SkinFolder(GetParam()) + ini.value("Geometry/ControlsBmp").toString());
    ASSERT_FALSE(sheet.isNull());
    ASSERT_TRUE(sheet.hasAlphaChannel());

    const std::vector<Area> areas = SheetAreas(ini);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        EXPECT_TRUE(sheet.rect().contains(areas[i].rect)) << areas[i].name.toStdString();
        // The containment check above does not stop the test, so the rectangle is cut to the sheet
        // before its pixels are read.
        EXPECT_TRUE(AnyVisiblePixel(sheet, areas[i].rect.intersected(sheet.rect())))
            << areas[i].name.toStdString();
        // Starting after i compares each pair once and no area with itself.
        for (std::size_t j = i + 1; j < areas.size(); ++j)
            EXPECT_FALSE(areas[i].rect.intersects(areas[j].rect))
                << areas[i].name.toStdString() << " overlaps " << areas[j].name.toStdString();
    }
}

TEST_P(ShippedSkin, ElementsSitInsideTheWindowWithoutCoveringEachOther)
{
    QSettings ini(IniPath(GetParam()), QSettings::IniFormat);
    const QList<int> main = Numbers(ini, "Main Window/Window");
    ASSERT_EQ(main.size(), 4);
    std::vector<Area> windows;
    // Goes through the sections the file really has; those without a four-number Window are no
    // elements and are passed over.
    for (const QString& section : ini.childGroups()) {
        const QList<int> w = Numbers(ini, section + "/Window");
        if (section == "Main Window" || w.size() != 4)
            continue;
        // the calendar cuts off its own top 33 pixels, its month title
        const int hidden = section == "Calendar" ? 33 : 0;
        // The top moves down and the height shrinks by the same 33, so the bottom edge stays: y
        // 100 with height 180 becomes y 133 with height 147, both ending at 280.
        windows.push_back({section, QRect(w[0], w[1] + hidden, w[2], w[3] - hidden)});
    }
    // An element whose Window is missing or malformed is skipped silently above, and this count
    // catches it. It has to change when a skin gains or loses an element.
    ASSERT_EQ(windows.size(), 20u);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // Element positions are relative to the main window, so only its width and height matter
        // here.
        EXPECT_TRUE(QRect(0, 0, main[2], main[3]).contains(windows[i].rect)) << windows[i].name.toStdString();
        for (std::size_t j = i + 1; j < windows.size(); ++j)
            EXPECT_FALSE(windows[i].rect.intersects(windows[j].rect))
                << windows[i].name.toStdString() << " covers " << windows[j].name.toStdString();
    }
}

TEST(ShippedSkins, BuiltInPicturesAreTheToasterOnes)
{
    // Must run before the first ":/" path is opened, or the built-in pictures would not be found.
    LoadBuiltInResources();
    const struct
    {
        const char* builtIn;
        const char* file;
    } pairs[] = {{":/skin/BkBmp.png", "BkBmp.bmp"}, {":/skin/Controls.png", "Controls.bmp"}};
    for (const auto& pair : pairs) {
        const QImage builtIn =
            QImage(QString::fromLatin1(pair.builtIn)).convertToFormat(QImage::Format_ARGB32);
        const QImage shipped = QImage(kSkin + pair.file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(builtIn.isNull()) << pair.builtIn;
        // Both images are read with the same coordinates below, so unequal sizes must end the test
        // here.
        ASSERT_EQ(builtIn.size(), shipped.size()) << pair.file;
        // A pixel differs when its alpha is more than 1 apart or when, above an alpha of 32, its
        // red is more than 8 apart.
        int differing = 0;
        for (int y = 0; y < builtIn.height(); ++y)
            for (int x = 0; x < builtIn.width(); ++x) {
                const QRgb a = builtIn.pixel(x, y);
                const QRgb b = shipped.pixel(x, y);
                // straight and premultiplied storage round the faintest pixels differently
                if (std::abs(qAlpha(a) - qAlpha(b)) > 1 ||
                    (qAlpha(a) > 32 && std::abs(qRed(a) - qRed(b)) > 8))
                    ++differing;
            }
        EXPECT_EQ(differing, 0) << pair.file;
    }
    EXPECT_FALSE(QImage(QStringLiteral(":/icons/chimewarden-32.png")).isNull());
}

// Reads a little-endian number of up to four bytes, starting with the highest: 16 00 00 00 in
// hexadecimal gives 22. The cast keeps a byte of 0x80 or more from being sign-extended where char
// is signed. The caller makes sure that the bytes exist.
std::uint32_t Le(const QByteArray& b, int at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

// Reads the cursor files byte by byte: the directory entry gives the hot spot and the place of the
// bitmap, and the alpha of the pixel under the hot spot is looked up there.
TEST_P(ShippedSkin, CursorHotSpotsLieOnTheirShapes)
{
    // Keys of the Geometry section, which must be spelled as the ini files spell them,
    // "MainCursur" included.
    const char* names[] = {"MainCursur",   "MainConstructorCursor", "MoveMainCursor", "ElemConstructorCursor",
                           "ButtonCursor", "ScaleCursor",           "TimerCursor",    "MoveTimerCursor"};
    QSettings ini(IniPath(GetParam()), QSettings::IniFormat);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        QFile file(SkinFolder(GetParam()) + ini.value(QStringLiteral("Geometry/") + name).toString());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray b = file.readAll();
        // 22 bytes of file header and one directory entry, 40 of bitmap header and 4096 of colour:
        // 4158 at the least.
        ASSERT_GE(b.size(), 22 + 40 + 32 * 32 * 4);
        EXPECT_EQ(Le(b, 2, 2), 2u); // a cursor, not an icon
        EXPECT_EQ(Le(b, 4, 2), 1u);
        ASSERT_EQ(std::uint8_t(b[6]), 32);
        // In a cursor's directory entry these two fields hold the hot spot, counted from the top
        // left corner.
        const int hx = int(Le(b, 10, 2));
        const int hy = int(Le(b, 12, 2));
        // Keeps the pixel index below inside the 32 x 32 picture.
        ASSERT_TRUE(hx < 32 && hy < 32);
        const int dib = int(Le(b, 18, 4));
        // The bit count in the bitmap header; the index below relies on four bytes a pixel.
        ASSERT_EQ(Le(b, dib + 14, 2), 32u);
        // the color rows are stored bottom-up, four bytes a pixel, alpha last
        const int pixel = dib + 40 + ((31 - hy) * 32 + hx) * 4;
        // At least half opaque. For a hot spot at (0, 0) the row is the last one stored, 31 * 32 *
        // 4 = 3968 bytes after the bitmap header.
        EXPECT_GE(std::uint8_t(b[pixel + 3]), 128) << "hot spot " << hx << "," << hy;
    }
}

} // namespace
