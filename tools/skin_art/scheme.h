// SPDX-License-Identifier: GPL-3.0-or-later
// scheme.h - colors and hands that the program draws itself over the Toaster pictures.
#pragma once

#include <QColor>
#include <QPoint>

#include <vector>

namespace art::scheme {

inline const QColor dialogs{243, 239, 230};
inline const QColor calendarBk{251, 247, 237};
inline const QColor monthText{58, 64, 72};
inline const QColor pastText{196, 44, 24};
inline const QColor digits{255, 168, 64};

inline const QColor setNums{178, 84, 24};
inline const QColor clockNums{52, 58, 66};
inline const QColor activeSetAmPm{178, 84, 24};
inline const QColor passiveSetAmPm{184, 174, 156};
inline const QColor activeClockAmPm{52, 58, 66};
inline const QColor passiveClockAmPm{184, 174, 156};
inline const QColor calendarText{122, 98, 72};
inline const QColor calendarTextBk{251, 247, 237};

// The dot sprites are centred on their ring positions by these offsets.
inline constexpr QPoint smallDelta{1, 1};
inline constexpr QPoint bigDelta{2, 2};

struct Hand
{
    const char* name;
    QColor light, normal, shadow;
    QPoint pivot;
    std::vector<QPoint> top, bottom;
};

inline const std::vector<Hand>& Hands()
{
    static const std::vector<Hand> hands{
        {"HourHand",
         {150, 160, 172},
         {52, 58, 66},
         {14, 16, 20},
         {12, 5},
         {{0, 5}, {12, 1}, {56, 3}, {64, 5}},
         {{64, 5}, {56, 7}, {12, 9}, {0, 5}}},
        {"MinuteHand",
         {150, 160, 172},
         {52, 58, 66},
         {14, 16, 20},
         {14, 4},
         {{0, 4}, {14, 0}, {84, 3}, {92, 4}},
         {{92, 4}, {84, 5}, {14, 8}, {0, 4}}},
        {"SecondHand",
         {255, 176, 120},
         {222, 98, 32},
         {140, 52, 10},
         {24, 2},
         {{0, 1}, {24, 1}, {134, 2}},
         {{134, 2}, {24, 3}, {0, 3}}},
    };
    return hands;
}

} // namespace art::scheme
