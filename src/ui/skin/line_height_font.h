// SPDX-License-Identifier: GPL-3.0-or-later
// line_height_font.h - fonts sized by the height of a line of text, as skins give text sizes.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

// The family of the window's skinned texts.
inline const QString kSkinTextFamily = QStringLiteral("Arial");

// A font of the family for the window's skinned texts: labels, numbers and dates. Text in a
// script that needs no shaping, Latin among them, is drawn glyph by glyph, without kerning or
// ligatures: that spares each size of the font the text shaper's work and its copies of the font's
// layout tables, at the start and all day. Scripts that need shaping are still shaped.
QFont SkinFont(const QString& family);

// The largest font of the family whose line (ascent plus descent) is at most the given height
// in pixels, at least 1 pixel. Every text the skin sizes, on the face and in the static texts,
// reads its height this way.
QFont LineHeightFont(const QString& family, int lineHeight, QFont::Weight weight = QFont::Normal);

// A line-height font made when it is first drawn with. Making one takes a font engine, a costly
// step that the start need not wait for when a skin gives its own height or the text seldom shows.
class LazyLineHeightFont
{
public:
    LazyLineHeightFont(const QString& family, int lineHeight, QFont::Weight weight = QFont::Normal)
        : m_family(family), m_lineHeight(lineHeight), m_weight(weight)
    {}
    void SetLineHeight(int lineHeight);
    const QFont& Font() const;

private:
    QString m_family;
    int m_lineHeight;
    QFont::Weight m_weight;
    mutable std::optional<QFont> m_font;
};
