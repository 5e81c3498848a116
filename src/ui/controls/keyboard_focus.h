// SPDX-License-Identifier: GPL-3.0-or-later
// keyboard_focus.h - what the skinned buttons share for the keyboard: the focus ring and Enter.
#pragma once

#include <QObject>

class QAbstractButton;
class QColor;
class QPainter;

// Watches one button: Return and Enter click it, as Space does, and it notes whether the focus
// came by the keyboard (Tab, a shortcut), or came back with its window or after a menu to a
// button that showed the ring before. A click gives a button the focus too, but shows no ring.
class KeyboardFocus : public QObject
{
public:
    // A member of the button it watches (it needs no parent).
    explicit KeyboardFocus(QAbstractButton* button);

    // Whether the button shows its focus ring now.
    bool RingShown() const;
    // A two-pixel rounded ring just inside the button's rectangle, when it shows.
    void PaintRing(QPainter& painter, const QColor& color) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_button;
    bool m_byKeyboard = false;
};
