// SPDX-License-Identifier: GPL-3.0-or-later
// desktop_opener.cpp - xdg-open run as a process whose exit status is watched.
#include "platform/desktop_opener.h"

#include <QFileInfo>
#include <QProcess>

DesktopOpener::DesktopOpener(QStringList command) : m_command(std::move(command)) {}

QStringList DesktopOpener::Command() const
{
    return m_command.isEmpty() ? QStringList{QStringLiteral("xdg-open")} : m_command;
}

void DesktopOpener::Open(const QString& path, std::function<void()> failed)
{
    QStringList arguments = Command();
    const QString program = arguments.takeFirst();
    arguments << QFileInfo(path).absoluteFilePath();

    // Not parented and deleted only when it has ended: deleting a running QProcess would kill the
    // opener, and with it perhaps the program it is starting.
    auto* process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    ++*m_running;
    auto done = std::make_shared<bool>(false);
    const auto end = [process, done, running = m_running, failed = std::move(failed)](bool ok) {
        if (*done)
            return;
        *done = true;
        --*running;
        process->deleteLater();
        if (!ok && failed)
            failed();
    };
    // Queued, so that the caller always returns before it hears of the outcome.
    QObject::connect(
        process, &QProcess::finished, process,
        [end](int code, QProcess::ExitStatus status) { end(status == QProcess::NormalExit && code == 0); },
        Qt::QueuedConnection);
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [end](QProcess::ProcessError error) {
            // Only a failed start ends without a finished signal; other errors are followed by one.
            if (error == QProcess::FailedToStart)
                end(false);
        },
        Qt::QueuedConnection);
    process->start();
}
