// SPDX-License-Identifier: GPL-3.0-or-later
// am_pm_indicator.h - the "am" and "pm" labels of the clock face, one of them lit.
#pragma once

#include "core/skin/skin_values.h"
#include "ui/skin/line_height_font.h"

#include <QFont>
#include <QPoint>

class QPainter;

class AmPmIndicator
{
public:
    AmPmIndicator();

    // 0 lights "am", 1 lights "pm"; 2 (the 24-hour dial) keeps the colors and hides both labels.
    void SetMode(int mode);
    // Lights "am" before noon and "pm" from noon; the mode is not touched.
    void SetFromTime(int hour);
    // Positions of the two labels' top-left corners, the font height in pixels and the colors.
    void SetLayout(int amX, int pmX, int y, int fontHeight, ArgbColor active, ArgbColor passive);
    void Draw(QPainter& painter) const;

    ArgbColor AmColor() const { return m_amColor; }
    ArgbColor PmColor() const { return m_pmColor; }
    int Mode() const { return m_mode; }

private:
    void Light(bool am);

    ArgbColor m_amColor;
    ArgbColor m_pmColor;
    ArgbColor m_active;
    ArgbColor m_passive;
    LazyLineHeightFont m_font{kSkinTextFamily, 15}; // made at the first paint
    QPoint m_amPos;
    QPoint m_pmPos;
    int m_mode = 0;
};
