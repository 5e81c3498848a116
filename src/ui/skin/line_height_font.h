// SPDX-License-Identifier: GPL-3.0-or-later
// line_height_font.h - fonts sized by the height of a line of text, as skins give text sizes.
#pragma once

#include <QFont>
#include <QString>

// The largest font of the family whose line (ascent plus descent) is at most the given height
// in pixels, at least 1 pixel. Every text the skin sizes, on the face and in the static texts,
// reads its height this way.
QFont LineHeightFont(const QString& family, int lineHeight, QFont::Weight weight = QFont::Normal);
