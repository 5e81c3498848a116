// SPDX-License-Identifier: GPL-3.0-or-later
// am_pm_indicator.cpp - which label is lit, and drawing the two labels.
#include "ui/clockface/am_pm_indicator.h"

#include "ui/skin/line_height_font.h"

#include <QPainter>

// Holds which of two labels is lit as a pair of colors and paints both; SetLayout() only stores
// new colors, so they show after the next SetFromTime(), or SetMode() with 0 or 1.
AmPmIndicator::AmPmIndicator()
    : m_amColor(MakeArgb(255, 0, 0, 0)), m_pmColor(m_amColor), m_active(m_amColor), m_passive(m_amColor)
{}

void AmPmIndicator::Light(bool am)
{
    m_amColor = am ? m_active : m_passive;
    m_pmColor = am ? m_passive : m_active;
}

void AmPmIndicator::SetMode(int mode)
{
    m_mode = mode;
    if (mode == 0 || mode == 1)
        Light(mode == 0);
}

void AmPmIndicator::SetFromTime(int hour)
{
    Light(hour < 12);
}

void AmPmIndicator::SetLayout(int amX, int pmX, int y, int fontHeight, ArgbColor active, ArgbColor passive)
{
    m_amPos = {amX, y};
    m_pmPos = {pmX, y};
    m_font.SetLineHeight(fontHeight);
    m_active = active;
    m_passive = passive;
}

void AmPmIndicator::Draw(QPainter& painter) const
{
    // An indicator driven by SetFromTime() alone stays in mode 0 and is drawn.
    if (m_mode == 2)
        return;
    painter.setFont(m_font.Font());
    const auto label = [&painter](QPoint at, ArgbColor color, const QString& text) {
        painter.setPen(QColor::fromRgba(color));
        // The box only anchors the top-left corner; with TextDontClip a taller font runs past 100
        // pixels uncut.
        painter.drawText(QRect(at, QSize(100, 100)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    };
    label(m_amPos, m_amColor, QStringLiteral("am"));
    label(m_pmPos, m_pmColor, QStringLiteral("pm"));
}
