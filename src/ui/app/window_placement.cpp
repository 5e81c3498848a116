// SPDX-License-Identifier: GPL-3.0-or-later
// window_placement.cpp - the main window's position in the settings, restored when it is on a screen.
#include "ui/app/window_placement.h"

#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace {
constexpr int kUnset = std::numeric_limits<int>::min();
constexpr int kRestMs = 500; // a drag sends many moves; store the place where it ended
} // namespace

WindowPlacement::WindowPlacement(QWidget& window, const Settings& settings, QObject* parent)
    : QObject(parent), m_window(window), m_settings(settings)
{
    m_saveSoon.setSingleShot(true);
    m_saveSoon.setInterval(kRestMs);
    connect(&m_saveSoon, &QTimer::timeout, this, &WindowPlacement::Save);
    m_window.installEventFilter(this);
}

WindowPlacement::~WindowPlacement()
{
    m_window.removeEventFilter(this);
    if (m_saveSoon.isActive())
        Save();
}

bool WindowPlacement::IsOnAScreen(const QPoint& position, const QSize& size)
{
    const QPoint centre = QRect(position, size).center();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(centre))
            return true;
    return false;
}

bool WindowPlacement::Restore()
{
    const ProfileStore& store = m_settings.Store();
    const std::string& section = m_settings.section;
    const int left = store.GetInt(section, kLeftKey, kUnset);
    const int top = store.GetInt(section, kTopKey, kUnset);
    if (left == kUnset || top == kUnset || !IsOnAScreen(QPoint(left, top), m_window.size()))
        return false;
    m_window.move(left, top);
    m_saveSoon.stop(); // nothing new to store
    return true;
}

void WindowPlacement::Save()
{
    m_saveSoon.stop();
    ProfileStore& store = m_settings.Store();
    const std::string& section = m_settings.section;
    const QPoint position = m_window.pos();
    store.BeginWrites();
    store.WriteInt(section, kLeftKey, position.x());
    store.WriteInt(section, kTopKey, position.y());
    store.EndWrites(); // a failure keeps the old place; nothing to tell the user
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Move && m_window.isVisible())
        m_saveSoon.start();
    return false;
}
