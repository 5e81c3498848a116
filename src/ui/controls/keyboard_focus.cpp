// SPDX-License-Identifier: GPL-3.0-or-later
// keyboard_focus.cpp - the focus ring and Enter of the skinned buttons.
#include "ui/controls/keyboard_focus.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

bool RingAfterFocusIn(Qt::FocusReason reason, bool shownBefore)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return shownBefore;
    default:
        return false;
    }
}

void PaintFocusRing(QPainter& painter, const QWidget* widget, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 2));
    painter.drawRoundedRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1), 4, 4);
    painter.restore();
}

bool ClickOnEnter(QAbstractButton* button, const QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    if (!event->isAutoRepeat())
        button->animateClick();
    return true;
}
