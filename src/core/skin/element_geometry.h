// SPDX-License-Identifier: GPL-3.0-or-later
// element_geometry.h - a skin element: its section, built-in and current placement, load and save.
#pragma once

#include "core/skin/geometry_params.h"
#include "core/skin/skin_file.h"

#include <string>

// Every skinned window (main window, buttons, texts, clock face, timer, calendar) derives from
// this as a second base. The window-side operations (cursor, window, move, region, properties)
// are added by SkinElement in the ui layer, which is what owners of windows derive from.
class ElementGeometry
{
public:
    explicit ElementGeometry(std::string elementName) : name(std::move(elementName)) {}
    virtual ~ElementGeometry() = default;
    ElementGeometry(const ElementGeometry&) = delete;
    ElementGeometry& operator=(const ElementGeometry&) = delete;

    void SetDefaults(int fromX, int fromY, int width, int height, int x, int y, int shape, int rgnX, int rgnY,
                     int rgnWidth, int rgnHeight, int rgnRX, int rgnRY);
    // Reads "FromPoint", "Window" and "Region" of the element's section (defaults from
    // `defaults`, parsed into `params`), then the element's extra keys.
    void Load(const SkinFile& file);
    // Writes the three keys from `params`; false when a key could not be written.
    bool Save(SkinFile& file) const;
    // params := defaults, then Apply.
    void RestoreDefaults();
    // Moves the element's window to its placement and rebuilds its region; nothing without a window.
    virtual void Apply() {}

    GeometryParams params;
    const std::string name;
    GeometryParams defaults;
    bool dragging = false;
    SkinPoint lastCursor; // screen position at the last step of an editing drag

protected:
    virtual void LoadExtra(const SkinFile& /*file*/) {}
};
