// SPDX-License-Identifier: GPL-3.0-or-later
// help_viewer.cpp - help pages are plain HTML files under help/, opened by the desktop's opener.
#include "ui/app/help_viewer.h"

#include "platform/desktop_opener.h"
#include "ui/app/message_boxes.h"

#include <QDir>
#include <QFileInfo>

QString HelpPagePath(const QString& topic)
{
    // Topics are our own fixed file names; keep only the name so nothing can climb out.
    const QString page = topic.isEmpty() ? QStringLiteral("index.htm") : QFileInfo(topic).fileName();
    return QDir::current().absoluteFilePath(QStringLiteral("help/") + page);
}

QString HelpErrorText(const QString& page)
{
    return QStringLiteral("Error! Help page [%1] can not be opened.\nCheck that the page exists and that a "
                          "web browser is installed, please.")
        .arg(page);
}

void OpenHelp(DesktopOpener& desktop, const QString& topic)
{
    const QString path = HelpPagePath(topic);
    const auto failed = [path] { ShowErrorBox(HelpErrorText(path)); };
    if (!QFileInfo::exists(path))
        failed();
    else
        desktop.Open(path, failed);
}
