// SPDX-License-Identifier: GPL-3.0-or-later
// clock_change_watch.h - tells at once when the wall clock is set, or the machine resumes from
// sleep: a timer on the real-time clock that the kernel cancels whenever that clock steps.
#pragma once

#include <QObject>

class QSocketNotifier;

class ClockChangeWatch : public QObject
{
    Q_OBJECT
public:
    explicit ClockChangeWatch(QObject* parent = nullptr);
    ~ClockChangeWatch() override;
    ClockChangeWatch(const ClockChangeWatch&) = delete;
    ClockChangeWatch& operator=(const ClockChangeWatch&) = delete;

    // False where the system offers no such timer; the program then learns of a changed clock at
    // its next tick.
    bool Watching() const { return m_fd >= 0; }

signals:
    // The wall clock was set, or the machine woke up.
    void clockChanged();

private:
    // Sets the timer far ahead, to be cancelled by the next step of the clock.
    bool Arm();
    void OnReadable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
