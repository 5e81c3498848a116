// SPDX-License-Identifier: GPL-3.0-or-later
// keyboard_focus.cpp - the focus ring and Enter of the skinned buttons.
#include "ui/controls/keyboard_focus.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>

namespace {
// Filters one button's events, noting at each focus-in whether the keyboard brought the focus and
// turning Return and Enter into a click. The filter only requests repaints; the ring appears when
// the button's own paint code calls PaintRing.
bool ByKeyboard(Qt::FocusReason reason, bool before)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return before;
    default:
        return false;
    }
}
} // namespace

KeyboardFocus::KeyboardFocus(QAbstractButton* button) : m_button(button)
{
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
}

bool KeyboardFocus::RingShown() const
{
    // m_byKeyboard keeps its value after the focus leaves, so that a returning focus can consult
    // it; hence the separate hasFocus test.
    return m_byKeyboard && m_button->hasFocus();
}

void KeyboardFocus::PaintRing(QPainter& painter, const QColor& color) const
{
    if (!RingShown())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 2));
    // Half of the 2-pixel pen falls outside its path, so the 1-pixel inset keeps the stroke within
    // the widget.
    painter.drawRoundedRect(QRectF(m_button->rect()).adjusted(1, 1, -1, -1), 4, 4);
    painter.restore();
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        m_byKeyboard = ByKeyboard(static_cast<QFocusEvent*>(event)->reason(), m_byKeyboard);
        m_button->update();
        break;
    case QEvent::FocusOut:
        m_button->update();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            break;
        // Auto-repeats of a held key are swallowed without a second click.
        if (!key->isAutoRepeat())
            m_button->animateClick();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
