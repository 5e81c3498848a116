// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_bus_service.cpp - the running program's alarms on the session bus.
#include "ui/app/alarm_bus_service.h"

#include "alarms_adaptor.h"
#include "core/commands/command_runner.h"
#include "core/firing/busy_flag.h"
#include "core/model/clock.h"
#include "platform/calendar_module.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <QDir>

namespace {
// Reply tells the two errors apart by exit code: code 2 goes out as Usage, any other nonzero code
// as Failed. The slots send Usage themselves when an argument does not parse.
const QString kFailed = QStringLiteral("org.quillfen.ChimeWardenPlus.Error.Failed");
const QString kUsage = QStringLiteral("org.quillfen.ChimeWardenPlus.Error.Usage");

// Puts the command's name before its arguments, the form parseCommandLine is given. Nothing is
// split or joined, so an argument with spaces stays one word.
std::vector<std::string> Words(const QString& command, const QStringList& arguments)
{
    std::vector<std::string> words{command.toStdString()};
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    return words;
}
} // namespace

AlarmBusService::AlarmBusService(AlarmBook& book, std::function<AlarmPresetting()> presetting,
                                 const Clock& clock, BusyState& busy, Window window, QObject* parent)
    : QObject(parent), m_book(book), m_presetting(std::move(presetting)), m_clock(clock), m_busy(busy),
      m_window(std::move(window))
{
    // The adaptor is a child of this object, so it is deleted with it, and registerObject exports
    // it by default; it must exist before Register is called.
    new AlarmsAdaptor(this);
    m_retry.setInterval(200);
    connect(&m_retry, &QTimer::timeout, this, &AlarmBusService::ServeWaiting);
}

bool AlarmBusService::Register()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false; // no session bus: the window and the files still work
    // The object goes on the bus before the name is taken, so a client that sees the name appear
    // already finds the object there.
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), this)) {
        qWarning("Chime Warden: cannot register %s on the session bus", kObjectPath);
        return false;
    }
    if (!bus.registerService(QString::fromLatin1(kServiceName))) {
        qWarning("Chime Warden: the bus name %s is taken: %s", kServiceName,
                 qPrintable(bus.lastError().message()));
        // Without the name the object is withdrawn too, so a failed call leaves nothing
        // registered.
        bus.unregisterObject(QString::fromLatin1(kObjectPath));
        return false;
    }
    return true;
}

QString AlarmBusService::Add(const QStringList& arguments)
{
    const ParsedCommand parsed = parseCommandLine(Words(QStringLiteral("add"), arguments));
    if (!parsed.command) {
        // An error reply also turns off the automatic one, so the empty string returned afterwards
        // never reaches the caller.
        sendErrorReply(kUsage, QString::fromStdString(parsed.error));
        return {};
    }
    return Serve(*parsed.command, true);
}

// The date is read for the scope "date" alone; the other scopes ignore it. On false the caller has
// already had its error reply, so a slot must return at once and not call Serve.
bool AlarmBusService::ReadScope(const QString& scope, const QString& date, Command& command)
{
    if (scope == QLatin1String("date")) {
        command.scope = AlarmScope::Date; // today by the program's clock without a date
        if (!date.isEmpty() && !(command.date = parseCalendarDate(date.toStdString()))) {
            sendErrorReply(kUsage, QStringLiteral("\"%1\" is not a date (YYYY-MM-DD)").arg(date));
            return false;
        }
    } else if (scope == QLatin1String("dated")) {
        command.scope = AlarmScope::Dated;
    } else if (scope == QLatin1String("periodical")) {
        command.scope = AlarmScope::Periodical;
    } else if (scope == QLatin1String("all")) {
        command.scope = AlarmScope::All;
    } else {
        sendErrorReply(kUsage,
                       QStringLiteral("unknown scope \"%1\" (date, dated, periodical or all)").arg(scope));
        return false;
    }
    return true;
}

QString AlarmBusService::List(const QString& scope, const QString& date, const QString& format)
{
    Command command;
    command.kind = CommandKind::List;
    command.json = format == QLatin1String("json");
    if (!command.json && format != QLatin1String("table")) {
        sendErrorReply(kUsage, QStringLiteral("unknown format \"%1\" (json or table)").arg(format));
        return {};
    }
    if (!ReadScope(scope, date, command))
        return {};
    return Serve(command, false);
}

