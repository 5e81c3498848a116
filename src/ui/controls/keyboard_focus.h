// SPDX-License-Identifier: GPL-3.0-or-later
// keyboard_focus.h - what the skinned buttons share for the keyboard: the focus ring and Enter.
#pragma once

#include <Qt>

class QAbstractButton;
class QColor;
class QKeyEvent;
class QPainter;
class QWidget;

// Whether a control that gets the focus for the reason shows its focus ring: it came by the
// keyboard (Tab, a shortcut), or it comes back with its window or after a menu and showed the
// ring before (shownBefore). A click gives a button the focus too, but shows no ring.
bool RingAfterFocusIn(Qt::FocusReason reason, bool shownBefore);
// A two-pixel rounded ring just inside the widget's rectangle.
void PaintFocusRing(QPainter& painter, const QWidget* widget, const QColor& color);
// Return and Enter click the focused button, as Space does; true when the key was one of them.
bool ClickOnEnter(QAbstractButton* button, const QKeyEvent* event);
