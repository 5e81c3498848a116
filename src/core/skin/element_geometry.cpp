// SPDX-License-Identifier: GPL-3.0-or-later
// element_geometry.cpp - loading, saving and restoring one element's placement and region.
#include "core/skin/element_geometry.h"

#include <algorithm>
#include <array>

// Converts one element's placement between the numbers in `params` and three text values in the
// element's section of the skin file. Loading formats `defaults` as the fallback text of each key,
// so a missing key goes through the same parsing as a stored one. SetDefaults therefore has to run
// before Load or RestoreDefaults. Saving writes `params` back under the same keys, and one name
// list serves both directions for the shape.
std::string_view ShapeName(int shape)
{
    static constexpr std::array<std::string_view, 3> names = {"Rect", "RoundRect", "Ellipse"};
    return shape >= 0 && shape < 3 ? names[static_cast<std::size_t>(shape)] : "EmptyShape";
}

// Searches through ShapeName, so both directions share one list: "Ellipse" gives 2, while
// "ellipse" and "EmptyShape" fall through to -1.
int ShapeFromName(std::string_view name)
{
    for (int code = kShapeRect; code <= kShapeEllipse; ++code)
        if (ShapeName(code) == name)
            return code;
    return kShapeNone;
}

// Fills `defaults` only; `params` keeps its numbers until Load or RestoreDefaults.
void ElementGeometry::SetDefaults(int fromX, int fromY, int width, int height, int x, int y, int shape,
                                  int rgnX, int rgnY, int rgnWidth, int rgnHeight, int rgnRX, int rgnRY)
{
    defaults.fromX = fromX, defaults.fromY = fromY;
    defaults.width = width, defaults.height = height;
    defaults.x = x, defaults.y = y;
    defaults.shape = shape;
    defaults.rgnX = rgnX, defaults.rgnY = rgnY, defaults.rgnWidth = rgnWidth, defaults.rgnHeight = rgnHeight;
    defaults.rgnRX = rgnRX, defaults.rgnRY = rgnRY;
}

namespace {
// Places and region sizes beyond any screen are cut to this, so that sums of them stay within
// an int; a window is at most this many pixels wide and high, so that its pictures stay small.
constexpr int kMaxSkinCoordinate = 1 << 16;
constexpr int kMaxWindowSide = 4096;

void KeepWithinReach(GeometryParams& p)
{
    // Negative places are allowed, so an unset -1 survives the cut.
    for (int* v :
         {&p.fromX, &p.fromY, &p.x, &p.y, &p.rgnX, &p.rgnY, &p.rgnWidth, &p.rgnHeight, &p.rgnRX, &p.rgnRY})
        *v = std::clamp(*v, -kMaxSkinCoordinate, kMaxSkinCoordinate);
    // A side cannot be negative: -5 becomes 0, and 5000 becomes 4096.
    p.width = std::clamp(p.width, 0, kMaxWindowSide);
    p.height = std::clamp(p.height, 0, kMaxWindowSide);
}
} // namespace

void ElementGeometry::Load(const SkinFile& file)
{
    const GeometryParams& d = defaults;
    ScanInts(file.ReadText(name, params.keyFromPoint, FormatInts({d.fromX, d.fromY}), kElementValueChars),
             {&params.fromX, &params.fromY});
    // The order is place, then size; the default text and the scan list must agree on it.
    ScanInts(
        file.ReadText(name, params.keyWindow, FormatInts({d.x, d.y, d.width, d.height}), kElementValueChars),
        {&params.x, &params.y, &params.width, &params.height});

    const std::string regionDefault = std::string(ShapeName(d.shape)) + " " +
                                      FormatInts({d.rgnX, d.rgnY, d.rgnWidth, d.rgnHeight, d.rgnRX, d.rgnRY});
    const std::string region = file.ReadText(name, params.keyRegion, regionDefault, kElementValueChars);
    std::string_view rest = region;
    std::string word;
    ScanWord(rest, word);
    ScanInts(rest,
             {&params.rgnX, &params.rgnY, &params.rgnWidth, &params.rgnHeight, &params.rgnRX, &params.rgnRY});
    // An unknown word gives kShapeNone, not the default shape, which counts only when the key is
    // missing.
    params.shape = ShapeFromName(word);
    KeepWithinReach(params);

    // Runs last, so an override finds `params` already read and clamped.
    LoadExtra(file);
}

bool ElementGeometry::Save(SkinFile& file) const
{
    const GeometryParams& p = params;
    bool written = file.WriteInts(name, p.keyFromPoint, {p.fromX, p.fromY});
    // &= does not short-circuit, so the remaining keys are still tried after one has failed.
    written &= file.WriteInts(name, p.keyWindow, {p.x, p.y, p.width, p.height});
    written &= file.WriteText(name, p.keyRegion,
                              std::string(ShapeName(p.shape)) + " " +
                                  FormatInts({p.rgnX, p.rgnY, p.rgnWidth, p.rgnHeight, p.rgnRX, p.rgnRY}));
    return written;
}

void ElementGeometry::RestoreDefaults()
{
    params = defaults;
    Apply();
}
