// SPDX-License-Identifier: GPL-3.0-or-later
// window_drag.h - moving the main window with the pointer, from a press on it or on a skinned text.
#pragma once

#include "core/firing/busy_flag.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class Skin;

// The busy flag is held from the press to the release, so no alarm is scanned meanwhile.
class WindowDrag
{
public:
    // After a move, a transparent skin repaints what shows of the desktop.
    WindowDrag(BusyState& busy, const Skin& skin) : m_busyState(busy), m_skin(skin) {}

    void Begin(QWidget* window, const QPoint& globalPos);
    void Move(const QPoint& globalPos);
    // Ends the drag; true when the window stands elsewhere than when it began.
    bool End();
    bool Active() const { return m_busy.has_value(); }

private:
    BusyState& m_busyState;
    const Skin& m_skin;
    QPointer<QWidget> m_window;
    QPoint m_origin;
    QRect m_start;
    std::optional<BusyScope> m_busy;
};
