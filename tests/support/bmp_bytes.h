// SPDX-License-Identifier: GPL-3.0-or-later
// bmp_bytes.h - test pictures: a 32-bit BMP writer that keeps alpha, and pictures whose every pixel differs.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

// A bottom-up (or top-down) 32-bit BI_RGB file with the alpha in the fourth byte.
inline QByteArray Bmp32(const QImage& source, bool topDown = false)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    QByteArray out(54 + w * h * 4, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, out.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, out.data() + at); };
    out[0] = 'B', out[1] = 'M';
    put32(2, static_cast<quint32>(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<quint32>(w));
    put32(22, static_cast<quint32>(topDown ? -h : h));
    put16(26, 1);
    put16(28, 32);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(topDown ? y : h - 1 - y));
        for (int x = 0; x < w; ++x) {
            char* p = out.data() + 54 + (y * w + x) * 4;
            p[0] = static_cast<char>(qBlue(row[x])), p[1] = static_cast<char>(qGreen(row[x]));
            p[2] = static_cast<char>(qRed(row[x])), p[3] = static_cast<char>(qAlpha(row[x]));
        }
    }
    return out;
}

// An opaque picture in which the color tells the position, so a piece drawn from the wrong
// place shows as a wrong color.
inline QImage PositionPicture(int width, int height, int salt)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (salt * 64 + (x / 256) * 8 + y / 256) % 256));
    return image;
}
