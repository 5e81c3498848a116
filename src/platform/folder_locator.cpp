// SPDX-License-Identifier: GPL-3.0-or-later
// folder_locator.cpp - QStandardPaths for documents and music; Media/ beside Skins/.
#include "platform/folder_locator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Finds the user's folders through Qt's standard locations and returns them as std::string paths,
// empty where there is none. Documents and music share one helper and differ in whether a missing
// folder is made. The Media and Skins paths are only put together, so they may name folders that
// do not exist yet.
std::string Writable(QStandardPaths::StandardLocation location, bool create)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (path.isEmpty())
        return {};
    // With create false a missing folder gives an empty result; with it true only a failed mkpath
    // does.
    if (!QDir(path).exists() && (!create || !QDir().mkpath(path)))
        return {};
    return QDir::cleanPath(path).toStdString();
}
} // namespace

std::string QtFolderLocator::DocumentsFolder() const
{
    return Writable(QStandardPaths::DocumentsLocation, true);
}

std::string QtFolderLocator::MusicFolder() const
{
    return Writable(QStandardPaths::MusicLocation, false);
}

std::string QtFolderLocator::ProgramMediaFolder() const
{
    // The program runs with the folder that holds Skins/, Media/ and help/ as working directory.
    return QDir::current().absoluteFilePath(QStringLiteral("Media")).toStdString();
}

std::string QtFolderLocator::UserSkinsFolder() const
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QDir::cleanPath(data + QStringLiteral("/chime-warden/Skins")).toStdString();
}

bool QtFolderLocator::IsWritable(const std::string& path) const
{
    // A path that does not exist counts as not writable.
    return QFileInfo(QString::fromStdString(path)).isWritable();
}

void QtFolderLocator::ShowError(const std::string& text) const
{
    if (m_showError)
        m_showError(QString::fromStdString(text));
}
