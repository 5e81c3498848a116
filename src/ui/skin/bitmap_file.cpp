// SPDX-License-Identifier: GPL-3.0-or-later
// bitmap_file.cpp - 32-bit BMP decoding with alpha; everything else goes to Qt's readers.
#include "ui/skin/bitmap_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
constexpr qsizetype kFileHeader = 14;
constexpr qsizetype kMaxBitmapSide = 16384;

std::uint32_t Le32(const char* b, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(b + at);
}

std::uint16_t Le16(const char* b, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(b + at);
}

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// The most of a file's start that the header of such a picture, masks included, can take.
constexpr qsizetype kBgraHeaderMax = kFileHeader + 40 + 16;

// A 32-bit picture in blue, green, red, fourth-byte order: BI_RGB, whose fourth bytes Qt would drop,
// or BI_BITFIELDS with exactly those masks (what most painting programs write), read here in one
// pass where Qt's reader takes each pixel apart by its masks.
struct BgraLayout
{
    enum class Kind { Other, Broken, Bgra } kind = Kind::Other;
    enum class Alpha { Guess, Channel, None } alpha = Alpha::Guess;
    int width = 0;
    int height = 0;
    bool topDown = false;
    qsizetype offset = 0; // of the first pixel row in the file
};

// The layout from the first bytes of a file of fileSize bytes.
BgraLayout ReadBgraLayout(const char* b, qsizetype size, qsizetype fileSize)
{
    BgraLayout layout;
    if (size < kFileHeader + 40 || b[0] != 'B' || b[1] != 'M')
        return layout;
    const auto infoSize = Le32(b, kFileHeader);
    const auto bits = Le16(b, kFileHeader + 14);
    const auto compression = Le32(b, kFileHeader + 16);
    if (infoSize < 40 || bits != 32 || (compression != kBiRgb && compression != kBiBitfields))
        return layout;
    // The masks follow a 40-byte header, or lie inside a larger one; only the larger ones have
    // room for the alpha mask.
    qsizetype masksEnd = kFileHeader + 40;
    if (compression == kBiBitfields) {
        masksEnd = kFileHeader + 40 + (infoSize >= 56 ? 16 : 12);
        if (size < masksEnd || Le32(b, kFileHeader + 40) != 0x00FF0000u ||
            Le32(b, kFileHeader + 44) != 0x0000FF00u || Le32(b, kFileHeader + 48) != 0x000000FFu)
            return layout;
        const std::uint32_t alphaMask = infoSize >= 56 ? Le32(b, kFileHeader + 52) : 0;
        if (alphaMask != 0 && alphaMask != 0xFF000000u)
            return layout;
        layout.alpha = alphaMask != 0 ? BgraLayout::Alpha::Channel : BgraLayout::Alpha::None;
    }
    layout.kind = BgraLayout::Kind::Broken;
    const auto width = static_cast<std::int32_t>(Le32(b, kFileHeader + 4));
    const auto rawHeight = static_cast<std::int32_t>(Le32(b, kFileHeader + 8));
    layout.topDown = rawHeight < 0;
    const qsizetype height = layout.topDown ? -static_cast<qsizetype>(rawHeight) : rawHeight;
    layout.offset = Le32(b, 10);
    if (width <= 0 || width > kMaxBitmapSide || height <= 0 || height > kMaxBitmapSide)
        return layout;
    const qsizetype stride = static_cast<qsizetype>(width) * 4;
    if (layout.offset < masksEnd || layout.offset > fileSize || (fileSize - layout.offset) / stride < height)
        return layout;
    layout.kind = BgraLayout::Kind::Bgra;
    layout.width = width;
    layout.height = static_cast<int>(height);
    return layout;
}

// The picture whose pixel rows readRows(destination, bytes) puts in the file's order into
// destination; null when it cannot. The rows go straight into the picture's own memory and are
// turned round there, with no copy of the file in between.
template <class ReadRows> QImage BgraPicture(const BgraLayout& layout, ReadRows readRows)
{
    QImage image(layout.width, layout.height, QImage::Format_ARGB32);
    const qsizetype stride = static_cast<qsizetype>(layout.width) * 4;
    if (image.isNull() || image.bytesPerLine() != stride ||
        !readRows(reinterpret_cast<char*>(image.bits()), stride * layout.height))
        return QImage();
    if (!layout.topDown) { // the last row first, as most BMP files are
        // Whole rows are swapped by copies, many bytes at a time, not byte by byte.
        std::vector<uchar> row(static_cast<std::size_t>(stride));
        for (int top = 0, bottom = layout.height - 1; top < bottom; ++top, --bottom) {
            std::memcpy(row.data(), image.scanLine(top), row.size());
            std::memcpy(image.scanLine(top), image.scanLine(bottom), row.size());
            std::memcpy(image.scanLine(bottom), row.data(), row.size());
        }
    }
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype count = static_cast<qsizetype>(layout.width) * layout.height;
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN) // blue, green, red, alpha is a QRgb read backwards
        for (qsizetype i = 0; i < count; ++i)
            pixels[i] = qFromLittleEndian(pixels[i]);
    bool anyAlpha = layout.alpha == BgraLayout::Alpha::Channel;
    if (layout.alpha == BgraLayout::Alpha::Guess) // all-zero fourth bytes mean an opaque picture
        for (qsizetype i = 0; i < count && !anyAlpha; ++i)
            anyAlpha = qAlpha(pixels[i]) != 0;
    if (!anyAlpha) {
        for (qsizetype i = 0; i < count; ++i)
            pixels[i] |= 0xFF000000u;
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return image;
}

// Qt's readers take a header's word for the size: a few bytes could claim a picture of hundreds
// of megabytes. The size is read first and the same limit holds as for the pictures read here.
QImage QtPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxBitmapSide || size.height() > kMaxBitmapSide))
        return QImage();
    const QImage image = reader.read();
    if (image.width() > kMaxBitmapSide || image.height() > kMaxBitmapSide)
        return QImage();
    return image;
}
} // namespace

QImage DecodeSkinPicture(const QByteArray& bytes)
{
    const BgraLayout layout = ReadBgraLayout(bytes.constData(), bytes.size(), bytes.size());
    switch (layout.kind) {
    case BgraLayout::Kind::Bgra:
        return BgraPicture(layout, [&](char* to, qsizetype count) {
            std::memcpy(to, bytes.constData() + layout.offset, static_cast<std::size_t>(count));
            return true;
        });
    case BgraLayout::Kind::Broken:
        return QImage();
    case BgraLayout::Kind::Other:
        break;
    }
    return QtPicture(bytes);
}

QImage LoadSkinPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QImage();
    char head[kBgraHeaderMax];
    const qint64 headSize = file.read(head, kBgraHeaderMax);
    const BgraLayout layout = ReadBgraLayout(head, std::max<qint64>(headSize, 0), file.size());
    switch (layout.kind) {
    case BgraLayout::Kind::Bgra:
        return BgraPicture(layout, [&](char* to, qsizetype count) {
            return file.seek(layout.offset) && file.read(to, count) == count;
        });
    case BgraLayout::Kind::Broken:
        return QImage();
    case BgraLayout::Kind::Other:
        break;
    }
    return file.seek(0) ? QtPicture(file.readAll()) : QImage();
}
