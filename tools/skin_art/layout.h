// SPDX-License-Identifier: GPL-3.0-or-later
// layout.h - where every element of the Toaster skin sits: on the window and in the controls sheet.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace art {

enum class Kind { Window, Push, TwoState, Text, Dial, Timer, Calendar };

struct Element
{
    const char* name;
    Kind kind;
    QPoint from;  // first picture in the controls sheet
    QRect window; // placement on the main window
};

// Every element in the order the program loads them.
const std::vector<Element>& Elements();
const Element& ElementNamed(const QString& name);

// The shape the element adds to the window outline, in the geometry file's region syntax.
QString RegionText(const Element& e);

// Size of the controls sheet and of the background.
inline constexpr QSize kSheetSize{480, 432};
inline constexpr QSize kWindowSize{620, 380};

// The timer pointer's two pictures and the dial's dot sprites in the controls sheet.
inline constexpr QRect kTimerPointer{270, 0, 15, 18};
inline constexpr QRect kBigDot{267, 244, 5, 5};
inline constexpr QRect kSmallDot{272, 244, 3, 3};

// Fixed geometry of the timer as the program uses it.
inline constexpr int kTrackStart = 15;
inline constexpr int kTrackEnd = 397;
inline constexpr int kPointerY = 25;

// Where each rectangle of the controls sheet lies: name, rectangle (all pictures of one element).
struct SheetArea
{
    QString name;
    QRect rect;
};
std::vector<SheetArea> SheetAreas();

} // namespace art
