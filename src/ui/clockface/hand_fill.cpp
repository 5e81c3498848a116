// SPDX-License-Identifier: GPL-3.0-or-later
// hand_fill.cpp - a hand's body painted from SmoothFill's pixels where the painter allows.
#include "ui/clockface/hand_fill.h"

#include "core/clockface/smooth_fill.h"

#include <QImage>
#include <QPainter>

#include <optional>

// Paints a filled outline by one of two routes: pixels computed first and drawn as an image, or
// the painter's own polygon fill, which takes over when the first route does not apply or gives no
// result.
QPolygon ToPolygon(const std::vector<SkinPoint>& points)
{
    QPolygon polygon(static_cast<int>(points.size()));
    for (int i = 0; i < polygon.size(); ++i)
        polygon.setPoint(i, points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y);
    return polygon;
}

void FillSmoothly(QPainter& painter, const std::vector<SkinPoint>& outline, ArgbColor color)
{
    const QTransform device = painter.deviceTransform();
    const qreal scale = device.m11();
    // A turned, sheared or mirrored painter fails this test, as does one with unequal scales.
    if (device.type() <= QTransform::TxScale && scale > 0 && scale == device.m22()) {
        std::vector<FillPoint> points;
        points.reserve(outline.size());
        for (const SkinPoint& p : outline) {
            const QPointF at = device.map(QPointF(p.x, p.y));
            points.push_back({at.x(), at.y()});
        }
        if (const std::optional<FilledPolygon> filled = SmoothFill(points, color)) {
            if (filled->width > 0) {
                // The image only borrows the pixels, so filled must live until drawImage returns.
                QImage pixels(reinterpret_cast<const uchar*>(filled->pixels.data()), filled->width,
                              filled->height, filled->width * 4, QImage::Format_ARGB32_Premultiplied);
                pixels.setDevicePixelRatio(scale); // one of its pixels on one of the device's
                // left and top count device pixels, so the inverse takes them back to painter
                // units; at scale 2 an image 40 pixels wide covers 20 units.
                painter.drawImage(device.inverted().map(QPointF(filled->left, filled->top)), pixels);
            }
            return;
        }
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(color));
    painter.drawPolygon(ToPolygon(outline), Qt::OddEvenFill);
    painter.restore();
}
