// SPDX-License-Identifier: GPL-3.0-or-later
// pointer_mark.h - the mark that follows the pointer over the ring, with the time it points at.
#pragma once

#include "ui/clockface/mark.h"
#include "ui/skin/line_height_font.h"

class PointerMark : public Mark
{
public:
    explicit PointerMark(const Clock& clock);

    // The angle from the centre to the point, and the selected date at the time it points at.
    void SetFromPoint(QPoint point, QPoint centre, const DateTime& selectedDate);
    // The green line, then the time label while the mark is visible.
    void DrawCursor(QPainter& painter, QPoint centre) const;
    // The time label with its top centre on the ring at radius 60.
    void DrawLabel(QPainter& painter, QPoint centre) const override;

private:
    LazyLineHeightFont m_labelFont{kSkinTextFamily, 12}; // shown while pointing
};
