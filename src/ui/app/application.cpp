// SPDX-License-Identifier: GPL-3.0-or-later
// application.cpp - builds the process-wide objects, then the main window, then runs.
#include "ui/app/application.h"

#include "core/commands/command_line.h"
#include "core/firing/alarm_actions.h"
#include "core/model/clock.h"
#include "core/settings/settings.h"
#include "platform/alarm_services.h"
#include "platform/desktop_opener.h"
#include "platform/folder_locator.h"
#include "platform/font_warm_up.h"
#include "platform/memory_return.h"
#include "platform/settings_profile_store.h"
#include "platform/single_instance.h"
#include "platform/sleep_watch.h"
#include "platform/socket_pictures.h"
#include "ui/app/accessible_elements.h"
#include "ui/app/app_icon.h"
#include "ui/app/command_line_client.h"
#include "ui/app/first_look.h"
#include "ui/app/main_window.h"
#include "ui/app/message_boxes.h"
#include "ui/app/window_placement.h"
#include "ui/skin/line_height_font.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>

#include <cstdio>

static void InitResources()
{
    Q_INIT_RESOURCE(resources);
}

bool Application::StartsHidden(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' ')).endsWith(QStringLiteral("StartUp"), Qt::CaseSensitive);
}

static void NameTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillfen"));
    QCoreApplication::setApplicationName(QStringLiteral("Chime Warden Plus"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.20"));
}

int Application::RunCommand(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    NameTheProgram();
    QtFolderLocator folders(
        [](const QString& text) { std::fprintf(stderr, "chime-warden: %s\n", qPrintable(text)); });
    SystemClock clock;
    SettingsProfileStore settings;
    Settings options(settings, folders, clock);
    CommandLineClient client(options, clock);
    return client.Run(std::vector<std::string>(argv + 1, argv + argc));
}

int Application::Run(int argc, char** argv)
{
    if (isCommandLine(std::vector<std::string>(argv + 1, argv + argc)))
        return RunCommand(argc, argv);

    KeepTheHeapSmall(); // before any thread: hidden in the tray, the window lets go of its pictures
    // The environment is changed only while no other thread reads it: before the fonts are
    // read on a thread of their own, and again once they have been.
    SocketPictures pictures; // read by Qt as it connects to an X server
    FontWarmUp fonts;        // meanwhile the application connects to the display and reads its settings
    QApplication app(argc, argv);
    NameTheProgram();
    QApplication::setQuitOnLastWindowClosed(false); // it lives on in the tray
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillfen.ChimeWardenPlus"));
    InitResources();
    InstallAccessibleElements();

    // Process-wide objects, each built once.
    QtFolderLocator folders(ShowErrorBox);
    SystemClock clock; // the machine's local time (tests run the program under a faked one)
    SettingsProfileStore settings;
    Settings options(settings, folders, clock);
    DesktopOpener desktop;
    AlarmServices services(desktop, ShowErrorBox, ShowWarningBox);

    SingleInstance instance(QStringLiteral("Chime Warden"));
    switch (instance.Claim()) {
    case SingleInstance::Start::First:
        break;
    case SingleInstance::Start::OtherAnswered:
        return 0;
    case SingleInstance::Start::OtherSilent:
        qWarning("Chime Warden is already running and did not answer; this copy ends.");
        return 0;
    }

    options.Load();
    // The window's fonts are made as it is first painted; the font configuration has been read
    // meanwhile. Its thread ends here, before the window is built: naming the first widget makes
    // the accessibility bridge join the session bus, and where none runs one is launched by a
    // fork, whose child must find no lock held by another thread. The bridge is made now, before
    // Qt's font list is read and the window reads the skin's pictures, each on threads of their own.
    fonts.Wait();
    pictures.End();
    QAccessible::isActive();

    const bool startHidden = StartsHidden(QCoreApplication::arguments());
    if (!startHidden) // hidden, the program draws no text until it is shown
        fonts.ReadFamilies({kSkinTextFamily});
    int result = 0;
    {
        MainWindow window(options, services.Actions(), clock, desktop);
        QObject::connect(&instance, &SingleInstance::showRequested, &window, &MainWindow::bringToFront);
        QObject::connect(&window, &MainWindow::exitRequested, &app, &QApplication::quit);
        // The files of a new day are written once the window shows, too: each save waits for the disk.
        window.Init(startHidden, AlarmStore::DayChangeWrite::WhenAsked);
        WindowPlacement placement(window, options); // after Init: the skin has given the window its size
        placement.Restore();
        // The buses are joined, the tray entry added and the icon read once the window is painted:
        // connecting to the buses takes a while, reading the icon's sizes too, and none of them
        // is needed for the first look at the clock.
        SleepWatch sleepWatch;
        const FirstLook firstLook(window, startHidden, [&fonts, &sleepWatch, &window] {
            fonts.Wait(); // long done: its thread ends before anything may fork
            window.WriteHeldDayChange();
            QApplication::setWindowIcon(AppIcon()); // every window's, the alarm message's too
            window.ShowInTray();
            // On waking the alarms are looked at at once, not at the next tick.
            sleepWatch.Listen(QDBusConnection::systemBus());
            QObject::connect(&sleepWatch, &SleepWatch::wokeUp, &window, &MainWindow::tickNow);
            window.PublishOnBus(); // after Init: the store has its alarms
        });
        if (!startHidden)
            window.show();
        result = QApplication::exec();
    }
    return result;
}
