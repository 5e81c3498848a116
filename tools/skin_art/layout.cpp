// SPDX-License-Identifier: GPL-3.0-or-later
// layout.cpp - the Toaster skin's element table.
#include "layout.h"

#include <stdexcept>

namespace art {
namespace {

// Holds the geometry of both skins and answers each query for the one currently selected.
// UseDesign sets this single shared variable, and the element tables, timer plan, pointer position
// and region texts are looked up through it on every call, so the design must be chosen before
// anything is measured or drawn. Element lookups, the window size and the sheet areas all derive
// from the same table, which keeps them in step when a row changes.
Design design = Design::Toaster;

// Each row gives the name, the kind, the top left of the first picture in the sheet and the
// rectangle on the window. Further pictures of a key follow to the right, so a key takes several
// widths of sheet: NewBtn covers x 0 to 207, which is why the small keys start at 207. Widening a
// key here means checking its neighbours in the sheet.
const std::vector<Element>& ToasterElements()
{
    // The navigation row and the two texts are placed wider than the program's built-in
    // placement so that the longest month names and the past-date warning fit unclipped; the
    // About key sits inside the rim instead of on it.
    static const std::vector<Element> elements{
        {"Main Window", Kind::Window, {0, 0}, {0, 0, 620, 380}},
        {"HideBtn", Kind::Push, {0, 96}, {399, 66, 151, 17}},
        {"OptionsBtn", Kind::Push, {0, 57}, {516, 207, 69, 19}},
        {"ListBtn", Kind::Push, {0, 19}, {516, 145, 69, 19}},
        {"NewBtn", Kind::Push, {0, 0}, {516, 114, 69, 19}},
        {"FreeNotesBtn", Kind::Push, {0, 76}, {462, 273, 122, 19}},
        {"HelpBtn", Kind::Push, {0, 38}, {516, 176, 69, 19}},
        {"MinimizeBtn", Kind::Push, {207, 37}, {556, 65, 16, 12}},
        {"ExitBtn", Kind::Push, {207, 49}, {577, 65, 16, 12}},
        {"PrevBtn", Kind::Push, {207, 0}, {281, 245, 21, 12}},
        {"NextBtn", Kind::Push, {207, 12}, {437, 245, 21, 12}},
        {"TodayBtn", Kind::Push, {207, 24}, {463, 245, 35, 12}},
        {"PmBtn", Kind::TwoState, {267, 186}, {168, 274, 50, 26}},
        {"AmBtn", Kind::TwoState, {267, 160}, {108, 274, 50, 26}},
        {"24Btn", Kind::TwoState, {267, 212}, {228, 274, 50, 26}},
        {"AboutBtn", Kind::Push, {320, 0}, {604, 325, 10, 31}},
        {"Clock Scale", Kind::Dial, {0, 160}, {0, 0, 266, 266}},
        {"Timer", Kind::Timer, {0, 113}, {114, 310, 467, 47}},
        {"Calendar", Kind::Calendar, {0, 0}, {285, 80, 210, 145}},
        {"MonthYearTxt", Kind::Text, {0, 0}, {304, 241, 131, 20}},
        {"PastTxt", Kind::Text, {0, 0}, {290, 272, 168, 20}},
    };
    return elements;
}

// The dial on the right, the buttons in a column on the left, the calendar between them, a compact
// timer and the dial-mode keys along the bottom; the window keys sit in the title plate.
const std::vector<Element>& NightfallElements()
{
    // Built once and kept for the whole run, so references to its elements stay valid after the
    // design is switched. The 80-pixel keys take 3 * 80 = 240 pixels of sheet, hence the small
    // keys start at 244 rather than at Toaster's 207.
    static const std::vector<Element> elements{
        {"Main Window", Kind::Window, {0, 0}, {0, 0, 640, 372}},
        {"HideBtn", Kind::Push, {0, 96}, {238, 56, 80, 16}},
        {"OptionsBtn", Kind::Push, {0, 57}, {16, 175, 80, 19}},
        {"ListBtn", Kind::Push, {0, 19}, {16, 121, 80, 19}},
        {"NewBtn", Kind::Push, {0, 0}, {16, 94, 80, 19}},
        {"FreeNotesBtn", Kind::Push, {0, 76}, {16, 202, 80, 19}},
        {"HelpBtn", Kind::Push, {0, 38}, {16, 148, 80, 19}},
        {"MinimizeBtn", Kind::Push, {244, 37}, {326, 58, 16, 12}},
        {"ExitBtn", Kind::Push, {244, 49}, {348, 58, 16, 12}},
        {"PrevBtn", Kind::Push, {244, 0}, {118, 222, 21, 12}},
        {"NextBtn", Kind::Push, {244, 12}, {274, 222, 21, 12}},
        {"TodayBtn", Kind::Push, {244, 24}, {300, 222, 35, 12}},
        {"PmBtn", Kind::TwoState, {267, 186}, {404, 326, 50, 26}},
        {"AmBtn", Kind::TwoState, {267, 160}, {344, 326, 50, 26}},
        {"24Btn", Kind::TwoState, {267, 212}, {464, 326, 50, 26}},
        {"AboutBtn", Kind::Push, {390, 0}, {602, 320, 10, 31}},
        {"Clock Scale", Kind::Dial, {0, 160}, {374, 0, 266, 266}},
        {"Timer", Kind::Timer, {0, 113}, {16, 316, 300, 47}},
        {"Calendar", Kind::Calendar, {0, 0}, {122, 57, 210, 145}},
        {"MonthYearTxt", Kind::Text, {0, 0}, {141, 218, 131, 20}},
        {"PastTxt", Kind::Text, {0, 0}, {122, 258, 210, 20}},
    };
    return elements;
}

} // namespace

void UseDesign(Design d)
{
    design = d;
}

Design CurrentDesign()
{
    return design;
}

QString DesignName()
{
    // Anything other than Nightfall counts as Toaster, the same fallback Elements() uses.
    return design == Design::Nightfall ? QStringLiteral("Nightfall") : QStringLiteral("Toaster");
}

const std::vector<Element>& Elements()
{
    return design == Design::Nightfall ? NightfallElements() : ToasterElements();
}

QSize WindowSize()
{
    // Relies on every table having a "Main Window" row; without it ElementNamed throws.
    return ElementNamed(QStringLiteral("Main Window")).window.size();
}

TimerPlan Timer()
{
    // Nightfall's is compact: the same two hours on a shorter track.
    return design == Design::Nightfall ? TimerPlan{300, 15, 230, 25, 268, 12, false}
                                       : TimerPlan{467, 15, 397, 25, 435, 12, true};
}

QRect TimerPointer()
{
    // Only the first picture is returned; the second lies 15 pixels to its right. Nightfall's pair
    // covers x 352 to 382, between the end of TodayBtn's pictures at 349 and AboutBtn at 390.
    return design == Design::Nightfall ? QRect(352, 0, 15, 18) : QRect(270, 0, 15, 18);
}

const Element& ElementNamed(const QString& name)
{
    // A linear search with an exact, case-sensitive match, limited to the current design. An
    // unknown name throws std::out_of_range instead of returning a default element.
    for (const Element& e : Elements())
        if (name == QLatin1String(e.name))
            return e;
    throw std::out_of_range(name.toStdString());
}

QString RegionText(const Element& e)
{
    const QRect& w = e.window;
    auto region = [](const char* shape, int x, int y, int width, int height, int rx, int ry) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(QLatin1String(shape))
            .arg(x)
            .arg(y)
            .arg(width)
            .arg(height)
            .arg(rx)
            .arg(ry);
    };
    switch (e.kind) {
    case Kind::Window:
        // The window outline uses fixed numbers, not the element's rectangle, so resizing the
        // "Main Window" row means adjusting these too.
        return design == Design::Nightfall ? region("RoundRect", 0, 40, 620, 332, 40, 40)
                                           : region("RoundRect", 89, 58, 531, 322, 40, 40);
    case Kind::Dial:
        return region("Ellipse", w.x(), w.y(), w.width(), w.height(), 0, 0);
    case Kind::Calendar:
        // The frame is 10 pixels wider on each side, and its top is moved 33 down before the
        // margin is taken off. Toaster's calendar at 285, 80 sized 210 x 145 becomes "RoundRect
        // 275 103 230 165 5 5".
        return region("RoundRect", w.x() - 10, w.y() + 33 - 10, w.width() + 20, w.height() + 20, 5, 5);
    case Kind::Text:
        return region("Rect", w.x() - 5, w.y() - 5, w.width() + 10, w.height() + 10, 0, 0);
    case Kind::Push:
    case Kind::TwoState:
    case Kind::Timer:
        // A margin of 5 on every side: Toaster's HideBtn at 399, 66 sized 151 x 17 gives
        // "RoundRect 394 61 161 27 3 3".
        return region("RoundRect", w.x() - 5, w.y() - 5, w.width() + 10, w.height() + 10, 3, 3);
    }
    // Reached only for a value outside the enum, since every Kind returns above; a new Kind needs
    // its own case or it yields a null string.
    return {};
}

std::vector<SheetArea> SheetAreas()
{
    std::vector<SheetArea> areas;
    for (const Element& e : Elements()) {
        // Push keys have three pictures side by side, two-state keys two, the dial and the timer
        // one. AmBtn, 50 wide, therefore occupies 100 pixels from x 267.
        const int pictures = e.kind == Kind::Push ? 3 : e.kind == Kind::TwoState ? 2 : 1;
        // The window, the calendar and the texts have no picture in the sheet, so their zero
        // origin must not be reported as an area.
        if (e.kind == Kind::Push || e.kind == Kind::TwoState || e.kind == Kind::Dial || e.kind == Kind::Timer)
            areas.push_back({e.name, QRect(e.from, QSize(e.window.width() * pictures, e.window.height()))});
    }
    const QRect pointer = TimerPointer();
    // The pointer and the dots are not elements, so they are added by hand after the table's rows.
    areas.push_back({"TimerPointer", QRect(pointer.topLeft(), QSize(pointer.width() * 2, pointer.height()))});
    areas.push_back({"BigPoint", kBigDot});
    areas.push_back({"SmallPoint", kSmallDot});
    return areas;
}

} // namespace art
