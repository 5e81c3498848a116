// SPDX-License-Identifier: GPL-3.0-or-later
// command_line_client.cpp - `chime-warden COMMAND ...`.
#include "ui/app/command_line_client.h"

#include "core/commands/command_runner.h"
#include "core/commands/file_alarm_book.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/settings.h"
#include "platform/calendar_module.h"
#include "platform/single_instance.h"
#include "ui/app/alarm_bus_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace {
// Run checks this only after both the bus and the lock have failed, about every 200 ms, so it
// makes some 50 tries before giving up.
constexpr int kStartingWaitMs = 10000; // a copy that holds the lock but is not on the bus yet

// With no session bus the connection has no interface to ask, so the tests run in this order. A
// missing bus counts as "not on the bus", and Run goes on to try the lock.
bool ProgramOnBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(QString::fromLatin1(AlarmBusService::kServiceName));
}

// The words that List and ExportCalendar take over the bus. All leaves the switch and shares the
// last return, so a value outside the enumeration also becomes "all".
QString ScopeName(AlarmScope scope)
{
    switch (scope) {
    case AlarmScope::Date:
        return QStringLiteral("date");
    case AlarmScope::Dated:
        return QStringLiteral("dated");
    case AlarmScope::Periodical:
        return QStringLiteral("periodical");
    case AlarmScope::All:
        break;
    }
    return QStringLiteral("all");
}

void Print(std::FILE* stream, const std::string& text)
{
    std::fputs(text.c_str(), stream);
}
} // namespace

int CommandLineClient::Run(const std::vector<std::string>& words)
{
    ParsedCommand parsed = parseCommandLine(words);
    if (!parsed.command) {
        Print(stderr, "chime-warden: " + parsed.error + "\n");
        return 2;
    }
    Command& command = *parsed.command;
    // Help and version are answered before the bus or the lock is touched, so they work whether or
    // not a copy is running.
    if (command.kind == CommandKind::Help) {
        Print(stdout, commandLineUsage());
        return 0;
    }
    if (command.kind == CommandKind::Version) {
        Print(stdout, "chime-warden " + QCoreApplication::applicationVersion().toStdString() + "\n");
        return 0;
    }
    // A file named on the command line is the caller's: relative to the folder the command was
    // given in (the launcher names it, as it moves to the program's own folder), also for the
    // running program.
    if (!command.file.empty()) {
        // With the caller in /home/ann, "week.ics" becomes "/home/ann/week.ics"; a path that is
        // already absolute keeps its folder. Only command.file changes, not the words, so ViaBus
        // must send the file from the command.
        const QString caller = qEnvironmentVariable("CHIME_WARDEN_CALLER_DIR", QDir::currentPath());
        command.file = QDir(caller).absoluteFilePath(QString::fromStdString(command.file)).toStdString();
    }

    CommandOutput output;
    // Declared outside the loop so that it lives until Run returns: a lock taken below has its
    // owner for as long as OnFiles works on the files.
    SingleInstance instance(QStringLiteral("Chime Warden"));
    QElapsedTimer waited;
    waited.start();
    // Each round asks the bus first, then tries the lock. A copy that is still starting fails both
    // tests, so the loop waits until it appears on the bus, or until it ends and its lock can be
    // taken.
    for (;;) {
        if (ProgramOnBus()) {
            output = ViaBus(command, words);
            break;
        }
        if (instance.TakeLock()) {
            output = OnFiles(command);
            break;
        }
        if (waited.elapsed() > kStartingWaitMs) {
            output = {1,
                      {},
                      "Chime Warden is running but does not answer on the session bus; nothing was done",
                      {}};
            break;
        }
        QThread::msleep(200);
    }
    Print(stdout, output.out);
    bool leftOut = false;
    for (const std::string& warning : output.warnings) {
        Print(stderr, "chime-warden: warning: " + warning + "\n");
        // Searching backwards from position 0 can match only at the very start: "left out: x"
        // counts, "1 left out: x" does not.
        leftOut = leftOut || warning.rfind("left out: ", 0) == 0;
    }
    if (leftOut && command.kind == CommandKind::ImportIcs)
        Print(stderr, "chime-warden: --allow-actions keeps what was left out, for a file you trust\n");
    if (!output.error.empty())
        Print(stderr, "chime-warden: " + output.error + "\n");
    return output.exitCode;
}

