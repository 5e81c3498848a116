// am_pm.h - the "am" and "pm" labels of the clock face, one of them lit.
#pragma once

#include "skin/skin_values.h"

#include <QFont>
#include <QPoint>

class QPainter;

class CAmPm
{
public:
    CAmPm();

    // 0 lights "am", 1 lights "pm"; 2 (the 24-hour dial) keeps the colours and hides both labels.
    void SetMode(int mode);
    // Lights "am" before noon and "pm" from noon; the mode is not touched.
    void SetFromTime(int hour);
    // Positions of the two labels' top-left corners, the font height in pixels and the colours.
    void SetLayout(int amX, int pmX, int y, int fontHeight, ArgbColour active, ArgbColour passive);
    void Draw(QPainter& painter) const;

    ArgbColour AmColour() const { return m_amColour; }
    ArgbColour PmColour() const { return m_pmColour; }
    int Mode() const { return m_mode; }

private:
    void Light(bool am);

    ArgbColour m_amColour;
    ArgbColour m_pmColour;
    ArgbColour m_active;
    ArgbColour m_passive;
    QFont m_font;
    QPoint m_amPos;
    QPoint m_pmPos;
    int m_mode = 0;
};
