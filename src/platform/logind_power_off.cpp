// SPDX-License-Identifier: GPL-3.0-or-later
// logind_power_off.cpp - powering the computer off through the login manager of the system.
#include "platform/logind_power_off.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
// Powers the computer off in two asynchronous steps: the login manager is asked whether this user
// may, and only "yes" or "challenge" leads to the request itself. Both calls go through one
// helper, which hands over either the bus reply or an error message made here, so the same reply
// readers serve both cases. Each refusal or error ends as a text for the user.
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

// Calls a method of the manager and hands the reply message to `done` on the UI thread.
void Call(const QString& method, const QVariantList& arguments, std::function<void(const QDBusMessage&)> done)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    QDBusConnection bus = QDBusConnection::systemBus();
    // Without a bus, done runs at once, before Call returns; otherwise it runs from the event
    // loop.
    if (!bus.isConnected()) {
        done(QDBusMessage::createError(bus.lastError()));
        return;
    }
    // An interactive power-off may wait for the user to authenticate: no timeout of ours.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, -1));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [done = std::move(done)](QDBusPendingCallWatcher* call) {
                         // Deleted later because the watcher is still emitting its signal here.
                         call->deleteLater();
                         done(call->reply());
                     });
}

QString ErrorOf(const QDBusMessage& reply)
{
    // The message is preferred, then the error's name. The fixed text as last resort keeps the
    // result from being empty, which callers would read as success.
    const QString text = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return text.isEmpty() ? QStringLiteral("no answer from the login manager") : text;
}

} // namespace

std::pair<QString, QString> LogindManager::CanPowerOffAnswer(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {{}, ErrorOf(reply)};
    // A reply without a usable string becomes an error, so answer and error are never both empty.
    if (reply.arguments().isEmpty() || reply.arguments().constFirst().toString().isEmpty())
        return {{}, QStringLiteral("the login manager gave no answer")};
    return {reply.arguments().constFirst().toString(), {}};
}

QString LogindManager::PowerOffError(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage ? QString() : ErrorOf(reply);
}

void LogindManager::CanPowerOff(CanAnswer done)
{
    Call(QStringLiteral("CanPowerOff"), {}, [done = std::move(done)](const QDBusMessage& reply) {
        const auto [answer, error] = CanPowerOffAnswer(reply);
        done(answer, error);
    });
}

void LogindManager::TurnOff(bool interactive, std::function<void(const QString& error)> failed)
{
    Call(QStringLiteral("PowerOff"), {interactive}, [failed = std::move(failed)](const QDBusMessage& reply) {
        // An accepted request is silent: failed runs only for an error.
        if (const QString error = PowerOffError(reply); !error.isEmpty())
            failed(error);
    });
}

LogindPowerOff::LogindPowerOff(ShowError showError) : m_showError(std::move(showError)) {}

LogindPowerOff::LogindPowerOff(std::shared_ptr<LoginManager> manager, ShowError showError)
    : m_manager(std::move(manager)), m_showError(std::move(showError))
{}

QString LogindPowerOff::RefusedText(const QString& reason)
{
    return QStringLiteral("The computer could not be powered off.\n%1").arg(reason);
}

void LogindPowerOff::TurnOff()
{
    if (!m_manager)
        m_manager = std::make_shared<LogindManager>();
    // The callbacks hold the manager, so an answer arriving late still finds it.
    std::shared_ptr<LoginManager> manager = m_manager;
    // Copied so that the callbacks need nothing from this object, which may be gone when the
    // answer arrives.
    ShowError showError = m_showError;
    manager->CanPowerOff([manager, showError](const QString& answer, const QString& error) {
        if (!error.isEmpty()) {
            showError(RefusedText(QStringLiteral("The login manager could not be asked: %1").arg(error)));
            return;
        }
        if (answer == QLatin1String("yes") || answer == QLatin1String("challenge")) {
            // "challenge" passes true, which lets the system ask for authentication; "yes" passes
            // false.
            manager->TurnOff(answer == QLatin1String("challenge"), [showError](const QString& refusal) {
                showError(RefusedText(QStringLiteral("The login manager refused: %1").arg(refusal)));
            });
            return;
        }
        // Left here are "na", which concerns the machine, and the other answers, such as "no",
        // which are quoted in the text.
        showError(RefusedText(
            answer == QLatin1String("na")
                ? QStringLiteral("This system cannot power off.")
                : QStringLiteral("This user is not allowed to power off the computer (%1).").arg(answer)));
    });
}
