// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor files and pictures kept from faults the fuzzer found: each decodes to a usable
// picture or to nothing, never to an empty cursor.
#include "ui/skin/bitmap_file.h"
#include "ui/skin/cursor_file.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QStringList Kept(const QString& target)
{
    const QDir dir(QStringLiteral(CW_FIXTURES_DIR "/../../fuzz/regressions/") + target);
    QStringList paths;
    for (const QString& name : dir.entryList(QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(FuzzRegressions, KeptCursorFilesGiveAPictureWithItsHotSpotOrNothing)
{
    const QStringList paths = Kept(QStringLiteral("cursor_file"));
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        const auto cursor = DecodeCursorFile(Read(path));
        if (!cursor)
            continue;
        EXPECT_FALSE(cursor->image.isNull()) << path.toStdString();
        EXPECT_TRUE(cursor->image.rect().contains(cursor->hotSpot)) << path.toStdString();
    }
    EXPECT_FALSE(LoadCursorFile(paths.front()).has_value()); // the built-in cursor takes its place
}

TEST(FuzzRegressions, KeptPicturesDecodeOrGiveNothing)
{
    const QStringList paths = Kept(QStringLiteral("picture"));
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        const QImage picture = DecodeSkinPicture(Read(path));
        EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied).isNull(), picture.isNull());
        // A few bytes never become a picture of hundreds of megabytes, whatever format they claim.
        EXPECT_LE(picture.width(), 16384) << path.toStdString();
        EXPECT_LE(picture.height(), 16384) << path.toStdString();
    }
}

} // namespace
