// SPDX-License-Identifier: GPL-3.0-or-later
// zodiac_symbol.h - the twelve zodiac symbols as strokes of our own, drawn at any size.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The symbol's strokes (open lines and rings) in a box one unit wide and high, y downwards; the
// symbols go Aries (0) ... Pisces (11), as the symbol font's glyphs did. An empty path outside.
QPainterPath ZodiacSymbolStrokes(int symbol);

// The symbol drawn with smoothed, round-ended strokes of a twelfth of the box's height, filling the
// box.
void DrawZodiacSymbol(QPainter& painter, const QRectF& box, int symbol, const QColor& color);
