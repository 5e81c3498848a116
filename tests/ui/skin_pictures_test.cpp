// SPDX-License-Identifier: GPL-3.0-or-later
// Skin pictures, cursor files, outline regions and painting into them.
#include "support/bmp_bytes.h"
#include "ui/skin/bitmap_file.h"
#include "ui/skin/cursor_file.h"
#include "ui/skin/region_paint.h"
#include "ui/skin/skin_region.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Feeds cursor files, bitmaps and shapes to the skin code and checks the decoded pixels, formats
// and regions. Cursor bytes come from the fixture folder. Bitmap bytes are built in memory or read
// from the shipped skins, and go both through the in-memory decoder and through a temporary file,
// so the two paths must agree. Damaged input has to give an empty result. The painting test
// compares a picture drawn piece by piece with the same picture drawn in one go.
QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(CW_FIXTURES_DIR "/cursors/") + QLatin1String(name));
    // An ASSERT cannot be used in a function that returns a value, so a missing fixture is
    // reported here and the caller goes on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The picture read from a file holding bytes, as the skin reads it.
QImage LoadedFrom(const QByteArray& bytes)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(bytes);
    // Closing flushes the written bytes, so the loader can read them by name. The file itself
    // stays on disk until the object goes out of scope.
    file.close();
    return LoadSkinPicture(file.fileName());
}
} // namespace

// Of the two pictures the 16 x 16 one wins, being 16 away from 32 where the other is 24 away. Its
// own hot spot must come with it.
TEST(CursorFile, PicksTheSizeNearestToThirtyTwoWithItsHotSpotAndMask)
{
    // two_sizes.cur: an 8 x 8 32-bit picture (hot spot 1, 2) and a 16 x 16 1-bit picture
    // (hot spot 3, 5), white above row 8 and black below, its right half masked out.
    const auto cursor = DecodeCursorFile(Fixture("two_sizes.cur"));
    ASSERT_TRUE(cursor);
    ASSERT_EQ(cursor->image.size(), QSize(16, 16));
    EXPECT_EQ(cursor->hotSpot, QPoint(3, 5));
    // The points sit on both sides of the borders at row 8 and column 8. Rows read in the wrong
    // order would swap white and black at (7, 7) and (0, 8).
    struct Pixel
    {
        int x, y;
        QRgb color;
    } pixels[] = {
        {0, 0, qRgba(255, 255, 255, 255)}, {7, 7, qRgba(255, 255, 255, 255)}, {0, 8, qRgba(0, 0, 0, 255)},
        {7, 15, qRgba(0, 0, 0, 255)},      {8, 15, qRgba(0, 0, 0, 0)},        {15, 8, qRgba(0, 0, 0, 0)},
        {8, 0, qRgba(0, 0, 0, 255)}, // masked white would invert the screen: shown black
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(cursor->image.pixel(p.x, p.y), p.color);
    }
}

// PNG data carries no hot spot, so (2, 1) has to come from the cursor's directory entry.
TEST(CursorFile, ReadsPngPictures)
{
    const auto cursor = DecodeCursorFile(Fixture("png.cur"));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->image.size(), QSize(4, 4));
    EXPECT_EQ(cursor->hotSpot, QPoint(2, 1));
    EXPECT_EQ(cursor->image.pixel(3, 3), qRgba(0, 0, 255, 255));
}

TEST(CursorFile, RefusesFilesThatAreNotCursorsOrLieAboutSizes)
{
    const QByteArray good = Fixture("two_sizes.cur");
    // Overwrites bytes in a copy, keeping the length, so every other offset in the file still
    // holds. The callers give lengths explicitly because a zero byte would end the literal early.
    const auto patched = [&](int at, QByteArray bytes) {
        return QByteArray(good).replace(at, bytes.size(), bytes);
    };
    // Skips the 6-byte file header and the first 16-byte entry, then reads the data offset 12
    // bytes into the second entry, at byte 34. The patches based on it must damage the picture
    // that the decoder picks, since damage to the other one could go unread.
    const int chosen = qFromLittleEndian<qint32>(good.constData() + 6 + 16 + 12); // the 16 x 16 picture
    struct Case
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"an icon, not a cursor", patched(2, QByteArray("\x01\x00", 2))},
        {"no pictures", patched(4, QByteArray("\x00\x00", 2))},
        {"more entries than bytes", patched(4, QByteArray("\xff\x00", 2))},
        {"picture beyond the end", patched(6 + 16 + 12, QByteArray("\xff\xff\x00\x00", 4))},
        {"truncated picture", good.left(good.size() - 80)},
        {"huge width", patched(chosen + 4, QByteArray("\x00\x10\x00\x00", 4))},
        {"compressed", patched(chosen + 16, QByteArray("\x01\x00\x00\x00", 4))},
        {"palette index beyond the palette", patched(chosen + 32, QByteArray("\x01\x00\x00\x00", 4))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(DecodeCursorFile(c.bytes));
    }
}

