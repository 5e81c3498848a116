// SPDX-License-Identifier: GPL-3.0-or-later
// smooth_fill.h - a polygon filled with one color, each edge pixel taking the share of it that the
// polygon covers.
#pragma once

#include "core/skin/skin_values.h"

#include <cstdint>
#include <optional>
#include <vector>

// A point in pixels: pixel (i, j) is the square from (i, j) to (i + 1, j + 1).
struct FillPoint
{
    double x = 0;
    double y = 0;
};

// The pixels of a filled polygon within its bounding box, row by row, as premultiplied ARGB
// (alpha in the top byte). Outside the outline they are 0.
struct FilledPolygon
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The outline filled with the color, each pixel's alpha scaled by the area of it that the outline
// covers. An outline that encloses no area gives no pixels. Nothing is given where the even-odd
// rule would leave a hole that this fill cannot: where the outline winds twice round some part,
// or its points are too far out to be a hand on a face. The caller fills those another way.
std::optional<FilledPolygon> SmoothFill(const std::vector<FillPoint>& outline, ArgbColor color);