QString AlarmBusService::ExportCalendar(const QString& file, const QString& scope, const QString& date)
{
    Command command;
    command.kind = CommandKind::ExportIcs;
    command.file = file.toStdString();
    // A relative path would be resolved against this process's working directory, not that of the
    // calling program.
    if (!QDir::isAbsolutePath(file)) {
        sendErrorReply(kUsage, QStringLiteral("the file must be an absolute path"));
        return {};
    }
    if (!ReadScope(scope, date, command))
        return {};
    return Serve(command, false);
}

QString AlarmBusService::ImportCalendar(const QString& file, bool allowActions, const QString& allDayAt)
{
    Command command;
    command.kind = CommandKind::ImportIcs;
    command.file = file.toStdString();
    command.allowActions = allowActions;
    if (!QDir::isAbsolutePath(file)) {
        sendErrorReply(kUsage, QStringLiteral("the file must be an absolute path"));
        return {};
    }
    // An empty time leaves the command's own default in place.
    if (!allDayAt.isEmpty()) {
        const auto time = parseTimeOfDay(allDayAt.toStdString());
        if (!time) {
            sendErrorReply(kUsage, QStringLiteral("\"%1\" is not a time (HH:MM)").arg(allDayAt));
            return {};
        }
        command.allDayAt = *time;
    }
    return Serve(command, false);
}

// Has no result to return, yet failures still reach the caller as D-Bus errors, since the reply is
// sent through Serve.
void AlarmBusService::Delete(const QString& id)
{
    Command command;
    command.kind = CommandKind::Delete;
    command.id = id.toStdString();
    Serve(command, false);
}

// Answered at once, even while the program is busy, as it does not pass through the queue.
void AlarmBusService::Show()
{
    if (m_window.show)
        m_window.show();
}

void AlarmBusService::Hide()
{
    if (m_window.hide)
        m_window.hide();
}

// Must run inside a call from the bus, since message() is that call. The automatic reply is
// switched off and the call is queued with its deadline; ServeWaiting sends the real reply, often
// before this returns, so the returned string is ignored.
QString AlarmBusService::Serve(const Command& command, bool firstLineOnly)
{
    setDelayedReply(true);
    m_waiting.push_back(
        {message(), command, firstLineOnly, QDateTime::currentMSecsSinceEpoch() + kBusyWaitMs});
    ServeWaiting();
    return {};
}

// Serves calls strictly in order of arrival, from Serve and from the retry timer. While busy, a
// call made at 5000 ms stays queued until 25000 ms, and the first pass from then on answers it
// with an error without running it.
void AlarmBusService::ServeWaiting()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    while (!m_waiting.empty()) {
        Waiting& next = m_waiting.front();
        if (m_busy.Busy()) {
            // All calls wait equally long, so those behind the front one have later deadlines and
            // need no look.
            if (QDateTime::currentMSecsSinceEpoch() < next.deadline)
                break;
            bus.send(next.call.createErrorReply(
                kFailed,
                QStringLiteral("Chime Warden is busy (a dialog or an alarm is open); nothing was changed")));
        } else {
            // Fetched as the command runs, so a call that waited gets the presetting of that
            // moment.
            const AlarmPresetting presetting = m_presetting ? m_presetting() : AlarmPresetting{};
            CommandRunner runner(m_book, presetting, m_clock);
            CommandOutput output;
            if (next.command.kind == CommandKind::ExportIcs)
                output = RunExportIcs(runner, next.command, m_clock);
            else if (next.command.kind == CommandKind::ImportIcs)
                output = RunImportIcs(m_book, next.command, presetting, m_clock, CalendarSafeFolders());
            else
                output = runner.Run(next.command);
            bus.send(Reply(next.call, output, next.firstLineOnly));
        }
        m_waiting.pop_front();
    }
    // The timer runs only while calls wait. An active one is not started again, as that would put
    // off its next tick with every new call.
    if (m_waiting.empty())
        m_retry.stop();
    else if (!m_retry.isActive())
        m_retry.start();
}

QDBusMessage AlarmBusService::Reply(const QDBusMessage& call, const CommandOutput& output,
                                    bool firstLineOnly) const
{
    if (output.exitCode != 0)
        return call.createErrorReply(output.exitCode == 2 ? kUsage : kFailed,
                                     QString::fromStdString(output.error));
    QString text = QString::fromStdString(output.out);
    if (firstLineOnly)
        text = text.section(QLatin1Char('\n'), 0, 0);
    for (const std::string& warning : output.warnings)
        text += QStringLiteral("warning: ") + QString::fromStdString(warning) + QLatin1Char('\n');
    // Delete is declared without a result, so its reply must carry no string.
    if (call.member() == QLatin1String("Delete"))
        return call.createReply();
    return call.createReply(text);
}
