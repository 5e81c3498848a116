// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: one copy per user, the tray icon's tooltip and menu, the exit question.
#include "platform/single_instance.h"
#include "platform/sleep_watch.h"
#include "platform/socket_pictures.h"
#include "ui/app/app_icon.h"
#include "ui/app/exit_dialog.h"
#include "ui/app/first_look.h"
#include "ui/app/tray_icon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The asking copy blocks while it waits, as a second process would: it asks from another thread
// so that this event loop can answer.
bool AskFromAnotherCopy(const QString& name)
{
    std::atomic<bool> done = false, answered = false;
    std::thread asker([&] {
        answered = SingleInstance(name).AskRunningInstanceToShow();
        done = true;
    });
    [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 5000); }();
    asker.join();
    return answered;
}
} // namespace

TEST(SingleInstance, ASecondCopyReachesTheFirstAndOnlyThen)
{
    const QString name = QStringLiteral("Chime Warden test ") + QUuid::createUuid().toString();
    SingleInstance second(name);
    EXPECT_FALSE(second.AskRunningInstanceToShow()); // nobody runs yet

    SingleInstance first(name);
    ASSERT_TRUE(first.Listen());
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    EXPECT_TRUE(AskFromAnotherCopy(name));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_NE(SingleInstance(QStringLiteral("Another program")).ChannelName(), first.ChannelName());
}

// What a caller on the channel says, piece by piece, and whether the running copy shows itself
// and answers: only a whole "show" line counts, however it arrives; anything else is hung up on.
TEST(SingleInstance, AnswersAWholeShowLineAndHangsUpOnAnythingElse)
{
    const QString name = QStringLiteral("Chime Warden test ") + QUuid::createUuid().toString();
    SingleInstance first(name);
    ASSERT_TRUE(first.Listen());
    const QByteArray path = QFile::encodeName(first.ChannelPath());
    struct Case
    {
        std::vector<QByteArray> pieces;
        bool shows;
    } cases[] = {
        {{"show\n"}, true},
        {{"sh", "ow\n"}, true},
        {{"hide\n"}, false},
        {{QByteArray(100, 'x')}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces.front().left(10).toStdString());
        QSignalSpy shown(&first, &SingleInstance::showRequested);
        std::atomic<bool> done = false;
        QByteArray answer;
        std::thread caller([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                for (const QByteArray& piece : c.pieces) {
                    ::send(fd, piece.constData(), std::size_t(piece.size()), MSG_NOSIGNAL);
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                char buffer[16];
                for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) // until hung up
                    answer.append(buffer, n);
            }
            ::close(fd);
            done = true;
        });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 5000); }();
        caller.join();
        EXPECT_EQ(shown.count(), c.shows ? 1 : 0);
        EXPECT_EQ(answer, c.shows ? QByteArray("ok\n") : QByteArray());
    }
}

TEST(SingleInstance, ALiveCopyThatDoesNotAnswerIsNeverTakenOver)
{
    const QString name = QStringLiteral("Chime Warden test ") + QUuid::createUuid().toString();
    std::optional<SingleInstance> first(std::in_place, name);
    ASSERT_TRUE(first->Listen());
    const QString lockPath = first->LockPath();

    // The first copy is busy: its event loop does not run, so nobody answers.
    SingleInstance second(name);
    EXPECT_FALSE(second.Listen());
    EXPECT_EQ(second.Claim(200), SingleInstance::Start::OtherSilent);

    // The first copy still owns the channel.
    QSignalSpy shown(&*first, &SingleInstance::showRequested);
    EXPECT_TRUE(AskFromAnotherCopy(name));
    EXPECT_GE(shown.count(), 1); // the second copy's own request may arrive as well

    // Once it has ended, a new copy takes its place.
    first.reset();
    SingleInstance next(name);
    EXPECT_EQ(next.Claim(200), SingleInstance::Start::First);
    QFile::remove(lockPath);
}

