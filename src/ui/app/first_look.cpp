// SPDX-License-Identifier: GPL-3.0-or-later
// first_look.cpp - a task held back until the window's first paint.
#include "ui/app/first_look.h"

#include <QEvent>
#include <QWidget>

#include <utility>

FirstLook::FirstLook(QWidget& window, bool startsHidden, std::function<void()> task)
    : m_window(window), m_task(std::move(task))
{
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &FirstLook::Run);
    m_wait.start(startsHidden ? 0 : kLongestWaitMs);
    if (!startsHidden)
        m_window.installEventFilter(this);
}

bool FirstLook::eventFilter(QObject* watched, QEvent* event)
{
    // The paint goes to the screen before the events that come after it: the task is queued
    // behind it.
    if (watched == &m_window && event->type() == QEvent::Paint) {
        m_window.removeEventFilter(this);
        m_wait.start(0);
    }
    return false;
}

void FirstLook::Run()
{
    m_window.removeEventFilter(this);
    m_wait.stop();
    if (auto task = std::exchange(m_task, nullptr))
        task();
}
