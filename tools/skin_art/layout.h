// SPDX-License-Identifier: GPL-3.0-or-later
// layout.h - which skin is being drawn, and where each of its elements sits: on the window and in
// the controls sheet.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace art {

// The skins the generator draws: Toaster (chrome and cream, the dial on the left) and Nightfall
// (dark, the dial on the right, the buttons in a column).
enum class Design { Toaster, Nightfall };
void UseDesign(Design design);
Design CurrentDesign();
// The skin's folder and geometry file name.
QString DesignName();

enum class Kind { Window, Push, TwoState, Text, Dial, Timer, Calendar };

struct Element
{
    const char* name;
    Kind kind;
    QPoint from;  // first picture in the controls sheet
    QRect window; // placement on the main window
};

// Every element of the current skin in the order the program loads them.
const std::vector<Element>& Elements();
const Element& ElementNamed(const QString& name);

// The shape the element adds to the window outline, in the geometry file's region syntax.
QString RegionText(const Element& e);

// Size of the controls sheet and of the background.
inline constexpr QSize kSheetSize{480, 432};
QSize WindowSize();

// The timer pointer's two pictures and the dial's dot sprites in the controls sheet.
QRect TimerPointer();
inline constexpr QRect kBigDot{267, 244, 5, 5};
inline constexpr QRect kSmallDot{272, 244, 3, 3};

// The timer of the current skin: the plate's width, where the pointer stands at 0 and at 120
// minutes and its top, and the digits' centre and top. Toaster's is the program's built-in one.
struct TimerPlan
{
    int width;
    int trackStart, trackEnd, pointerY;
    int digitsX, digitsY;
    bool builtIn;
};
TimerPlan Timer();

// Where each rectangle of the controls sheet lies: name, rectangle (all pictures of one element).
struct SheetArea
{
    QString name;
    QRect rect;
};
std::vector<SheetArea> SheetAreas();

} // namespace art
