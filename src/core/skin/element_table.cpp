// SPDX-License-Identifier: GPL-3.0-or-later
// element_table.cpp - built-in placements: buttons get a halo, texts a margin, the calendar its band.
#include "core/skin/element_table.h"

#include "core/skin/element_geometry.h"

namespace {
// Holds the built-in placements as short rows and expands each into full GeometryParams, with the
// row's rule deciding how the region follows from the window rectangle. The expanded list is built
// on first use and then shared. The save order and the lookup by name are both derived from it, so
// a new row reaches them without further changes. SetBuiltInDefaults hands a found placement to an
// element as its defaults and leaves the element's current numbers alone.
enum class Rule { Fixed, Button, Text, Calendar };

// Rows are filled by position: picture origin, size, then place. The region fields are read for
// Rule::Fixed only, so rows with another rule leave them out.
struct Row
{
    const char* name;
    int fromX, fromY, width, height, x, y;
    Rule rule;
    int shape = kShapeNone, rgnX = -1, rgnY = -1, rgnWidth = -1, rgnHeight = -1, rgnRX = -1, rgnRY = -1;
};

GeometryParams Placement(const Row& r)
{
    GeometryParams p;
    p.fromX = r.fromX, p.fromY = r.fromY, p.width = r.width, p.height = r.height, p.x = r.x, p.y = r.y;
    const auto region = [&](int shape, int x, int y, int w, int h, int rx, int ry) {
        p.shape = shape, p.rgnX = x, p.rgnY = y, p.rgnWidth = w, p.rgnHeight = h, p.rgnRX = rx, p.rgnRY = ry;
    };
    switch (r.rule) {
    case Rule::Fixed:
        region(r.shape, r.rgnX, r.rgnY, r.rgnWidth, r.rgnHeight, r.rgnRX, r.rgnRY);
        break;
    case Rule::Button:
        // Five pixels of halo on every side: HideBtn at 399,66 with 151x17 gets a region at 394,61
        // with 161x27.
        region(kShapeRoundRect, r.x - 5, r.y - 5, r.width + 10, r.height + 10, 3, 3);
        break;
    case Rule::Text:
        region(kShapeRect, r.x - 5, r.y - 5, r.width + 10, r.height + 10, 0, 0);
        break;
    case Rule::Calendar:
        // The region starts 33 pixels lower before the margin of ten is applied: the calendar at
        // 285,80 with 210x145 gets a region at 275,103 with 230x165.
        region(kShapeRoundRect, r.x - 10, r.y + 33 - 10, r.width + 20, r.height + 20, 5, 5);
        break;
    }
    return p;
}
} // namespace

const std::vector<ElementPlacement>& BuiltInElements()
{
    // A local static is initialized once, even with several threads, and the returned reference
    // stays valid until the program ends.
    static const std::vector<ElementPlacement> elements = [] {
        // The order of the rows is the load order, and SaveOrder() keeps it for everything but the
        // main window.
        const Row rows[] = {
            {"Main Window", 0, 0, 620, 380, 0, 0, Rule::Fixed, kShapeRoundRect, 89, 58, 531, 322, 40, 40},
            {"HideBtn", 0, 96, 151, 17, 399, 66, Rule::Button},
            {"OptionsBtn", 0, 57, 69, 19, 516, 207, Rule::Button},
            {"ListBtn", 0, 19, 69, 19, 516, 145, Rule::Button},
            {"NewBtn", 0, 0, 69, 19, 516, 114, Rule::Button},
            {"FreeNotesBtn", 0, 76, 122, 19, 462, 273, Rule::Button},
            {"HelpBtn", 0, 38, 69, 19, 516, 176, Rule::Button},
            {"MinimizeBtn", 207, 37, 16, 12, 556, 65, Rule::Button},
            {"ExitBtn", 207, 49, 16, 12, 577, 65, Rule::Button},
            {"PrevBtn", 207, 0, 21, 12, 285, 245, Rule::Button},
            {"NextBtn", 207, 12, 21, 12, 429, 245, Rule::Button},
            {"TodayBtn", 207, 24, 35, 12, 460, 245, Rule::Button},
            {"PmBtn", 267, 186, 50, 26, 168, 274, Rule::Button},
            {"AmBtn", 267, 160, 50, 26, 108, 274, Rule::Button},
            {"24Btn", 267, 212, 50, 26, 228, 274, Rule::Button},
            {"AboutBtn", 320, 0, 10, 31, 609, 325, Rule::Button},
            {"Clock Scale", 0, 160, 266, 266, 0, 0, Rule::Fixed, kShapeEllipse, 0, 0, 266, 266, 0, 0},
            {"Timer", 0, 113, 467, 47, 114, 310, Rule::Button},
            {"Calendar", 0, 0, 210, 145, 285, 80, Rule::Calendar},
            // The texts fill the room between their neighbours, so that the longest month name
            // with its year, and the warning, show whole.
            {"MonthYearTxt", 0, 0, 122, 20, 307, 241, Rule::Text},
            {"PastTxt", 0, 0, 150, 20, 294, 272, Rule::Text},
        };
        std::vector<ElementPlacement> list;
        for (const Row& r : rows)
            list.push_back({r.name, Placement(r)});
        return list;
    }();
    return elements;
}

const std::vector<std::string>& SaveOrder()
{
    static const std::vector<std::string> order = [] {
        std::vector<std::string> names;
        for (const auto& e : BuiltInElements())
            if (e.name != "Main Window")
                names.push_back(e.name);
        // The loop passed over this name, so it is listed once, at the end.
        names.push_back("Main Window");
        return names;
    }();
    return order;
}

GeometryParams BuiltInPlacement(std::string_view name)
{
    // The match is exact, including case, unlike section names in the INI file.
    for (const auto& e : BuiltInElements())
        if (e.name == name)
            return e.defaults;
    // An unknown name gets a 10x10 window at 0,0 with no shape and -1 for the picture origin.
    return {};
}

void SetBuiltInDefaults(ElementGeometry& element)
{
    const GeometryParams p = BuiltInPlacement(element.name);
    // SetDefaults takes the size before the place; all arguments are int, so a swapped pair would
    // still compile.
    element.SetDefaults(p.fromX, p.fromY, p.width, p.height, p.x, p.y, p.shape, p.rgnX, p.rgnY, p.rgnWidth,
                        p.rgnHeight, p.rgnRX, p.rgnRY);
}
