// SPDX-License-Identifier: GPL-3.0-or-later
// skin_region.cpp - regions built from horizontal spans so that curved edges are exact to the pixel.
#include "ui/skin/skin_region.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {
// Unites one span per row; inset(row) tells how far the row is cut on either side.
QRegion Spans(const QRect& rect, const std::function<double(int)>& inset)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return {};
    QList<QRect> rows;
    for (int r = 0; r < rect.height(); ++r) {
        const double cut = inset(r);
        // A negative cut means the ellipse does not reach this row at all, so the row adds no
        // span.
        if (cut < 0)
            continue;
        const int left = rect.x() + static_cast<int>(std::lround(cut));
        const int right = rect.x() + rect.width() - static_cast<int>(std::lround(cut));
        if (right <= left)
            continue;
        // QRect::right() is the last column inside, while right here is one past it, hence right -
        // 1. Equal spans on adjoining rows grow into one taller rectangle, and the rows stay
        // sorted from top to bottom without overlap, as setRects requires.
        if (!rows.isEmpty() && rows.back().left() == left && rows.back().right() == right - 1 &&
            rows.back().bottom() == rect.y() + r - 1)
            rows.back().setBottom(rect.y() + r);
        else
            rows.append(QRect(left, rect.y() + r, right - left, 1));
    }
    QRegion region;
    region.setRects(rows.constData(), static_cast<int>(rows.size()));
    return region;
}

// How far a quarter ellipse with the given radii cuts into a row dy (from its centre) away.
double CornerCut(double radiusX, double radiusY, double dy)
{
    const double t = dy / radiusY;
    // From t = 1 on, the row lies beyond the ellipse; leaving here also keeps the root's argument
    // from going negative.
    return t >= 1.0 ? -1.0 : radiusX * (1.0 - std::sqrt(1.0 - t * t));
}
} // namespace

QRegion EllipseRegion(const QRect& rect)
{
    const double a = rect.width() / 2.0, b = rect.height() / 2.0;
    // Rows are measured at their middle, hence the 0.5. For a 4 by 4 rectangle, row 0 is 1.5 from
    // the centre and is cut by 0.68, rounded to 1; row 1 is 0.5 away and is cut by 0.06, rounded
    // to 0. The rows are 2, 4, 4 and 2 pixels wide.
    return Spans(rect, [&](int r) { return CornerCut(a, b, std::abs(r + 0.5 - b)); });
}

QRegion RoundRectRegion(const QRect& rect, int cornerWidth, int cornerHeight)
{
    // The corner sizes are whole ellipse axes, so they are halved to radii. Clamping them to the
    // rectangle makes oversized corners meet in the middle, which gives the inscribed ellipse.
    const double a = std::clamp(cornerWidth, 0, rect.width()) / 2.0;
    const double b = std::clamp(cornerHeight, 0, rect.height()) / 2.0;
    if (a <= 0 || b <= 0)
        return QRegion(rect);
    return Spans(rect, [&](int r) {
        const double fromTop = r + 0.5, fromBottom = rect.height() - r - 0.5;
        // Distance from the row to the centre line of the nearer corner ellipse. With height 100
        // and b = 10, row 0 gives 9.5 and is cut, while row 50 gives 0 and keeps its full width.
        const double dy = std::max(0.0, b - std::min(fromTop, fromBottom));
        return dy > 0 ? CornerCut(a, b, dy) : 0.0;
    });
}

std::optional<QRegion> ElementRegion(const GeometryParams& p)
{
    const QRect rect(p.rgnX, p.rgnY, p.rgnWidth, p.rgnHeight);
    switch (p.shape) {
    case kShapeRect:
        // A rectangle without area gives an empty region rather than nullopt, which is kept for
        // shapes that have no region.
        return rect.isValid() ? QRegion(rect) : QRegion();
    case kShapeRoundRect:
        return RoundRectRegion(rect, p.rgnRX, p.rgnRY);
    case kShapeEllipse:
        return EllipseRegion(rect);
    default:
        return std::nullopt;
    }
}

QRegion PolygonRegion(const std::vector<SkinPoint>& points)
{
    QPolygon polygon;
    for (const auto& p : points)
        polygon << QPoint(p.x, p.y);
    return QRegion(polygon, Qt::OddEvenFill);
}

QRegion AlphaShapeRegion(AlphaShape shape, const std::vector<SkinPoint>& points)
{
    if (shape == AlphaShape::Polygon && !points.empty())
        return PolygonRegion(points);
    if (shape != AlphaShape::Ellipse || points.size() < 2)
        return {};
    const SkinPoint a = points[0], b = points[1];
    // The two points may be any opposite corners. The larger coordinates are excluded: (10,10) and
    // (0,0) give a rectangle 10 wide that covers columns 0 to 9.
    return EllipseRegion(
        QRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)));
}
