// SPDX-License-Identifier: GPL-3.0-or-later
// image_files.h - writers for 32-bit BMP files with alpha and for Windows cursor files.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace art {

// A bottom-up 32-bit BMP with a BITMAPV4 header and BI_BITFIELDS masks, straight alpha kept.
bool WriteBmp32(const QString& path, const QImage& image);

// A .cur file holding one 32 x 32 image (32-bit DIB plus AND mask) with its hot spot.
bool WriteCursor(const QString& path, const QImage& image, QPoint hotSpot);

} // namespace art
