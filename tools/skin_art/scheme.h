// SPDX-License-Identifier: GPL-3.0-or-later
// scheme.h - colors, hands and calendar places that the program draws itself over a skin's
// pictures, for the skin being drawn.
#pragma once

#include <QColor>
#include <QPoint>

#include <vector>

namespace art {

struct Hand
{
    const char* name;
    QColor light, normal, shadow;
    QPoint pivot;
    std::vector<QPoint> top, bottom;
};

struct Scheme
{
    QColor dialogs;
    QColor calendarBk;
    QColor monthText;
    QColor pastText;
    QColor digits;

    QColor setNums;
    QColor clockNums;
    QColor activeSetAmPm;
    QColor passiveSetAmPm;
    QColor activeClockAmPm;
    QColor passiveClockAmPm;
    QColor calendarText;
    QColor calendarTextBk;

    // The dot sprites are centred on their ring positions by these offsets.
    QPoint smallDelta;
    QPoint bigDelta;

    std::vector<Hand> hands;

    // The calendar block inside the inner ring of numbers: line height of its texts and of the
    // zodiac sign, and the tops of its lines as offsets from the dial's centre.
    int calendarTextHeight;
    int signHeight;
    int signTop;
    int weekTop;
    int zodiacTop;
    int dateTop;
    // The clock's am/pm beside the zodiac sign: x of "am", x of "pm", y of both.
    int clockAmX, clockPmX, clockAmPmY;
};

// The scheme of the skin being drawn (see UseDesign).
const Scheme& CurrentScheme();

} // namespace art
