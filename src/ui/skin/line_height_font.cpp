// SPDX-License-Identifier: GPL-3.0-or-later
// line_height_font.cpp - picking the pixel size of a font from its line height.
#include "ui/skin/line_height_font.h"

#include <QFontMetrics>

#include <algorithm>

QFont LineHeightFont(const QString& family, int lineHeight, QFont::Weight weight)
{
    QFont font(family);
    font.setWeight(weight);
    // A line is a little taller than the font's pixel size: start there and step down.
    int pixels = std::max(1, lineHeight);
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).height() <= lineHeight)
            return font;
    }
    font.setPixelSize(1);
    return font;
}
