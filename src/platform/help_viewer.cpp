// help_viewer.cpp - help pages are plain HTML files under help/.
#include "platform/help_viewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString HelpPagePath(const QString& topic)
{
    // Topics are our own fixed file names; keep only the name so nothing can climb out.
    const QString page = topic.isEmpty() ? QStringLiteral("index.htm") : QFileInfo(topic).fileName();
    return QDir::current().absoluteFilePath(QStringLiteral("help/") + page);
}

bool OpenHelp(const QString& topic)
{
    const QString path = HelpPagePath(topic);
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