TEST(SkinPicture, KeepsTheAlphaOfThirtyTwoBitPictures)
{
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(qRgba(10, 20, 30, 255));
    source.setPixel(0, 0, qRgba(200, 100, 50, 0));
    source.setPixel(2, 1, qRgba(1, 2, 3, 128));
    source.setPixel(1, 1, qRgba(4, 5, 6, 255));
    QImage noAlpha = source;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            noAlpha.setPixel(x, y, noAlpha.pixel(x, y) & 0x00FFFFFFu);
    // From bytes in memory and from a file, which is read straight into the picture.
    for (const auto& read : {DecodeSkinPicture, LoadedFrom}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
            const QImage picture = read(Bmp32(source, topDown));
            ASSERT_EQ(picture.size(), source.size());
            EXPECT_TRUE(picture.hasAlphaChannel());
            // The colour under zero alpha must survive, which a premultiplied picture could not
            // do.
            EXPECT_EQ(picture.pixel(0, 0), qRgba(200, 100, 50, 0));
            EXPECT_EQ(picture.pixel(2, 1), qRgba(1, 2, 3, 128));
            EXPECT_EQ(picture.pixel(1, 0), qRgba(10, 20, 30, 255));
            EXPECT_EQ(picture.pixel(1, 1), qRgba(4, 5, 6, 255));
        }
        const QImage opaque = read(Bmp32(noAlpha, false));
        EXPECT_FALSE(opaque.hasAlphaChannel()) << "all-zero fourth bytes mean an opaque picture";
        EXPECT_EQ(opaque.pixel(0, 0), qRgb(200, 100, 50));
        EXPECT_EQ(opaque.pixel(1, 1), qRgb(4, 5, 6));
        // The headers take 54 bytes and the pixels 3 x 2 x 4 = 24, so 60 bytes leave a pixel and a
        // half. The next check lacks just the last byte.
        EXPECT_TRUE(read(Bmp32(source, false).left(60)).isNull());
        EXPECT_TRUE(read(Bmp32(source, false).chopped(1)).isNull()) << "a row cut short";
    }
    EXPECT_TRUE(LoadSkinPicture(QStringLiteral("/nonexistent/picture.bmp")).isNull());
}

// The shipped skins are 32-bit pictures with byte masks, read without Qt's per-pixel reader: they
// must come out exactly as that reader gives them, and so must the same pictures without an
// alpha mask or with a 40-byte header whose masks follow it.
TEST(SkinPicture, ReadsMaskedPicturesAsQtDoes)
{
    const auto qtReads = [](const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer, "bmp");
        return reader.read();
    };
    const auto expectSame = [&](const QByteArray& bytes) {
        const QImage expected = qtReads(bytes);
        // Without this, two null pictures would compare equal and pass. The assertion leaves only
        // this lambda, so the calling test carries on.
        ASSERT_FALSE(expected.isNull());
        for (const QImage& read : {DecodeSkinPicture(bytes), LoadedFrom(bytes)}) {
            EXPECT_EQ(read.format(), expected.format());
            EXPECT_EQ(read, expected);
        }
    };
    int pictures = 0;
    QDirIterator it(QStringLiteral(CW_DATA_DIR "/Skins"), {QStringLiteral("*.bmp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(file.fileName().toStdString());
        ASSERT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 30), 3u) << "byte masks";
        ++pictures;
        expectSame(bytes);
        QByteArray noAlphaMask = bytes;
        // Byte 66 is the alpha mask, 52 bytes into the info header that follows the 14-byte file
        // header.
        qToLittleEndian<quint32>(0, noAlphaMask.data() + 14 + 52);
        expectSame(noAlphaMask);
    }
    // An empty or misplaced skin folder would otherwise pass without comparing anything.
    EXPECT_GT(pictures, 0);
    // A 40-byte header with the three masks after it, from a small picture with every kind of alpha.
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(qRgba(10, 20, 30, 0));
    source.setPixel(2, 1, qRgba(1, 2, 3, 128));
    QByteArray plain = Bmp32(source);
    QByteArray masks(12, '\0');
    qToLittleEndian<quint32>(0x00FF0000u, masks.data());
    qToLittleEndian<quint32>(0x0000FF00u, masks.data() + 4);
    qToLittleEndian<quint32>(0x000000FFu, masks.data() + 8);
    // The masks push the pixels from byte 54 to 66, so the data offset at byte 10 must change too,
    // and the compression field at byte 30 must say that masks are present.
    plain.insert(54, masks);
    qToLittleEndian<quint32>(3, plain.data() + 30);
    qToLittleEndian<quint32>(54 + 12, plain.data() + 10);
    expectSame(plain);
    // Other masks are Qt's to read.
    QByteArray swapped = plain;
    // Red and blue trade masks while the pixel bytes stay, so a stored (1, 2, 3) now reads as (3,
    // 2, 1).
    qToLittleEndian<quint32>(0x000000FFu, swapped.data() + 54);
    qToLittleEndian<quint32>(0x00FF0000u, swapped.data() + 62);
    expectSame(swapped);
}

