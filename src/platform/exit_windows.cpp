// exit_windows.cpp - powering the computer off through the login manager of the system.
#include "platform/exit_windows.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

// Asks the login manager over the system bus whether this user may power off, waits for the
// answer, and requests the power-off only when it is "yes".
void CExitWindows::PowerOff()
{
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"),
                           QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
    if (!manager.isValid())
        return;
    const QDBusReply<QString> may = manager.call(QStringLiteral("CanPowerOff"));
    if (!may.isValid() || may.value() != QLatin1String("yes"))
        return;
    // Sent without waiting for a reply.
    manager.call(QDBus::NoBlock, QStringLiteral("PowerOff"), false);
}
