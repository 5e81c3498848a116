// SPDX-License-Identifier: GPL-3.0-or-later
// smooth_fill.cpp - the covered share of each pixel, summed along each row from the edges.
//
// Every edge adds, to the cells of each row it crosses, the signed area that lies right of it
// within that cell, and a full row's height to every cell further right. Summing a row from its
// left end then gives each pixel the part of it inside the outline: the edges going down count
// one way, those going up the other, and the sum is the winding number smoothed.
#include "core/clockface/smooth_fill.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Far beyond any face: a bounding box larger than this is not filled here.
constexpr double kLargestSide = 4096;

struct Rows
{
    int width = 0;  // pixels in a row
    int stride = 0; // cells in a row: two more than its pixels, for an edge on the right side
    std::vector<float> cells;
    std::vector<int> first; // the first and one past the last cell each row's edges touched
    std::vector<int> end;

    Rows(int w, int h)
        : width(w), stride(w + 2), cells(static_cast<size_t>(stride) * static_cast<size_t>(h), 0.0f),
          first(static_cast<size_t>(h), stride), end(static_cast<size_t>(h), 0)
    {}

    float* Row(int y, int from, int to)
    {
        first[static_cast<size_t>(y)] = std::min(first[static_cast<size_t>(y)], from);
        end[static_cast<size_t>(y)] = std::max(end[static_cast<size_t>(y)], to);
        return &cells[static_cast<size_t>(y) * static_cast<size_t>(stride)];
    }

    // An edge from (x0, y0) to (x1, y1), in the box's own pixels.
    void AddEdge(double x0, double y0, double x1, double y1)
    {
        if (y0 == y1)
            return; // a level edge changes no row's winding
        double sign = 1;
        if (y0 > y1) {
            std::swap(x0, x1);
            std::swap(y0, y1);
            sign = -1;
        }
        const double slope = (x1 - x0) / (y1 - y0);
        double x = x0;
        const int endRow = static_cast<int>(std::ceil(y1));
        for (int y = static_cast<int>(std::floor(y0)); y < endRow; ++y) {
            const double height = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
            const double next = x + slope * height;
            const double share = height * sign;
            // Clamped to the box, which rounding along a long edge may leave by a hair.
            const double left = std::clamp(std::min(x, next), 0.0, static_cast<double>(width));
            const double right = std::clamp(std::max(x, next), 0.0, static_cast<double>(width));
            const double leftFloor = std::floor(left);
            const int l = static_cast<int>(leftFloor), r = static_cast<int>(std::ceil(right));
            if (r <= l + 1) {
                // Within one column: the part of that pixel right of the edge's middle.
                float* row = Row(y, l, l + 2);
                const double middle = 0.5 * (x + next) - leftFloor;
                row[l] += static_cast<float>(share * (1 - middle));
                row[l + 1] += static_cast<float>(share * middle);
            } else {
                // Across columns l .. r - 1: the area right of the edge grows by 1 / (right - left)
                // per column crossed, a triangle at each end.
                float* row = Row(y, l, r + 1);
                const double perColumn = 1 / (right - left);
                const double leftPart = left - leftFloor;
                const double firstArea = 0.5 * perColumn * (1 - leftPart) * (1 - leftPart);
                const double rightPart = right - (r - 1);
                const double lastArea = 0.5 * perColumn * rightPart * rightPart;
                row[l] += static_cast<float>(share * firstArea);
                if (r == l + 2) {
                    row[l + 1] += static_cast<float>(share * (1 - firstArea - lastArea));
                } else {
                    const double second = perColumn * (1.5 - leftPart);
                    row[l + 1] += static_cast<float>(share * (second - firstArea));
                    for (int i = l + 2; i < r - 1; ++i)
                        row[i] += static_cast<float>(share * perColumn);
                    const double beforeLast = second + (r - l - 3) * perColumn;
                    row[r - 1] += static_cast<float>(share * (1 - beforeLast - lastArea));
                }
                row[r] += static_cast<float>(share * lastArea);
            }
            x = next;
        }
    }
};

// The color premultiplied by its own alpha, each channel then scaled by a pixel's coverage.
struct ScaledColor
{
    std::uint32_t channels[4]; // alpha, red, green, blue, times 255

    explicit ScaledColor(ArgbColor color)
    {
        const std::uint32_t alpha = static_cast<std::uint32_t>(ArgbAlpha(color));
        channels[0] = alpha * 255;
        channels[1] = static_cast<std::uint32_t>(ArgbRed(color)) * alpha;
        channels[2] = static_cast<std::uint32_t>(ArgbGreen(color)) * alpha;
        channels[3] = static_cast<std::uint32_t>(ArgbBlue(color)) * alpha;
    }

    // coverage 0 ... 255; each channel is (value * alpha * coverage) / 255², rounded
    std::uint32_t At(std::uint32_t coverage) const
    {
        const auto scale = [coverage](std::uint32_t c) { return (c * coverage + 32512) / 65025; };
        return scale(channels[0]) << 24 | scale(channels[1]) << 16 | scale(channels[2]) << 8 |
               scale(channels[3]);
    }
};
} // namespace

std::optional<FilledPolygon> SmoothFill(const std::vector<FillPoint>& outline, ArgbColor color)
{
    FilledPolygon filled;
    if (outline.size() < 3)
        return filled;
    double minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (const FillPoint& p : outline) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return std::nullopt;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (maxX - minX > kLargestSide || maxY - minY > kLargestSide || std::abs(minX) > 1e6 ||
        std::abs(minY) > 1e6)
        return std::nullopt;
    filled.left = static_cast<int>(std::floor(minX));
    filled.top = static_cast<int>(std::floor(minY));
    const int width = static_cast<int>(std::ceil(maxX)) - filled.left;
    const int height = static_cast<int>(std::ceil(maxY)) - filled.top;
    if (width <= 0 || height <= 0)
        return filled;

    Rows rows(width, height);
    for (size_t i = 0; i < outline.size(); ++i) {
        const FillPoint& a = outline[i];
        const FillPoint& b = outline[(i + 1) % outline.size()];
        rows.AddEdge(a.x - filled.left, a.y - filled.top, b.x - filled.left, b.y - filled.top);
    }

    const ScaledColor scaled(color);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    bool covers = false;
    for (int y = 0; y < height; ++y) {
        const float* row = &rows.cells[static_cast<size_t>(y) * static_cast<size_t>(rows.stride)];
        std::uint32_t* out = &pixels[static_cast<size_t>(y) * static_cast<size_t>(width)];
        // Left of the first touched cell the sum is 0; right of the last, the row's edges cancel.
        const int end = std::min(rows.end[static_cast<size_t>(y)], width);
        double winding = 0;
        for (int x = rows.first[static_cast<size_t>(y)]; x < end; ++x) {
            winding += row[x];
            const double share = std::abs(winding);
            if (share > 1.5)
                return std::nullopt; // wound twice: the even-odd rule leaves it empty
            const auto coverage = static_cast<std::uint32_t>(std::min(share, 1.0) * 255 + 0.5);
            if (coverage > 0) {
                out[x] = scaled.At(coverage);
                covers = true;
            }
        }
    }
    if (covers) {
        filled.width = width;
        filled.height = height;
        filled.pixels = std::move(pixels);
    }
    return filled;
}