TEST(SkinRegion, ShapesCoverWhatTheirCodesSay)
{
    // The corner sizes are full widths, not radii: 20 gives a radius of 10 around (20, 30), which
    // takes in (14, 24), about 8.5 away. A radius of 20 would leave that point out. For the
    // ellipse, (15, 25) gives 0.9² + 0.8² = 1.45, more than 1, so it lies outside.
    struct Case
    {
        const char* what;
        int shape;
        QPoint inside, outside;
    } cases[] = {
        {"rectangle", kShapeRect, QPoint(10, 20), QPoint(110, 20)},
        {"rounded corners cut", kShapeRoundRect, QPoint(14, 24), QPoint(10, 20)},
        {"ellipse", kShapeEllipse, QPoint(60, 45), QPoint(15, 25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GeometryParams p;
        p.shape = c.shape, p.rgnX = 10, p.rgnY = 20, p.rgnWidth = 100, p.rgnHeight = 50, p.rgnRX = 20,
        p.rgnRY = 20;
        const auto region = ElementRegion(p);
        ASSERT_TRUE(region);
        EXPECT_TRUE(region->contains(c.inside));
        EXPECT_FALSE(region->contains(c.outside));
        EXPECT_EQ(region->boundingRect(), QRect(10, 20, 100, 50));
    }
    GeometryParams none;
    // This code must give no region at all, which differs from an empty region.
    none.shape = 5;
    EXPECT_FALSE(ElementRegion(none));
    const QRegion circle = EllipseRegion(QRect(0, 0, 266, 266));
    EXPECT_EQ(circle.boundingRect(), QRect(0, 0, 266, 266));
    EXPECT_TRUE(circle.contains(QPoint(133, 0)));
    EXPECT_FALSE(circle.contains(QPoint(20, 20)));
    EXPECT_TRUE(PolygonRegion({{10, 10}, {50, 10}, {30, 40}}).contains(QPoint(30, 20)));
    // At row 35 the triangle spans only about x 27 to 33, so this point is in the bounding box but
    // outside the shape.
    EXPECT_FALSE(PolygonRegion({{10, 10}, {50, 10}, {30, 40}}).contains(QPoint(12, 35)));
}

// A ragged region is painted in pieces that together are the region, each one rectangle or few
// enough rows that the painting engine keeps the work on this thread; the picture comes out as one
// paint through the whole region would make it.
TEST(RegionPaint, PiecesCoverTheRegionOnceAndKeepFewRows)
{
    // Neighbouring pixels differ in colour, so a piece drawn at the wrong place shows up in the
    // comparison.
    QImage picture(266, 266, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, (x * y) & 255));
    const struct
    {
        const char* what;
        QRegion region;
    } cases[] = {
        {"one rectangle", QRegion(10, 10, 200, 240)},
        {"the hand's old and new places", QRegion(110, 116, 120, 84) + QRegion(100, 40, 60, 150)},
        {"the round face", EllipseRegion(QRect(0, 0, 266, 266))},
        {"a comb of thin rows",
         [] {
             QRegion comb;
             // Makes 87 teeth of two rows with a gap after each, 174 rows in all, so the region
             // cannot go through as one piece under the 64-row limit.
             for (int y = 0; y < 260; y += 3)
                 comb += QRect(y % 40, y, 100, 2);
             return comb;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New images hold undefined pixels; both are filled black so that the parts outside the
        // region compare equal.
        QImage atOnce(picture.size(), picture.format()), inPieces = atOnce;
        atOnce.fill(Qt::black);
        inPieces.fill(Qt::black);
        {
            QPainter painter(&atOnce);
            painter.setClipRegion(c.region);
            painter.drawImage(0, 0, picture);
        }
        QRegion covered;
        QPainter painter(&inPieces);
        painter.setClipRegion(c.region);
        PaintInPieces(painter, c.region, [&] {
            // PaintInPieces narrows the painter's clip before each call, so the clip read here is
            // the current piece.
            const QRegion piece = painter.clipRegion();
            EXPECT_FALSE(covered.intersects(piece)) << "painted twice";
            covered += piece;
            // Heights are added per rectangle, so rectangles side by side count their shared rows
            // more than once.
            int rows = 0;
            for (const QRect& rect : piece)
                rows += rect.height();
            EXPECT_TRUE(piece.rectCount() == 1 || rows <= 64) << rows << " rows in " << piece.rectCount();
            painter.drawImage(0, 0, picture);
        });
        painter.end();
        // Together with the overlap check above, this shows that the pieces neither miss nor
        // exceed any part of the region.
        EXPECT_EQ(covered, c.region);
        EXPECT_EQ(inPieces, atOnce);
    }
}
