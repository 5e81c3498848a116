// color_radio_btn.cpp - the off picture and the on picture one button width to its right.
#include "ui/controls/color_radio_btn.h"

#include "ui/skin/skin.h"

#include <QMouseEvent>
#include <QPainter>

// Draws one of two neighbouring pieces of the skin's controls picture, chosen by the flag that
// SetOn stores. The mouse handlers offer moves, left presses and left releases to the
// layout-editing calls first, and when those return true, QAbstractButton does not get the event.
// None of these handlers changes the flag, so a click alters the picture only once SetOn is
// called.
CColorRadioBtn::CColorRadioBtn(const std::string& section, QWidget* parent)
    : QAbstractButton(parent), CSkinElement(section)
{
    setObjectName(QString::fromStdString(section));
    setText(QString::fromStdString(section)); // names the button for accessibility; never drawn
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CColorRadioBtn::SetOn(bool on)
{
    m_on = on;
    update();
}

void CColorRadioBtn::SetHoverCursor()
{
    Skin().ShowCursor(CursorRole::Button, this);
}

void CColorRadioBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // With fromX 100 and width 20, off is copied from x 100 and on from x 120.
    painter.drawImage(
        QRect(0, 0, params.width, params.height), Skin().Controls(),
        QRect(params.fromX + (m_on ? params.width : 0), params.fromY, params.width, params.height));
}

void CColorRadioBtn::mouseMoveEvent(QMouseEvent* event)
{
    if (EditMouseMove(event->globalPosition().toPoint()))
        return;
    SetHoverCursor();
    QAbstractButton::mouseMoveEvent(event);
}

void CColorRadioBtn::mousePressEvent(QMouseEvent* event)
{
    // A right press still reaches the base class after EditRButtonDown.
    if (event->button() == Qt::RightButton)
        EditRButtonDown();
    else if (event->button() == Qt::LeftButton && EditLButtonDown(event->globalPosition().toPoint()))
        return;
    else
        SetHoverCursor();
    QAbstractButton::mousePressEvent(event);
}

void CColorRadioBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && EditLButtonUp())
        return;
    SetHoverCursor();
    QAbstractButton::mouseReleaseEvent(event);
}
