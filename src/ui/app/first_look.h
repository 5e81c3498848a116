// SPDX-License-Identifier: GPL-3.0-or-later
// first_look.h - work that can wait until the window has first been painted.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

// Runs a task once, as soon as the window's first paint has reached the screen: at once when the
// window starts hidden, and after a short wait when no paint comes (a window mapped where nothing
// of it shows).
class FirstLook : public QObject
{
public:
    static constexpr int kLongestWaitMs = 500;

    FirstLook(QWidget& window, bool startsHidden, std::function<void()> task);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run();

    QWidget& m_window;
    std::function<void()> m_task;
    QTimer m_wait;
};
