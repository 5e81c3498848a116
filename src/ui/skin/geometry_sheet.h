// SPDX-License-Identifier: GPL-3.0-or-later
// geometry_sheet.h - the modal properties sheet of a skin element: one region properties page,
// OK and Cancel.
#pragma once

#include "core/skin/geometry_params.h"
#include "ui/controls/skin_colored_dialog.h"

class RegionPage;

class GeometrySheet : public SkinColoredDialog
{
    Q_OBJECT
public:
    // Works on `params` (a working copy); OK writes the page into it, Cancel leaves it alone.
    GeometrySheet(const QString& title, GeometryParams& params, bool fromEditable, const QColor& dialogColor,
                  QWidget* parent = nullptr);

    RegionPage* Page() const { return m_page; }

    // Closes only when every box of the page holds an integer.
    void accept() override;

private:
    RegionPage* m_page;
};