// Run calls this only once it holds the lock. Show needs a running window, so it is refused before
// the settings are read.
CommandOutput CommandLineClient::OnFiles(const Command& command)
{
    if (command.kind == CommandKind::Show)
        return {1, {}, "Chime Warden is not running (start it with chime-warden)", {}};
    // Must come first: the book and the presetting below are both built from these settings.
    m_settings.Load();
    FileAlarmBook book(m_settings, m_clock);
    const AlarmPresetting presetting = readAlarmPresetting(m_settings);
    CommandRunner runner(book, presetting, m_clock);
    switch (command.kind) {
    case CommandKind::ExportIcs:
        return RunExportIcs(runner, command, m_clock);
    case CommandKind::ImportIcs:
        return RunImportIcs(book, command, presetting, m_clock, CalendarSafeFolders());
    default:
        return runner.Run(command);
    }
}

CommandOutput CommandLineClient::ViaBus(const Command& command, const std::vector<std::string>& words)
{
    QDBusInterface alarms(QString::fromLatin1(AlarmBusService::kServiceName),
                          QString::fromLatin1(AlarmBusService::kObjectPath),
                          QString::fromLatin1(AlarmBusService::kInterface), QDBusConnection::sessionBus());
    // The bus methods take a fixed list of arguments, so a command without a date sends an empty
    // string in its place.
    const QString date = command.date ? QString::fromStdString(formatCalendarDate(*command.date)) : QString();
    QDBusMessage reply;
    switch (command.kind) {
    case CommandKind::Add: {
        QStringList arguments;
        // words[0] is the command itself, already expressed by the method called. The rest go over
        // as they were typed, so the running program reads the options of Add itself.
        for (size_t i = 1; i < words.size(); ++i)
            arguments << QString::fromStdString(words[i]);
        reply = alarms.call(QStringLiteral("Add"), arguments);
        break;
    }
    case CommandKind::List:
        reply = alarms.call(QStringLiteral("List"), ScopeName(command.scope), date,
                            command.json ? QStringLiteral("json") : QStringLiteral("table"));
        break;
    case CommandKind::Delete:
        reply = alarms.call(QStringLiteral("Delete"), QString::fromStdString(command.id));
        break;
    case CommandKind::Show:
        reply = alarms.call(QStringLiteral("Show"));
        break;
    case CommandKind::ExportIcs:
        reply = alarms.call(QStringLiteral("ExportCalendar"), QString::fromStdString(command.file),
                            ScopeName(command.scope), date);
        break;
    case CommandKind::ImportIcs:
        reply = alarms.call(QStringLiteral("ImportCalendar"), QString::fromStdString(command.file),
                            command.allowActions, QString::fromStdString(formatTimeOfDay(command.allDayAt)));
        break;
    // Run has already answered Help and Version, so neither gets this far.
    default:
        break;
    }
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // An error name ending in ".Usage" gives exit code 2, as a parse error does in Run. Any
        // other error gives 1, including a call that got no answer.
        const bool usage = reply.errorName().endsWith(QLatin1String(".Usage"));
        return {usage ? 2 : 1, {}, reply.errorMessage().toStdString(), {}};
    }
    CommandOutput output;
    const QList<QVariant> values = reply.arguments();
    QString text = values.isEmpty() ? QString() : values.first().toString();
    // The export and import report warnings after their summary, each line starting "warning: ".
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The prefix is 9 characters long and Run prints its own, so it is cut off here. "warning:
        // left out: x" is stored as "left out: x", the form Run looks for before it prints the
        // hint about --allow-actions.
        if (line.startsWith(QLatin1String("warning: ")))
            output.warnings.push_back(line.mid(9).toStdString());
        else if (!line.isEmpty())
            output.out += line.toStdString() + "\n";
    }
    // The loop above drops blank lines and ends each line with a newline, which suits a table;
    // JSON replaces that result with the reply's exact text.
    if (command.kind == CommandKind::List && command.json)
        output.out = text.toStdString(); // as given, blank lines included
    return output;
}
