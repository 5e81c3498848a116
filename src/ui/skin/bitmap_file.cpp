// SPDX-License-Identifier: GPL-3.0-or-later
// bitmap_file.cpp - 32-bit BMP decoding with alpha; everything else goes to Qt's readers.
#include "ui/skin/bitmap_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <cstdint>
#include <cstring>
#include <optional>

namespace {
constexpr qsizetype kFileHeader = 14;
constexpr qsizetype kMaxBitmapSide = 16384;

std::uint32_t Le32(const QByteArray& b, qsizetype at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint16_t Le16(const QByteArray& b, qsizetype at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

// A 32-bit picture in blue, green, red, fourth-byte order: BI_RGB, whose fourth bytes Qt would drop,
// or BI_BITFIELDS with exactly those masks (what most painting programs write), read here in one
// pass where Qt's reader takes each pixel apart by its masks. Nothing when the file is another
// kind, a null picture when it is broken.
std::optional<QImage> DecodeBgra(const QByteArray& b)
{
    if (b.size() < kFileHeader + 40 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const auto infoSize = Le32(b, kFileHeader);
    const auto bits = Le16(b, kFileHeader + 14);
    const auto compression = Le32(b, kFileHeader + 16);
    if (infoSize < 40 || bits != 32 || (compression != kBiRgb && compression != kBiBitfields))
        return std::nullopt;
    // The masks follow a 40-byte header, or lie inside a larger one; only the larger ones have
    // room for the alpha mask.
    enum class Alpha { Guess, Channel, None } alpha = Alpha::Guess;
    qsizetype masksEnd = kFileHeader + 40;
    if (compression == kBiBitfields) {
        masksEnd = kFileHeader + 40 + (infoSize >= 56 ? 16 : 12);
        if (b.size() < masksEnd || Le32(b, kFileHeader + 40) != 0x00FF0000u ||
            Le32(b, kFileHeader + 44) != 0x0000FF00u || Le32(b, kFileHeader + 48) != 0x000000FFu)
            return std::nullopt;
        const std::uint32_t alphaMask = infoSize >= 56 ? Le32(b, kFileHeader + 52) : 0;
        if (alphaMask != 0 && alphaMask != 0xFF000000u)
            return std::nullopt;
        alpha = alphaMask != 0 ? Alpha::Channel : Alpha::None;
    }
    const auto width = static_cast<std::int32_t>(Le32(b, kFileHeader + 4));
    const auto rawHeight = static_cast<std::int32_t>(Le32(b, kFileHeader + 8));
    const bool topDown = rawHeight < 0;
    const qsizetype height = topDown ? -static_cast<qsizetype>(rawHeight) : rawHeight;
    const qsizetype offset = Le32(b, 10);
    if (width <= 0 || width > kMaxBitmapSide || height <= 0 || height > kMaxBitmapSide)
        return QImage();
    const qsizetype stride = static_cast<qsizetype>(width) * 4;
    if (offset < masksEnd || offset > b.size() || (b.size() - offset) / stride < height)
        return QImage();

    const char* pixels = b.constData() + offset;
    bool anyAlpha = alpha == Alpha::Channel;
    if (alpha == Alpha::Guess) // all-zero fourth bytes mean an opaque picture
        for (qsizetype i = 3; i < stride * height && !anyAlpha; i += 4)
            anyAlpha = pixels[i] != 0;
    QImage image(width, static_cast<int>(height), anyAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (qsizetype row = 0; row < height; ++row) {
        const auto* src =
            reinterpret_cast<const unsigned char*>(pixels + (topDown ? row : height - 1 - row) * stride);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(row)));
        if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            // Blue, green, red, alpha is how such a machine holds a QRgb: the row is copied across.
            std::memcpy(dst, src, static_cast<std::size_t>(stride));
            if (!anyAlpha)
                for (int x = 0; x < width; ++x)
                    dst[x] |= 0xFF000000u;
        } else {
            for (int x = 0; x < width; ++x, src += 4)
                dst[x] = qRgba(src[2], src[1], src[0], anyAlpha ? src[3] : 255);
        }
    }
    return image;
}
} // namespace

QImage DecodeSkinPicture(const QByteArray& bytes)
{
    if (auto image = DecodeBgra(bytes))
        return *image;
    // Qt's readers take a header's word for the size: a few bytes could claim a picture of
    // hundreds of megabytes. The size is read first and the same limit holds as above.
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

QImage LoadSkinPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return DecodeSkinPicture(file.readAll());
}
