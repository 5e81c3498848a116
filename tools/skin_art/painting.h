// SPDX-License-Identifier: GPL-3.0-or-later
// painting.h - the palettes and the drawing pieces every picture of a skin shares.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace art {

namespace pal {
inline const QColor rim{44, 50, 58};
inline const QColor chromeHi{250, 251, 253};
inline const QColor chromeMid{220, 225, 231};
inline const QColor chromeLo{184, 192, 201};
inline const QColor steelWell{196, 203, 211};
inline const QColor cream{251, 247, 237};
inline const QColor creamDeep{240, 232, 214};
inline const QColor charcoal{43, 47, 54};
inline const QColor ink{52, 58, 66};
inline const QColor engrave{112, 120, 130};
inline const QColor toast{224, 115, 40};
inline const QColor toastHi{255, 190, 120};
inline const QColor toastLo{176, 82, 26};
inline const QColor ember{255, 168, 64};
inline const QColor warning{196, 44, 24};
} // namespace pal

// Whether the skin being drawn is the dark one: metal, wells and keys take its colors.
bool Dark();
// The dark outer edge of the window and the dial.
QColor RimColor();

// Looks of a push button: the order of its three pictures in the controls sheet.
enum class Look { Normal, Hover, Pressed };

QFont Font(qreal pixelSize, bool bold);
// The pictures of the skin are drawn in logical pixels at a scale: 1, or 2 for the twice-size
// pictures ("BkBmp@2x.bmp"). Blank pictures are made at the scale; cursors and icons use 1.
void SetPictureScale(int scale);
QImage Blank(QSize size);
// The piece of a picture under a rectangle of logical pixels, at the picture's scale.
QImage Piece(const QImage& picture, const QRect& logical);

// A painter with antialiasing for all shapes and text.
void Smooth(QPainter& p);

// Keeps the picture opaque over the whole shape (grown by a pixel, so that any rounding of the
// window outline lands on the rim color) and fully transparent outside it.
QImage OpaqueWithin(const QImage& art, const QPainterPath& shape, const QColor& rimColor);

// Brushed chrome filling the shape, lit from above.
void FillChrome(QPainter& p, const QPainterPath& shape, const QRectF& light);

// A recessed well: shadow at the top, light at the bottom edge.
void DrawWell(QPainter& p, const QRectF& r, qreal radius, const QBrush& fill);

// The body of a key in one of its looks.
void DrawKey(QPainter& p, const QRectF& r, qreal radius, Look look);
QColor LabelColor(Look look);
// Shift of a label while the key is pressed in.
QPointF PressShift(Look look);

// Text centred in the rectangle, with a one-pixel emboss in the given color below it.
void DrawCentredText(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                     const QColor& color, const QColor& emboss);

// A chrome ring between two radii, lit like polished metal.
void DrawChromeRing(QPainter& p, QPointF centre, qreal outer, qreal inner);

} // namespace art
