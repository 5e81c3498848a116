// SPDX-License-Identifier: GPL-3.0-or-later
// skin_element.cpp - placing an element's window, its region, and dragging and editing it in the
// editing mode.
#include "ui/skin/skin_element.h"

#include "core/firing/busy_flag.h"
#include "ui/skin/geometry_sheet.h"
#include "ui/skin/skin.h"
#include "ui/skin/skin_region.h"

#include <QWidget>

// Keeps the element's window and its outline region in step with params: Apply places the window
// and then rebuilds the region, and an editing drag shifts params first and derives both from it.
// A press starts the drag, moves add the pointer's steps, and the release ends it; outside the
// editing mode the four handlers return false and change nothing. The properties sheet edits a
// copy, which replaces params only when it is accepted.
void SkinElement::MoveToPlacement(QWidget* window)
{
    if (!window)
        return;
    window->setGeometry(params.x, params.y, params.width, params.height);
    window->update();
}

void SkinElement::Apply()
{
    // Without a window the region stays as it was; AddRegion rebuilds it regardless, which is how
    // a WindowlessElement gets one.
    if (QWidget* window = GetElementWindow()) {
        MoveToPlacement(window);
        RebuildRegion();
    }
}

void SkinElement::RebuildRegion()
{
    m_region = ElementRegion(params);
}

void SkinElement::AddRegion()
{
    RebuildRegion();
    m_skin.AddToRegionList(this);
}

bool SkinElement::EditPress(const QPoint& globalPos)
{
    if (!EditingLayout())
        return false;
    // The pressed button keeps the pointer's moves coming to this window until it is released.
    lastCursor = {globalPos.x(), globalPos.y()};
    dragging = true;
    return true;
}

bool SkinElement::EditMove(const QPoint& globalPos)
{
    if (!EditingLayout())
        return false;
    QWidget* window = GetElementWindow();
    m_skin.ShowCursor(CursorRole::ElemConstructor, window);
    if (dragging) {
        const int dx = globalPos.x() - lastCursor.x, dy = globalPos.y() - lastCursor.y;
        // The region's origin takes the same step as the window, so the outline keeps its offset:
        // a pointer going from 100 to 103 adds 3 to both x and rgnX.
        params.x += dx, params.y += dy, params.rgnX += dx, params.rgnY += dy;
        // The next move measures from here; otherwise it would add the distance already covered
        // again.
        lastCursor = {globalPos.x(), globalPos.y()};
        RebuildRegion();
        MoveToPlacement(window);
    }
    return true;
}

bool SkinElement::EditRelease()
{
    if (!EditingLayout())
        return false;
    dragging = false;
    if (QWidget* window = GetElementWindow())
        window->update();
    return true;
}

bool SkinElement::EditContextPress()
{
    if (!EditingLayout())
        return false;
    EditProperties();
    if (QWidget* window = GetElementWindow())
        window->update();
    return true;
}

void SkinElement::OpenPropertiesSheet(const char* title, bool fromEditable)
{
    GeometryParams copy = params;
    bool accepted = false;
    {
        // Held only if a busy state was set, and released at the end of this block, before Apply
        // runs.
        std::optional<BusyScope> busy;
        if (m_busy)
            busy.emplace(*m_busy);
        GeometrySheet sheet(QString::fromLatin1(title), copy, fromEditable, m_skin.DialogColor(),
                            GetElementWindow());
        accepted = sheet.exec() == QDialog::Accepted;
    }
    if (accepted) {
        params = copy;
        Apply();
    }
}
