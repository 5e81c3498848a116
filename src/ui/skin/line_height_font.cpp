// SPDX-License-Identifier: GPL-3.0-or-later
// line_height_font.cpp - the largest pixel size whose line fits, found once per family, weight and height.
#include "ui/skin/line_height_font.h"

#include <QFontMetrics>
#include <QHash>
#include <QRawFont>

#include <algorithm>
#include <functional>

namespace {
// The largest size from `start` (stepping up while the next one fits, or down until one fits) up to
// `top`, at least 1.
int LargestFitting(int start, int top, const std::function<bool(int)>& fits)
{
    int pixels = std::clamp(start, 1, top);
    if (fits(pixels)) {
        while (pixels < top && fits(pixels + 1))
            ++pixels;
        return pixels;
    }
    while (pixels > 1 && !fits(--pixels)) {
    }
    return pixels;
}

// Each font asked for by its size makes a font engine, which asks the font configuration for its
// rendering settings, a costly step: the sizes are instead tried on copies of one engine of the
// face (`seed`, a size whose engine was made already, else the first size tried), which share its
// face and its settings. The size they find is checked on the font itself, whose sizes are tried
// one by one should the two ever disagree. A line of the common sans faces is about 1.15 times
// their pixel size: the search starts there, where the size found mostly lies, so that the one
// engine made for a new face is mostly the one its text is drawn with.
int FittingPixelSize(QFont font, int lineHeight, int seed)
{
    const int top = std::max(1, lineHeight);
    const int start = std::clamp((lineHeight * 20 + 11) / 23, 1, top);
    const auto lineOf = [&font](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).height();
    };
    font.setPixelSize(seed > 0 ? seed : start);
    QRawFont copy = QRawFont::fromFont(font);
    if (copy.isValid()) {
        const int pixels = LargestFitting(start, top, [&copy, lineHeight](int size) {
            copy.setPixelSize(size);
            return qRound(copy.ascent()) + qRound(copy.descent()) <= lineHeight; // as QFontMetrics::height()
        });
        if (lineOf(pixels) <= lineHeight) // the engine the text is drawn with, made here once
            return pixels;
    }
    return LargestFitting(start, top, [&](int pixels) { return lineOf(pixels) <= lineHeight; });
}
} // namespace

QFont SkinFont(const QString& family)
{
    QFont font(family);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont LineHeightFont(const QString& family, int lineHeight, QFont::Weight weight)
{
    static QHash<QString, int> found; // by family, weight and line height
    static QHash<QString, int> made;  // by family and weight: the last size found, whose engine exists
    QFont font = SkinFont(family);
    font.setWeight(weight);
    const QString face = family + QLatin1Char('/') + QString::number(static_cast<int>(weight));
    const QString key = face + QLatin1Char('/') + QString::number(lineHeight);
    auto it = found.constFind(key);
    if (it == found.constEnd()) {
        it = found.insert(key, FittingPixelSize(font, lineHeight, made.value(face)));
        made.insert(face, *it);
    }
    font.setPixelSize(*it);
    return font;
}

void LazyLineHeightFont::SetLineHeight(int lineHeight)
{
    if (lineHeight != m_lineHeight)
        m_font.reset();
    m_lineHeight = lineHeight;
}

const QFont& LazyLineHeightFont::Font() const
{
    if (!m_font)
        m_font = LineHeightFont(m_family, m_lineHeight, m_weight);
    return *m_font;
}
