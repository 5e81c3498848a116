// SPDX-License-Identifier: GPL-3.0-or-later
// cursor_file_fuzz.cpp - any bytes as a cursor file: a picture within bounds with its hot spot
// on it, or nothing.
#include "fuzz_check.h"

#include "ui/skin/cursor_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto cursor =
        DecodeCursorFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!cursor)
        return 0;
    const QImage& image = cursor->image;
    FUZZ_CHECK(!image.isNull() && image.width() <= 256 && image.height() <= 256);
    FUZZ_CHECK(image.rect().contains(cursor->hotSpot));
    return 0;
}
