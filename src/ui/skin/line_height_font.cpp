// SPDX-License-Identifier: GPL-3.0-or-later
// line_height_font.cpp - the largest pixel size whose line fits, found once per family, weight and height.
#include "ui/skin/line_height_font.h"

#include <QFontMetrics>
#include <QHash>

#include <algorithm>

namespace {
// Each size tried loads a font engine, which asks the font configuration for it: the sizes found
// are kept for the life of the program.
int FittingPixelSize(QFont font, int lineHeight)
{
    const int top = std::max(1, lineHeight);
    const auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).height() <= lineHeight;
    };
    // A line is a little taller than the font's pixel size: start a little below it and step to
    // the largest size that fits.
    int pixels = std::clamp(lineHeight * 7 / 8, 1, top);
    if (fits(pixels)) {
        while (pixels < top && fits(pixels + 1))
            ++pixels;
        return pixels;
    }
    while (pixels > 1 && !fits(--pixels)) {
    }
    return pixels;
}
} // namespace

QFont LineHeightFont(const QString& family, int lineHeight, QFont::Weight weight)
{
    static QHash<QString, int> found; // by family, weight and line height
    QFont font(family);
    font.setWeight(weight);
    const QString key = family + QLatin1Char('/') + QString::number(static_cast<int>(weight)) +
                        QLatin1Char('/') + QString::number(lineHeight);
    auto it = found.constFind(key);
    if (it == found.constEnd())
        it = found.insert(key, FittingPixelSize(font, lineHeight));
    font.setPixelSize(*it);
    return font;
}