TEST(SingleInstance, ACommandHoldsTheLockInTheTemporaryFolderWithoutARuntimeFolder)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString name = QStringLiteral("Chime Warden test ") + QUuid::createUuid().toString();
    QString lockPath;
    {
        SingleInstance command(name);
        lockPath = command.LockPath();
        // Never in the folder the program was started from.
        EXPECT_TRUE(lockPath.startsWith(QDir::tempPath() + QLatin1Char('/'))) << lockPath.toStdString();
        ASSERT_TRUE(command.TakeLock());
        SingleInstance program(name);
        EXPECT_FALSE(program.Listen()); // a copy started meanwhile waits for the command
    }
    SingleInstance after(name);
    EXPECT_TRUE(after.TakeLock());
    QFile::remove(lockPath);
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// A private bus on which this test plays logind: it owns logind's name and sends its signal.
TEST(SleepWatch, HearsLogindSayTheMachineSleepsAndWakes)
{
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                  QStringLiteral("--print-address")});
    ASSERT_TRUE(daemon.waitForReadyRead(10000)) << "dbus-daemon did not start";
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        QDBusConnection program = QDBusConnection::connectToBus(address, QStringLiteral("program"));
        QDBusConnection logind = QDBusConnection::connectToBus(address, QStringLiteral("logind"));
        ASSERT_TRUE(logind.registerService(QLatin1String(SleepWatch::kService)));
        SleepWatch watch;
        ASSERT_TRUE(watch.Listen(program));
        QSignalSpy sleeping(&watch, &SleepWatch::goingToSleep);
        QSignalSpy woke(&watch, &SleepWatch::wokeUp);

        QDBusConnection stranger = QDBusConnection::connectToBus(address, QStringLiteral("stranger"));
        for (const bool asleep : {true, false}) {
            QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(SleepWatch::kPath),
                                                             QLatin1String(SleepWatch::kInterface),
                                                             QStringLiteral("PrepareForSleep"));
            signal << asleep;
            stranger.send(signal); // not logind: not heard
            logind.send(signal);
        }
        EXPECT_TRUE(woke.wait(5000));
        EXPECT_EQ(sleeping.count(), 1);
        EXPECT_EQ(woke.count(), 1);
        EXPECT_FALSE(watch.Listen(QDBusConnection(QStringLiteral("no such bus"))));
    }
    for (const char* name : {"program", "logind", "stranger"})
        QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
    daemon.terminate();
    daemon.waitForFinished();
}

// The work held back at start (tray entry, icon, buses) runs once: after the window's first paint,
// at once for a window that starts hidden, and after a short wait for one that never paints.
TEST(FirstLook, RunsOnceAfterTheFirstPaintAtOnceWhenHiddenAndAfterAWaitWithoutAPaint)
{
    struct Window : QWidget
    {
        int paints = 0;
        void paintEvent(QPaintEvent*) override
        {
            QPainter(this).fillRect(rect(), Qt::white);
            ++paints;
        }
    };
    const struct
    {
        const char* what;
        bool startsHidden, shown;
        int paintsBefore; // when the task runs
    } cases[] = {
        {"shown", false, true, 1},
        {"starts hidden", true, false, 0},
        {"shown but never painted", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window window;
        window.resize(40, 40);
        int runs = 0, paintsBefore = -1;
        const FirstLook look(window, c.startsHidden, [&] {
            ++runs;
            paintsBefore = window.paints;
        });
        if (c.shown)
            window.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5 * FirstLook::kLongestWaitMs));
        EXPECT_EQ(paintsBefore, c.paintsBefore);
        window.repaint();
        QTest::qWait(FirstLook::kLongestWaitMs + 100);
        EXPECT_EQ(runs, 1);
    }
}

// The icon knows its sizes from its files' names, and gives each size's own picture when drawn.
TEST(AppIcon, ListsEverySizeAndDrawsEachFromItsOwnPicture)
{
    const QIcon icon = AppIcon();
    ASSERT_FALSE(icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, (QList<QSize>{{32, 32}, {64, 64}, {256, 256}})); // the sizes compiled in
    for (const QSize size : sizes) {
        const QImage drawn = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage file = QImage(QStringLiteral(":/icons/chimewarden-%1.png").arg(size.width()))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(drawn, file) << size.width();
    }
    // Between the sizes, the next larger picture is brought down to the size asked for.
    const QPixmap between = icon.pixmap(QSize(128, 128));
    EXPECT_EQ(between.size(), QSize(128, 128));
    EXPECT_EQ(icon.actualSize(QSize(128, 128)), QSize(128, 128));
    EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(256, 256)) << "never enlarged";
    QImage painted(256, 256, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        icon.paint(&painter, QRect(0, 0, 256, 256));
    }
    EXPECT_EQ(painted, QImage(QStringLiteral(":/icons/chimewarden-256.png"))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(icon.availableSizes(QIcon::Disabled).isEmpty());
    EXPECT_FALSE(icon.pixmap(QSize(32, 32), QIcon::Disabled).isNull()); // made from the plain one
}

TEST(TrayIcon, TooltipIsCutAt127Characters)
{
    TrayIcon tray;
    tray.SetTrayProbe([] { return true; });
    tray.Add(QStringLiteral("Chime Warden"));
    tray.SetTooltip(QString(200, QLatin1Char('x')));
    EXPECT_EQ(tray.Tooltip().size(), 127);
    EXPECT_EQ(TrayIcon::CutTooltip(QStringLiteral("short")), QStringLiteral("short"));
}

