// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_bus_service.h - the running program's alarms on the session bus
// (org.quillfen.ChimeWardenPlus, object /Alarms): add, list, delete, show and hide.
#pragma once

#include "core/commands/alarm_book.h"
#include "core/commands/command_line.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class BusyState;
class Clock;
struct CommandOutput;

class AlarmBusService : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    static constexpr const char* kServiceName = "org.quillfen.ChimeWardenPlus";
    static constexpr const char* kObjectPath = "/Alarms";
    static constexpr const char* kInterface = "org.quillfen.ChimeWardenPlus.Alarms";
    static constexpr int kBusyWaitMs = 20000;

    struct Window
    {
        std::function<void()> show;
        std::function<void()> hide;
    };

    // Changes go through the book; new alarms take the presetting the function gives at the
    // time of the call. Calls wait while busy. All references must outlive the service.
    AlarmBusService(AlarmBook& book, std::function<AlarmPresetting()> presetting, const Clock& clock,
                    BusyState& busy, Window window, QObject* parent = nullptr);

    // Registers the object and takes the service name on the session bus. False, with a
    // warning on stderr, when there is no session bus or the name is taken; the program runs on.
    bool Register();

public slots:
    QString Add(const QStringList& arguments);
    QString List(const QString& scope, const QString& date, const QString& format);
    QString ExportCalendar(const QString& file, const QString& scope, const QString& date);
    QString ImportCalendar(const QString& file, bool allowActions, const QString& allDayAt);
    void Delete(const QString& id);
    void Show();
    void Hide();

private:
    // Runs the command now, or once the program is no longer busy; the reply is the command's
    // output (its first line for Add) or a D-Bus error.
    QString Serve(const Command& command, bool firstLineOnly);
    // The scope and date of List and ExportCalendar into the command; false after an error reply.
    bool ReadScope(const QString& scope, const QString& date, Command& command);
    void ServeWaiting();
    QDBusMessage Reply(const QDBusMessage& call, const CommandOutput& output, bool firstLineOnly) const;

    struct Waiting
    {
        QDBusMessage call;
        Command command;
        bool firstLineOnly = false;
        qint64 deadline = 0;
    };

    AlarmBook& m_book;
    std::function<AlarmPresetting()> m_presetting;
    const Clock& m_clock;
    BusyState& m_busy;
    Window m_window;
    std::deque<Waiting> m_waiting;
    QTimer m_retry;
};
