// SPDX-License-Identifier: GPL-3.0-or-later
// element_table.h - the skin elements of the main window with their built-in placements and orders.
#pragma once

#include "core/skin/geometry_params.h"

#include <string>
#include <string_view>
#include <vector>

class ElementGeometry;

struct ElementPlacement
{
    std::string name;
    GeometryParams defaults;
};

// Every element in load order, "Main Window" first.
const std::vector<ElementPlacement>& BuiltInElements();
// Section names in the order in which all elements are saved ("Main Window" last).
const std::vector<std::string>& SaveOrder();
// The built-in placement and region of a named element; construction values for an unknown name.
GeometryParams BuiltInPlacement(std::string_view name);
// SetDefaults of the element with its built-in placement and region.
void SetBuiltInDefaults(ElementGeometry& element);
