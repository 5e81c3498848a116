// SPDX-License-Identifier: GPL-3.0-or-later
// sleep_watch.cpp - hears from systemd-logind when the machine goes to sleep and wakes up again.
#include "platform/sleep_watch.h"

#include <QDBusConnection>

bool SleepWatch::Listen(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    return bus.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                       QStringLiteral("PrepareForSleep"), this, SLOT(OnPrepareForSleep(bool)));
}

void SleepWatch::OnPrepareForSleep(bool sleeping)
{
    if (sleeping)
        emit goingToSleep();
    else
        emit wokeUp();
}
