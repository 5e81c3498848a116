// SPDX-License-Identifier: GPL-3.0-or-later
// layout.cpp - the Toaster skin's element table.
#include "layout.h"

#include <stdexcept>

namespace art {

const std::vector<Element>& Elements()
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

const Element& ElementNamed(const QString& name)
{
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
        return region("RoundRect", 89, 58, 531, 322, 40, 40);
    case Kind::Dial:
        return region("Ellipse", w.x(), w.y(), w.width(), w.height(), 0, 0);
    case Kind::Calendar:
        return region("RoundRect", w.x() - 10, w.y() + 33 - 10, w.width() + 20, w.height() + 20, 5, 5);
    case Kind::Text:
        return region("Rect", w.x() - 5, w.y() - 5, w.width() + 10, w.height() + 10, 0, 0);
    case Kind::Push:
    case Kind::TwoState:
    case Kind::Timer:
        return region("RoundRect", w.x() - 5, w.y() - 5, w.width() + 10, w.height() + 10, 3, 3);
    }
    return {};
}

std::vector<SheetArea> SheetAreas()
{
    std::vector<SheetArea> areas;
    for (const Element& e : Elements()) {
        const int pictures = e.kind == Kind::Push ? 3 : e.kind == Kind::TwoState ? 2 : 1;
        if (e.kind == Kind::Push || e.kind == Kind::TwoState || e.kind == Kind::Dial || e.kind == Kind::Timer)
            areas.push_back({e.name, QRect(e.from, QSize(e.window.width() * pictures, e.window.height()))});
    }
    areas.push_back({"TimerPointer", QRect(kTimerPointer.topLeft(),
                                           QSize(kTimerPointer.width() * 2, kTimerPointer.height()))});
    areas.push_back({"BigPoint", kBigDot});
    areas.push_back({"SmallPoint", kSmallDot});
    return areas;
}

} // namespace art
