// SPDX-License-Identifier: GPL-3.0-or-later
// sleep_watch.h - hears from systemd-logind when the machine goes to sleep and wakes up again.
#pragma once

#include <QObject>

class QDBusConnection;

class SleepWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kService = "org.freedesktop.login1";
    static constexpr const char* kPath = "/org/freedesktop/login1";
    static constexpr const char* kInterface = "org.freedesktop.login1.Manager";

    explicit SleepWatch(QObject* parent = nullptr) : QObject(parent) {}

    // Listens for logind's PrepareForSleep on the bus (the system bus in the program); false
    // without a bus, and nothing is ever heard then.
    bool Listen(QDBusConnection bus);

signals:
    void goingToSleep();
    void wokeUp();

private slots:
    void OnPrepareForSleep(bool sleeping);
};
