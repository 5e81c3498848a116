// SPDX-License-Identifier: GPL-3.0-or-later
// help_capture.cpp - catches the files and help pages the program opens instead of starting a browser.
#include "help_capture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// Writes a shell script that appends the base name of its first argument to the file "opened" in
// its own folder, and returns the script's path.
QString WriteScript(const QTemporaryDir& dir)
{
    const QString script = dir.filePath(QStringLiteral("opener"));
    QFile file(script);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("#!/bin/sh\nbasename \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    return script;
}
} // namespace

// m_dir is declared before m_desktop, so the folder exists when the script is written into it.
RecordingOpener::RecordingOpener() : m_desktop({WriteScript(m_dir)}) {}

QStringList RecordingOpener::Opened() const
{
    // The result is dropped: after ten seconds the log is read as it stands.
    static_cast<void>(QTest::qWaitFor([this] { return m_desktop.Running() == 0; }, 10000));
    QFile log(m_dir.filePath(QStringLiteral("opened")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

HelpCapture::HelpCapture(const RecordingOpener& opener)
    : m_opener(opener), m_oldDirectory(QDir::currentPath())
{
    QDir::setCurrent(QStringLiteral(CW_DATA_DIR));
}

HelpCapture::~HelpCapture()
{
    static_cast<void>(m_opener.Opened()); // every opener has ended
    // The working directory belongs to the whole process, so later tests would inherit it.
    QDir::setCurrent(m_oldDirectory);
}
