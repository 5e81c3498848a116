// SPDX-License-Identifier: GPL-3.0-or-later
// window_drag.cpp - the window follows the pointer by the distance it moved since the press.
#include "ui/skin/window_drag.h"

#include "ui/skin/skin.h"

void WindowDrag::Begin(QWidget* window, const QPoint& globalPos)
{
    m_window = window;
    m_origin = globalPos;
    m_start = window->frameGeometry();
    if (!m_busy)
        m_busy.emplace(m_busyState);
}

void WindowDrag::Move(const QPoint& globalPos)
{
    if (Active() && m_window)
        m_window->move(m_start.topLeft() + (globalPos - m_origin));
}

bool WindowDrag::End()
{
    if (!Active())
        return false;
    const bool moved = m_window && m_window->frameGeometry() != m_start;
    m_busy.reset();
    if (moved && m_skin.HasTransparency() != 0)
        m_skin.InvalidateAlphaRegion(m_window);
    return moved;
}
