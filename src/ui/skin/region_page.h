// SPDX-License-Identifier: GPL-3.0-or-later
// region_page.h - the "Window/Region properties" page: an element's window, picture origin and region
// as twelve integer boxes and a shape list.
#pragma once

#include "core/skin/geometry_params.h"
#include "ui/controls/skin_colored_dialog.h"

#include <array>

class QComboBox;
class QLineEdit;

class RegionPage : public SkinColoredPage
{
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Window/Region properties";
    static constexpr const char* kNotAnInteger = "Please enter an integer.";

    // Shows the values of `params`; the picture origin boxes are disabled unless fromEditable.
    RegionPage(GeometryParams& params, bool fromEditable, const QColor& dialogColor,
               QWidget* parent = nullptr);

    // OK of the sheet: every box must hold an integer, or the user is told so, the focus goes
    // to the first box that does not, and nothing is written. Otherwise the twelve numbers go
    // into the params, and the shape when the list names one of its items.
    bool Save();

private:
    // The boxes in the order in which they are checked (window, picture origin, region), each
    // with its field.
    struct Box
    {
        QLineEdit* edit;
        int* field;
    };
    QLineEdit* AddBox(const char* name, int* field);
    // The item the list's text names (0, 1, 2), or -1.
    int ChosenShape() const;

    GeometryParams& m_params;
    std::array<Box, 12> m_boxes{};
    std::size_t m_boxCount = 0;
    QComboBox* m_shape = nullptr;
};
