// SPDX-License-Identifier: GPL-3.0-or-later
// Powering off through the login manager, with a fake manager: no test here can power off. A
// refusal or a missing manager is told to the user; only "yes" and "challenge" ask to power off.
#include "platform/logind_power_off.h"

#include <QDBusMessage>
#include <QStringList>

#include <gtest/gtest.h>

namespace {
// Checks the two halves of powering off separately. LogindPowerOff first asks the manager whether
// it may power off, then either asks it to do so or passes a message to a callback; this fake
// records those calls and gives prepared answers. It answers before returning, so the whole
// exchange is over when TurnOff comes back and no event loop is needed. The second test covers
// LogindManager's reading of D-Bus replies, using messages built in memory.
class FakeLoginManager : public LoginManager
{
public:
    // Set by the test before the call. An empty powerOffError stands for success.
    QString answer, canError, powerOffError;
    QStringList calls;

    void CanPowerOff(CanAnswer done) override
    {
        calls << QStringLiteral("CanPowerOff");
        done(answer, canError);
    }
    void TurnOff(bool interactive, std::function<void(const QString& error)> failed) override
    {
        // The interactive flag becomes part of the recorded text, so the tables can tell the two
        // requests apart.
        calls << (interactive ? QStringLiteral("PowerOff interactive") : QStringLiteral("PowerOff"));
        // Success is silent: the callback runs only on an error.
        if (!powerOffError.isEmpty())
            failed(powerOffError);
    }
};

// Each row gives the manager's answers, the calls expected and the reason shown. "challenge" leads
// to an interactive request, where a password may be asked for, and "yes" to a plain one. For
// "no", "na" or a failed question the calls must stop after CanPowerOff.
TEST(TurnOff, OnlyAnAllowedUserAsksToPowerOffAndEveryRefusalIsTold)
{
    struct Case
    {
        const char* what;
        QString answer, canError, powerOffError;
        QStringList calls;
        QString reason; // of the message; empty: no message
    } cases[] = {
        {"allowed", "yes", "", "", {"CanPowerOff", "PowerOff"}, ""},
        {"allowed after a password", "challenge", "", "", {"CanPowerOff", "PowerOff interactive"}, ""},
        {"not allowed",
         "no",
         "",
         "",
         {"CanPowerOff"},
         "This user is not allowed to power off the computer (no)."},
        {"not supported", "na", "", "", {"CanPowerOff"}, "This system cannot power off."},
        {"no login manager",
         "",
         "The name org.freedesktop.login1 was not provided",
         "",
         {"CanPowerOff"},
         "The login manager could not be asked: The name org.freedesktop.login1 was not provided"},
        {"refused at the last moment",
         "yes",
         "",
         "Access denied",
         {"CanPowerOff", "PowerOff"},
         "The login manager refused: Access denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new fake for each row keeps the calls of earlier rows out of the comparison. It is
        // shared, so the test can still read it after handing it over.
        auto manager = std::make_shared<FakeLoginManager>();
        manager->answer = c.answer;
        manager->canError = c.canError;
        manager->powerOffError = c.powerOffError;
        QStringList messages;
        LogindPowerOff power(manager, [&](const QString& text) { messages << text; });
        power.TurnOff();
        EXPECT_EQ(manager->calls, c.calls);
        // The table holds only the reason; RefusedText adds the wording around it.
        EXPECT_EQ(messages,
                  c.reason.isEmpty() ? QStringList{} : QStringList{LogindPowerOff::RefusedText(c.reason)});
    }
    // Pins what the loop cannot, as it uses RefusedText on both sides: the reason stands on a line
    // of its own at the end.
    EXPECT_TRUE(LogindPowerOff::RefusedText(QStringLiteral("why")).endsWith(QStringLiteral("\nwhy")));
}

TEST(TurnOff, TheLoginManagersRepliesAreRead)
{
    // Building a method call does not send it; it merely serves as the origin of the replies
    // below.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("CanPowerOff"));
    const QDBusMessage denied = call.createErrorReply(
        QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("Access denied"));
    // An error without a text, for which the error's name has to be reported instead.
    const QDBusMessage nameless =
        call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), {});

    using Answer = std::pair<QString, QString>;
    EXPECT_EQ(LogindManager::CanPowerOffAnswer(call.createReply(QStringLiteral("challenge"))),
              Answer(QStringLiteral("challenge"), QString()));
    EXPECT_EQ(LogindManager::CanPowerOffAnswer(denied), Answer(QString(), QStringLiteral("Access denied")));
    EXPECT_EQ(LogindManager::CanPowerOffAnswer(nameless),
              Answer(QString(), QStringLiteral("org.freedesktop.DBus.Error.Failed")));
    // A reply without an argument must count as an error, not as an empty answer. The wording is
    // left open.
    EXPECT_FALSE(LogindManager::CanPowerOffAnswer(call.createReply()).second.isEmpty()) << "no answer";
    // A default-made message has the invalid type, so it is neither a reply nor an error.
    EXPECT_FALSE(LogindManager::CanPowerOffAnswer(QDBusMessage()).second.isEmpty()) << "no reply at all";

    // Here an empty text means success, as this call returns no value.
    EXPECT_EQ(LogindManager::PowerOffError(call.createReply()), QString());
    EXPECT_EQ(LogindManager::PowerOffError(denied), QStringLiteral("Access denied"));
    EXPECT_FALSE(LogindManager::PowerOffError(QDBusMessage()).isEmpty());
}
} // namespace
