// SPDX-License-Identifier: GPL-3.0-or-later
// system_file_opener.cpp - opening an alarm's file: a program is run, any other file opens in its program.
#include "platform/system_file_opener.h"

#include "platform/desktop_opener.h"

#include <QFileInfo>
#include <QProcess>

// Sorts a path into nothing, run, open or error, and acts on that. OpenOrRun asks WayFor and
// reports a missing file or a failed start before it returns, while a failed association is
// reported later through the callback handed to m_open.
SystemFileOpener::SystemFileOpener(DesktopOpener& desktop, ShowError showError)
    : SystemFileOpener([&desktop](const QString& path,
                                  std::function<void()> failed) { desktop.Open(path, std::move(failed)); },
                       std::move(showError))
{}

SystemFileOpener::SystemFileOpener(OpenWithAssociation open, ShowError showError)
    : m_open(std::move(open)), m_showError(std::move(showError))
{}

SystemFileOpener::Way SystemFileOpener::WayFor(const QString& path)
{
    if (path.isEmpty())
        return Way::Nothing;
    const QFileInfo file(path);
    if (!file.exists())
        return Way::Error;
    // A folder usually has its execute bit set too; isFile() keeps it from being started as a
    // program and sends it to Way::Open.
    if (file.isFile() && file.isExecutable())
        return Way::Run;
    return Way::Open;
}

QString SystemFileOpener::ErrorText(const QString& path)
{
    return QStringLiteral(
               "Error! File [%1] can not be opened (executed).\nCheck this file name, path and type, please.")
        .arg(path);
}

void SystemFileOpener::OpenOrRun(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    bool done = false;
    switch (WayFor(file)) {
    case Way::Nothing:
        return;
    case Way::Run: {
        const QFileInfo info(file);
        // The program starts in its own folder: /opt/a/run gets /opt/a as its working directory.
        done = QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
        break;
    }
    case Way::Open:
        // The callback holds copies instead of this, so it can run after this call has returned.
        m_open(file, [showError = m_showError, file] { showError(ErrorText(file)); });
        return;
    case Way::Error:
        break;
    }
    if (!done)
        m_showError(ErrorText(file));
}
