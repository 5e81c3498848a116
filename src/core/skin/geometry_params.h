// SPDX-License-Identifier: GPL-3.0-or-later
// geometry_params.h - the placement and shape of one skin element, and the shape names.
#pragma once

#include <string>
#include <string_view>

// Shape codes of an element region.
enum ShapeCode : int { kShapeNone = -1, kShapeRect = 0, kShapeRoundRect = 1, kShapeEllipse = 2 };

// "EmptyShape", "Rect", "RoundRect" or "Ellipse"; any other code writes as "EmptyShape".
std::string_view ShapeName(int shape);
// The code of a shape name, matched exactly; any other word gives -1.
int ShapeFromName(std::string_view name);

struct GeometryParams
{
    int fromX = -1, fromY = -1;                // picture origin in the controls picture
    int x = 0, y = 0, width = 10, height = 10; // window in the parent's client area
    int shape = kShapeNone;                    // element region, in main-window coordinates
    int rgnX = -1, rgnY = -1, rgnWidth = -1, rgnHeight = -1;
    int rgnRX = -1, rgnRY = -1; // corner ellipse of a "RoundRect"
    std::string keyFromPoint = "FromPoint";
    std::string keyWindow = "Window";
    std::string keyRegion = "Region";

    GeometryParams() = default;
    // Copies carry the numbers only; the key names stay those of the target.
    GeometryParams(const GeometryParams& other) { CopyNumbers(other); }
    GeometryParams& operator=(const GeometryParams& other)
    {
        CopyNumbers(other);
        return *this;
    }
    bool SameNumbers(const GeometryParams& o) const
    {
        return fromX == o.fromX && fromY == o.fromY && x == o.x && y == o.y && width == o.width &&
               height == o.height && shape == o.shape && rgnX == o.rgnX && rgnY == o.rgnY &&
               rgnWidth == o.rgnWidth && rgnHeight == o.rgnHeight && rgnRX == o.rgnRX && rgnRY == o.rgnRY;
    }

private:
    void CopyNumbers(const GeometryParams& o)
    {
        fromX = o.fromX, fromY = o.fromY, x = o.x, y = o.y, width = o.width, height = o.height;
        shape = o.shape, rgnX = o.rgnX, rgnY = o.rgnY, rgnWidth = o.rgnWidth, rgnHeight = o.rgnHeight;
        rgnRX = o.rgnRX, rgnRY = o.rgnRY;
    }
};
