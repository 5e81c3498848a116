// SPDX-License-Identifier: GPL-3.0-or-later
// hand_fill.h - a hand's outline as a polygon, and its body filled smoothly.
#pragma once

#include "core/skin/skin_values.h"

#include <QPolygon>

#include <vector>

class QPainter;

QPolygon ToPolygon(const std::vector<SkinPoint>& points);

// Fills the outline with the color, its edges smoothed, as the painter's smoothed even-odd fill
// would (within a few levels of each channel). Where the painter maps straight onto the device's
// pixels (moved and evenly scaled) the pixels come from SmoothFill, which costs well under half of
// the painter's own fill; that matters for the second hand, filled once a second. Otherwise the
// painter fills it.
void FillSmoothly(QPainter& painter, const std::vector<SkinPoint>& outline, ArgbColor color);
