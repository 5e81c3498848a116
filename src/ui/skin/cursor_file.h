// SPDX-License-Identifier: GPL-3.0-or-later
// cursor_file.h - our reader of cursor (.cur) files: the picture and its hot spot.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

struct CursorImage
{
    QImage image; // ARGB32
    QPoint hotSpot;
};

// Decodes a cursor file: of its pictures, the first whose size is nearest to 32 x 32. Pictures may be PNG or
// a device-independent bitmap of 1, 4, 8, 24 or 32 bits with its AND mask. Nothing when the bytes are not a
// cursor file or lie about their sizes.
std::optional<CursorImage> DecodeCursorFile(const QByteArray& bytes);
// Reads a cursor file into a cursor; nothing when it cannot be read or decoded.
std::optional<QCursor> LoadCursorFile(const QString& path);
