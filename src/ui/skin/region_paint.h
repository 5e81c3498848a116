// SPDX-License-Identifier: GPL-3.0-or-later
// region_paint.h - a picture painted into a ragged region a few rows at a time, on this thread.
#pragma once

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <vector>

// Calls draw() to paint `region` (in the painter's coordinates, which its clip also holds). Through
// a clip that is not one rectangle, the raster engine hands a picture of about a hundred rows or
// more to helper threads and waits for them: for a repaint of the hands, waking them and being
// woken again costs more than it saves. Such a region is painted in pieces of its rectangles, each
// piece through a clip of its own: one rectangle of any height, which the engine copies straight
// across, or a few of at most 64 rows of device pixels together.
template <typename Draw> void PaintInPieces(QPainter& painter, const QRegion& region, Draw draw)
{
    if (region.rectCount() <= 1) {
        draw();
        return;
    }
    const qreal ratio = painter.device() ? std::max<qreal>(painter.device()->devicePixelRatio(), 1.0) : 1.0;
    const int mostRows = std::max(1, static_cast<int>(64 / ratio));
    std::vector<QRect> piece;
    int rows = 0;
    const auto paintPiece = [&] {
        QRegion clip;
        clip.setRects(piece.data(), static_cast<int>(piece.size()));
        painter.save();
        painter.setClipRegion(clip, Qt::IntersectClip);
        draw();
        painter.restore();
        piece.clear();
        rows = 0;
    };
    for (const QRect& rect : region) {
        if (!piece.empty() && rows + rect.height() > mostRows)
            paintPiece();
        piece.push_back(rect);
        rows += rect.height();
    }
    if (!piece.empty())
        paintPiece();
}
