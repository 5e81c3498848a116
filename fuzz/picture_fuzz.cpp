// SPDX-License-Identifier: GPL-3.0-or-later
// picture_fuzz.cpp - any bytes as a skin picture, taken the way a skin load takes it.
#include "fuzz_check.h"

#include "ui/skin/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage picture =
        DecodeSkinPicture(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (picture.isNull())
        return 0;
    // No picture larger than a skin can use, whatever size a header claims.
    FUZZ_CHECK(picture.width() <= 16384 && picture.height() <= 16384);
    const QImage controls = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    FUZZ_CHECK(controls.size() == picture.size());
    return 0;
}
