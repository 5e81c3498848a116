// SPDX-License-Identifier: GPL-3.0-or-later
// skin_art.h - the pictures of a skin (the one UseDesign chose) and the files they are written to.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QString>

#include <vector>

namespace art {

// The window outline: the rounded main body united with the clock face's circle.
QPainterPath BodyShape();

// The 266 x 266 clock face picture, opaque inside its circle.
QImage MakeDial();
// The background, the window's size, transparent outside the window outline.
QImage MakeBackground();
// The controls sheet: every button look, the dial, the timer and its pointer, the dot sprites.
QImage MakeControls(const QImage& background);
// The timer's picture (467 x 47) without its pointer, drawn with its top-left at the origin.
void DrawTimerPlate(class QPainter& p);

struct CursorArt
{
    QString fileName;
    QImage image; // 32 x 32
    QPoint hotSpot;
};
std::vector<CursorArt> MakeCursors();

// Writes the program icon: the SVG and a PNG for each size.
bool WriteIcons(const QString& folder);

// The geometry file of the skin.
QString SkinIni();

} // namespace art
