// SPDX-License-Identifier: GPL-3.0-or-later
// image_files.cpp - byte layouts of the BMP and cursor files the skin ships.
#include "image_files.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

namespace art {
namespace {

// Serialises QImages into two Windows formats by building the complete file in a QByteArray and
// then writing it in one go. The Put16 and Put32 helpers append little-endian integers, so the
// order of the calls is the on-disk field order, and adding, dropping or resizing a call shifts
// everything after it. Both writers take their pixel block from BottomUpBgra and hand the finished
// bytes to WriteFile, whose result they return.
void Put16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void Put32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

// Rows bottom-up, each pixel B, G, R, A with straight alpha.
QByteArray BottomUpBgra(const QImage& image)
{
    // Painted images may be premultiplied; converting to ARGB32 divides the alpha back out, which
    // is what keeps the stored alpha straight. At four bytes per pixel each row is already a
    // multiple of 32 bits, so no row padding is appended.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray pixels;
    pixels.reserve(argb.width() * argb.height() * 4);
    for (int y = argb.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            pixels.append(char(qBlue(row[x])));
            pixels.append(char(qGreen(row[x])));
            pixels.append(char(qRed(row[x])));
            pixels.append(char(qAlpha(row[x])));
        }
    }
    return pixels;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // False when the file cannot be opened or accepts fewer bytes than given. Truncating drops the
    // tail of a longer earlier file.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

bool WriteBmp32(const QString& path, const QImage& image)
{
    constexpr std::uint32_t kFileHeader = 14;
    constexpr std::uint32_t kInfoHeader = 108; // BITMAPV4HEADER
    const QByteArray pixels = BottomUpBgra(image);

    QByteArray out;
    out.append("BM");
    // Whole file size: for a 620 x 380 picture 14 + 108 + 942400 = 942522.
    Put32(out, kFileHeader + kInfoHeader + pixels.size());
    Put32(out, 0);
    // Offset of the first pixel byte, 122, because the pixels follow the two headers directly.
    Put32(out, kFileHeader + kInfoHeader);

    Put32(out, kInfoHeader);
    Put32(out, image.width());
    Put32(out, image.height()); // positive: bottom-up
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 3); // BI_BITFIELDS
    Put32(out, pixels.size());
    Put32(out, 2835); // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0x00ff0000); // red mask
    Put32(out, 0x0000ff00);
    Put32(out, 0x000000ff);
    Put32(out, 0xff000000);         // alpha mask
    Put32(out, 0x73524742);         // LCS_sRGB
    // These 48 bytes bring the info header to its declared 108.
    for (int i = 0; i < 9 + 3; ++i) // color-space end points and gammas, unused with sRGB
        Put32(out, 0);
    out.append(pixels);
    return WriteFile(path, out);
}

bool WriteCursor(const QString& path, const QImage& image, QPoint hotSpot)
{
    // The width serves as both dimensions below, so the image must be square.
    const int size = image.width();
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray pixels = BottomUpBgra(argb);

    // AND mask: one bit per pixel, rows padded to 32 bits, set where the cursor is see-through.
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray mask(maskStride * size, '\0');
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(argb.pixel(x, y)) == 0)
                mask[(size - 1 - y) * maskStride + x / 8] =
                    char(mask[(size - 1 - y) * maskStride + x / 8] | (0x80 >> (x % 8)));

    constexpr std::uint32_t kDirSize = 6 + 16;
    // For 32 x 32: 40 + 4096 + 128 = 4264 bytes.
    const std::uint32_t imageSize = 40 + pixels.size() + mask.size();

    QByteArray out;
    Put16(out, 0);
    Put16(out, 2); // cursor
    Put16(out, 1);
    out.append(char(size));
    out.append(char(size));
    out.append(char(0));
    out.append(char(0));
    // In a cursor's directory entry the hot spot takes the two fields that an icon uses for planes
    // and bit count.
    Put16(out, std::uint16_t(hotSpot.x()));
    Put16(out, std::uint16_t(hotSpot.y()));
    Put32(out, imageSize);
    Put32(out, kDirSize);

    Put32(out, 40); // BITMAPINFOHEADER
    Put32(out, size);
    // The DIB height counts both stacked bitmaps, so a 32-pixel cursor stores 64.
    Put32(out, size * 2); // color image and mask
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0); // BI_RGB
    Put32(out, pixels.size() + mask.size());
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    out.append(pixels);
    out.append(mask);
    return WriteFile(path, out);
}

} // namespace art
