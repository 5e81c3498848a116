// SPDX-License-Identifier: GPL-3.0-or-later
// logind_power_off.h - powering the computer off through the login manager of the system.
#pragma once

#include "core/firing/alarm_actions.h"

#include <QDBusMessage>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

// The login manager's two calls, answered later on the UI thread. The real one talks to
// systemd-logind over the system bus; tests give a fake, so that no test can power off.
class LoginManager
{
public:
    virtual ~LoginManager() = default;
    // CanPowerOff: `answer` is "yes", "no", "challenge" or "na"; `error` is empty unless the
    // call itself failed (no login manager, no system bus).
    using CanAnswer = std::function<void(const QString& answer, const QString& error)>;
    virtual void CanPowerOff(CanAnswer done) = 0;
    // PowerOff: `failed` runs with the error's text when the manager refuses or the call fails;
    // on success the session ends and nothing more is heard.
    virtual void TurnOff(bool interactive, std::function<void(const QString& error)> failed) = 0;
};

// org.freedesktop.login1 on the system bus, called without blocking.
class LogindManager : public LoginManager
{
public:
    void CanPowerOff(CanAnswer done) override;
    void TurnOff(bool interactive, std::function<void(const QString& error)> failed) override;

    // What the replies say: CanPowerOff's answer or the call's error (one of the two is empty);
    // PowerOff's error, empty when it was accepted.
    static std::pair<QString, QString> CanPowerOffAnswer(const QDBusMessage& reply);
    static QString PowerOffError(const QDBusMessage& reply);
};

class LogindPowerOff : public PowerOff
{
public:
    using ShowError = std::function<void(const QString& text)>;

    // The system's login manager (made only when a power-off is asked for); refusals show in a
    // message box.
    explicit LogindPowerOff(ShowError showError);
    LogindPowerOff(std::shared_ptr<LoginManager> manager, ShowError showError);

    // Asks whether this user may power off ("yes", or "challenge": the system asks for a password
    // itself), and if so asks for the power-off. When the system cannot or will not power off,
    // the user is told why; the program goes on running.
    void TurnOff() override;

    // The message for a refusal, with the system's reason.
    static QString RefusedText(const QString& reason);

private:
    std::shared_ptr<LoginManager> m_manager;
    ShowError m_showError;
};
