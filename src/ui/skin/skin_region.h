// SPDX-License-Identifier: GPL-3.0-or-later
// skin_region.h - regions of the window outline: rectangles, rounded rectangles, ellipses, polygons.
#pragma once

#include "core/skin/geometry_params.h"
#include "core/skin/skin_settings.h"
#include "core/skin/skin_values.h"

#include <QRect>
#include <QRegion>

#include <optional>
#include <vector>

// The ellipse inscribed in the rectangle, row by row to the pixel.
QRegion EllipseRegion(const QRect& rect);
// The rectangle with corners cut by an ellipse cornerWidth wide and cornerHeight high.
QRegion RoundRectRegion(const QRect& rect, int cornerWidth, int cornerHeight);
// The element region of a placement: nothing for a shape other than 0, 1 or 2.
std::optional<QRegion> ElementRegion(const GeometryParams& params);
// The polygon through the points, filled in alternate (odd-even) mode.
QRegion PolygonRegion(const std::vector<SkinPoint>& points);
// The alpha region a skin asks for: the polygon through its points, or the ellipse inscribed in
// the rectangle between its first two points. Shape Polygon needs one point, Ellipse two.
QRegion AlphaShapeRegion(AlphaShape shape, const std::vector<SkinPoint>& points);
