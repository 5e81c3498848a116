// SPDX-License-Identifier: GPL-3.0-or-later
// skin_element.h - a skin element with a window: cursor, placement, region and the editing drag.
#pragma once

#include "core/skin/element_geometry.h"
#include "ui/skin/layout_editing.h"

#include <QPoint>
#include <QRegion>

#include <optional>

class BusyState;
class Skin;
class QWidget;

class SkinElement : public ElementGeometry
{
public:
    // The element draws with the skin's pictures and cursors and adds to its outline, and is
    // dragged and edited while the layout is being edited; both must outlive the element.
    SkinElement(std::string elementName, Skin& skin, const LayoutEditing& editing)
        : ElementGeometry(std::move(elementName)), m_skin(skin), m_editing(editing)
    {}

    Skin& GetSkin() const { return m_skin; }
    bool EditingLayout() const { return m_editing.On(); }

    // Shows the cursor of this element kind over its window.
    virtual void SetHoverCursor() = 0;
    // The element's window, or nullptr while it has none.
    virtual QWidget* GetElementWindow() = 0;
    // Moves the window to the placement and repaints it.
    virtual void MoveToPlacement(QWidget* window);
    // Opens the element's properties (the editing mode's right click): by default the sheet
    // "Main Window Options" with an editable picture origin.
    virtual void EditProperties() { OpenPropertiesSheet("Main Window Options", true); }
    // Hooks around one load of the element: state to reset first, work to do after placing.
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}

    void Apply() override;
    // Rebuilds the region and adds this element to the skin's list of outline regions.
    void AddRegion();
    void RebuildRegion();
    // In main-window coordinates; nothing when the shape is none.
    const std::optional<QRegion>& Region() const { return m_region; }

    // The editing mode's mouse handling: each answers whether it took the event, which it does
    // exactly while the editing mode is on.
    bool EditPress(const QPoint& globalPos);
    bool EditMove(const QPoint& globalPos);
    bool EditRelease();
    bool EditContextPress();

    // The busy state the properties sheet holds while it is open; set by the window the
    // element belongs to (an element on its own has no heartbeat to hold off).
    void SetBusyState(BusyState& busy) { m_busy = &busy; }

protected:
    // Runs the region properties sheet modally on a copy of `params`; OK takes the copy and
    // applies it, Cancel changes nothing.
    void OpenPropertiesSheet(const char* title, bool fromEditable);

private:
    Skin& m_skin;
    const LayoutEditing& m_editing;
    std::optional<QRegion> m_region;
    BusyState* m_busy = nullptr;
};

// An element whose window is built elsewhere and later: it still loads and saves its placement
// and region and adds to the window outline.
class WindowlessElement : public SkinElement
{
public:
    using SkinElement::SkinElement;
    void SetHoverCursor() override {}
    QWidget* GetElementWindow() override { return nullptr; }
};
