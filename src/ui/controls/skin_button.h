// SPDX-License-Identifier: GPL-3.0-or-later
// skin_button.h - a skinned push button with three looks: normal, pointer over it, pressed.
// Hover comes from enter and leave events and, in the few pixels around the button that still
// count as over it, from the pointer moves the button's window receives: the button never grabs
// the pointer, so a click elsewhere always reaches its target. With the keyboard focus it shows a
// ring in the skin's focus color, and Space, Return and Enter press it.
#pragma once

#include "ui/controls/keyboard_focus.h"
#include "ui/skin/skin_element.h"

#include <QAbstractButton>

class SkinButton : public QAbstractButton, public SkinElement
{
    Q_OBJECT
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2 };

    SkinButton(const std::string& section, Skin& skin, const LayoutEditing& editing, QWidget* parent);

    int State() const { return m_state; }
    // Pointer moves closer together than this many milliseconds are ignored.
    int moveInterval = 200;

    void SetHoverCursor() override;
    QWidget* GetElementWindow() override { return this; }
    void AfterLoad() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Redraws only when the state differs from the one drawn last.
    void SetState(int state);
    bool NearButton(const QPoint& pos) const;
    // Follows the pointer over the rest of the window while it stays in the widened rectangle.
    void WatchMargin(bool on);

    int m_state = Normal;
    int m_drawnState = Normal;
    qint64 m_lastMoveTick = 0;
    bool m_watchingMargin = false;
    KeyboardFocus m_keyboard{this};
};
