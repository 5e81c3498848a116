// SPDX-License-Identifier: GPL-3.0-or-later
// bitmap_file.h - skin pictures from BMP files, keeping the alpha channel of 32-bit pictures.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a picture. A 32-bit BMP without bit masks carries its alpha in the fourth byte of
// each pixel (all zero means opaque); other pictures decode as Qt reads them (32-bit ones with
// plain byte masks faster, to the same pixels). Null on failure.
QImage DecodeSkinPicture(const QByteArray& bytes);
// Reads and decodes a picture file, a 32-bit one straight into the picture's memory with no copy
// of the file in between; null when it cannot be read or decoded.
QImage LoadSkinPicture(const QString& path);
