// SPDX-License-Identifier: GPL-3.0-or-later
// skin_toggle_button.cpp - the off picture and the on picture one button width to its right.
#include "ui/controls/skin_toggle_button.h"

#include "ui/skin/skin.h"

#include <QMouseEvent>
#include <QPainter>

// Draws one of two pictures lying side by side in the skin's controls image, chosen by a flag that
// the owner sets; a click does not change the flag here. Mouse events pass through the
// layout-editing calls first, and those they decline reach QAbstractButton, which turns them into
// clicks.
SkinToggleButton::SkinToggleButton(const std::string& section, Skin& skin, const LayoutEditing& editing,
                                   QWidget* parent)
    : QAbstractButton(parent), SkinElement(section, skin, editing)
{
    setObjectName(QString::fromStdString(section));
    setMouseTracking(true);
}

void SkinToggleButton::SetOn(bool on)
{
    m_on = on;
    update();
}

void SkinToggleButton::SetHoverCursor()
{
    GetSkin().ShowCursor(CursorRole::Button, this);
}

void SkinToggleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The on picture starts where the off picture ends: with fromX 40 and width 20, off is read
    // from x 40 and on from x 60.
    GetSkin().DrawControls(
        painter, QRect(0, 0, params.width, params.height),
        QRect(params.fromX + (m_on ? params.width : 0), params.fromY, params.width, params.height));
    m_keyboard.PaintRing(painter, GetSkin().FocusColor());
}

void SkinToggleButton::mouseMoveEvent(QMouseEvent* event)
{
    if (EditMove(event->globalPosition().toPoint()))
        return;
    SetHoverCursor();
    QAbstractButton::mouseMoveEvent(event);
}

void SkinToggleButton::mousePressEvent(QMouseEvent* event)
{
    // A left press taken by layout editing returns before the base class sees it, so the button
    // does not go down. A right press still goes on to the base class, which acts on the left
    // button alone.
    if (event->button() == Qt::RightButton)
        EditContextPress();
    else if (event->button() == Qt::LeftButton && EditPress(event->globalPosition().toPoint()))
        return;
    else
        SetHoverCursor();
    QAbstractButton::mousePressEvent(event);
}

void SkinToggleButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && EditRelease())
        return;
    SetHoverCursor();
    QAbstractButton::mouseReleaseEvent(event);
}