TEST(TrayIcon, EntryIsAddedAgainOnlyWhenTheTrayCameBack)
{
    TrayIcon tray;
    qint64 now = 0;
    bool trayThere = false;
    tray.SetRenewalClock([&] { return now; });
    tray.SetTrayProbe([&] { return trayThere; });
    EXPECT_EQ(tray.Add(QStringLiteral("Chime Warden")), -1) << "no tray at start";
    const struct
    {
        bool trayThere;
        int additions; // after a tooltip change more than a minute after the one before
    } minutes[] = {{false, 0}, {true, 1}, {true, 1}, {true, 1}, {false, 1}, {true, 2}, {true, 2}};
    for (const auto& m : minutes) {
        SCOPED_TRACE(now);
        now += TrayIcon::kRenewalMs + 1;
        trayThere = m.trayThere;
        tray.SetTooltip(QStringLiteral("08:00 Wake up"));
        EXPECT_EQ(tray.Additions(), m.additions);
        EXPECT_EQ(tray.Tooltip(), QStringLiteral("08:00 Wake up"));
    }
    tray.Remove(); // Exit Program: the entry stays away
    now += TrayIcon::kRenewalMs + 1;
    tray.SetTooltip(QString());
    EXPECT_EQ(tray.Additions(), 2);
    EXPECT_FALSE(tray.IsAdded());
}

TEST(TrayIcon, ASingleClickShowsTheWindowAndAFollowingDoubleClickDoesNotAgain)
{
    TrayIcon tray;
    qint64 now = 0;
    tray.SetRenewalClock([&] { return now; });
    // Asking the desktop for its kind of tray waits on the session bus: not before the entry is added.
    EXPECT_EQ(tray.findChild<QSystemTrayIcon*>(), nullptr);
    tray.SetTrayProbe([] { return true; });
    tray.Add(QStringLiteral("Chime Warden"));
    auto* icon = tray.findChild<QSystemTrayIcon*>();
    ASSERT_NE(icon, nullptr);
    QSignalSpy shows(&tray, &TrayIcon::showRequested);
    const auto click = [&](QSystemTrayIcon::ActivationReason reason, qint64 at) {
        now = at;
        emit icon->activated(reason);
    };
    click(QSystemTrayIcon::Trigger, 1000); // a StatusNotifier tray sends only this
    EXPECT_EQ(shows.count(), 1);
    click(QSystemTrayIcon::Trigger, 5000); // an XEmbed tray's double-click: click, then double
    click(QSystemTrayIcon::DoubleClick, 5000 + QApplication::doubleClickInterval() / 2);
    EXPECT_EQ(shows.count(), 2);
    click(QSystemTrayIcon::DoubleClick, 20000); // a tray that sends only the double-click
    EXPECT_EQ(shows.count(), 3);
    click(QSystemTrayIcon::Context, 30000);
    click(QSystemTrayIcon::MiddleClick, 30000);
    EXPECT_EQ(shows.count(), 3);
}

TEST(TrayIcon, MenuOffersFreeNotesAsBoldDefaultThenOpenOptionsExit)
{
    TrayIcon tray;
    const auto actions = tray.Menu()->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Free Notes"));
    EXPECT_TRUE(actions[0]->font().bold());
    EXPECT_EQ(tray.Menu()->defaultAction(), actions[0]);
    EXPECT_EQ(actions[1]->text(), QStringLiteral("&Open"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("O&ptions"));
    EXPECT_EQ(actions[3]->text(), QStringLiteral("&Exit"));

    QSignalSpy exit(&tray, &TrayIcon::exitRequested);
    QSignalSpy notes(&tray, &TrayIcon::freeNotesRequested);
    actions[3]->trigger();
    actions[0]->trigger();
    EXPECT_EQ(exit.count(), 1);
    EXPECT_EQ(notes.count(), 1);
}

TEST(ExitDialog, EachButtonGivesItsChoiceAndClosingGivesReturn)
{
    const struct
    {
        const char* button;
        ExitDialog::Choice choice;
    } cases[] = {{"hideProgram", ExitDialog::Choice::HideProgram},
                 {"exitProgram", ExitDialog::Choice::ExitProgram},
                 {"return", ExitDialog::Choice::Return}};
    const QColor dialogColor(227, 235, 253);
    for (const auto& c : cases) {
        ExitDialog dlg(dialogColor);
        dlg.show();
        dlg.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(dlg.GetChoice(), c.choice) << c.button;
    }
    ExitDialog closed(dialogColor);
    closed.show();
    closed.reject();
    EXPECT_EQ(closed.GetChoice(), ExitDialog::Choice::Return);
    EXPECT_EQ(closed.windowTitle(), QStringLiteral("Chime Warden: Exit warning"));
    EXPECT_TRUE(closed.findChild<QPushButton*>(QStringLiteral("hideProgram"))->isDefault());
}

// The request for pictures through the X server's socket lasts only while the application connects
// (programs started later must not inherit it), and a user's own setting is left as it is.
TEST(SocketPictures, AskedOnlyWhileConnectingAndNeverOverAUsersSetting)
{
    const QByteArray before = qgetenv("QT_XCB_NO_MITSHM");
    const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    qunsetenv("QT_XCB_NO_MITSHM");
    {
        SocketPictures pictures;
        EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("1"));
        pictures.End();
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"));
    qputenv("QT_XCB_NO_MITSHM", "0");
    {
        SocketPictures pictures;
        EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("0"));
    }
    EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("0"));
    if (wasSet)
        qputenv("QT_XCB_NO_MITSHM", before);
    else
        qunsetenv("QT_XCB_NO_MITSHM");
}
