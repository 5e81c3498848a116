// am_pm.cpp - which label is lit, and drawing the two labels.
#include "ui/clockface/am_pm.h"

#include <QPainter>

// Draws two labels, one in the active colour and one in the passive colour. Light copies the
// colours as they are at the call, so after SetLayout brings new ones, SetMode or SetFromTime must
// run before the labels show them.
CAmPm::CAmPm()
    : m_amColour(MakeArgb(255, 0, 0, 0)), m_pmColour(m_amColour), m_active(m_amColour), m_passive(m_amColour)
{}

void CAmPm::Light(bool am)
{
    m_amColour = am ? m_active : m_passive;
    m_pmColour = am ? m_passive : m_active;
}

void CAmPm::SetMode(int mode)
{
    m_mode = mode;
    if (mode == 0 || mode == 1)
        Light(mode == 0);
}

void CAmPm::SetFromTime(int hour)
{
    Light(hour < 12);
}

void CAmPm::SetLayout(int amX, int pmX, int y, int fontHeight, ArgbColour active, ArgbColour passive)
{
    m_amPos = {amX, y};
    m_pmPos = {pmX, y};
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPixelSize(fontHeight);
    m_font.setWeight(QFont::Normal);
    m_active = active;
    m_passive = passive;
}

void CAmPm::Draw(QPainter& painter) const
{
    if (m_mode == 2)
        return;
    painter.setFont(m_font);
    const auto label = [&painter](QPoint at, ArgbColour colour, const QString& text) {
        painter.setPen(QColor::fromRgba(colour));
        // The box only fixes the top-left corner: with TextDontClip, a label larger than 100 by
        // 100 still shows whole.
        painter.drawText(QRect(at, QSize(100, 100)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    };
    label(m_amPos, m_amColour, QStringLiteral("am"));
    label(m_pmPos, m_pmColour, QStringLiteral("pm"));
}
