// geometry.h - a skin element: its section, built-in and current placement, load and save.
#pragma once

#include "skin/geom_params.h"
#include "skin/skin_values.h"

#include <string>

// The geometry editing mode of the process: while it is on, elements are dragged and edited
// instead of doing their own work.
bool& GeometryEditing();

// Every skinned window (main window, buttons, texts, clock face, timer, calendar) derives from
// this as a second base. The window-side operations (cursor, window, move, region, properties)
// are added by CSkinElement in the ui layer, which is what owners of windows derive from.
class CGeometry
{
public:
    explicit CGeometry(std::string elementName) : name(std::move(elementName)) {}
    virtual ~CGeometry() = default;
    CGeometry(const CGeometry&) = delete;
    CGeometry& operator=(const CGeometry&) = delete;

    void SetDefaults(int fromX, int fromY, int width, int height, int x, int y, int shape, int rgnX, int rgnY,
                     int rgnWidth, int rgnHeight, int rgnRX, int rgnRY);
    // Reads "FromPoint", "Window" and "Region" of the element's section (defaults from
    // `defaults`, parsed into `params`), then the element's extra keys.
    void Load();
    // Writes the three keys from `params`, then the extra keys (none so far); false when a key
    // could not be written.
    bool Save();
    // params := defaults, then Apply.
    void RestoreDefaults();
    // Moves the element's window to its placement and rebuilds its region; nothing without a window.
    virtual void Apply() {}

    CGeomParams params;
    const std::string name;
    CGeomParams defaults;
    bool dragging = false;
    SkinPoint lastCursor; // screen position at the last step of an editing drag

protected:
    virtual void LoadExtra() {}
    virtual void SaveExtra() {}
};
