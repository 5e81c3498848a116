// skin_element.cpp - placing an element's window, its region, and dragging and editing it in the
// editing mode.
#include "ui/skin/skin_element.h"

#include "firing/busy_flag.h"
#include "ui/skin/geometry_sheet.h"
#include "ui/skin/skin.h"
#include "ui/skin/skin_region.h"

#include <QWidget>

void CSkinElement::MoveToPlacement(QWidget* window)
{
    if (!window)
        return;
    window->setGeometry(params.x, params.y, params.width, params.height);
    window->update();
}

void CSkinElement::Apply()
{
    if (QWidget* window = GetElementWindow()) {
        MoveToPlacement(window);
        RebuildRegion();
    }
}

void CSkinElement::RebuildRegion()
{
    m_region = ElementRegion(params);
}

void CSkinElement::AddRegion()
{
    RebuildRegion();
    Skin().AddToRegionList(this);
}

bool CSkinElement::EditLButtonDown(const QPoint& globalPos)
{
    if (!GeometryEditing())
        return false;
    // The pressed button keeps the pointer's moves coming to this window until it is released.
    lastCursor = {globalPos.x(), globalPos.y()};
    dragging = true;
    return true;
}

bool CSkinElement::EditMouseMove(const QPoint& globalPos)
{
    if (!GeometryEditing())
        return false;
    QWidget* window = GetElementWindow();
    Skin().ShowCursor(CursorRole::ElemConstructor, window);
    if (dragging) {
        const int dx = globalPos.x() - lastCursor.x, dy = globalPos.y() - lastCursor.y;
        params.x += dx, params.y += dy, params.rgnX += dx, params.rgnY += dy;
        lastCursor = {globalPos.x(), globalPos.y()};
        RebuildRegion();
        MoveToPlacement(window);
    }
    return true;
}

bool CSkinElement::EditLButtonUp()
{
    if (!GeometryEditing())
        return false;
    dragging = false;
    if (QWidget* window = GetElementWindow())
        window->update();
    return true;
}

bool CSkinElement::EditRButtonDown()
{
    if (!GeometryEditing())
        return false;
    EditProperties();
    if (QWidget* window = GetElementWindow())
        window->update();
    return true;
}

void CSkinElement::OpenPropertiesSheet(const char* title, bool fromEditable)
{
    CGeomParams copy = params;
    bool accepted = false;
    {
        BusyScope busy;
        CGeometrySheet sheet(QString::fromLatin1(title), copy, fromEditable, GetElementWindow());
        accepted = sheet.exec() == QDialog::Accepted;
    }
    if (accepted) {
        params = copy;
        Apply();
    }
}
