// SPDX-License-Identifier: GPL-3.0-or-later
// help_capture.h - catches the files and help pages the program opens instead of starting a browser.
#pragma once

#include "platform/desktop_opener.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A desktop opener whose command is a script that notes the file name of every file it is given.
class RecordingOpener
{
public:
    RecordingOpener();

    DesktopOpener& Desktop() { return m_desktop; }
    // The file names given to the opener so far, once every opener started has ended.
    QStringList Opened() const;

private:
    QTemporaryDir m_dir;
    DesktopOpener m_desktop;
};

// While it lives, the working directory is the shipped data folder, so the help pages exist.
class HelpCapture
{
public:
    // The pages are opened with the given recording opener, which must outlive this.
    explicit HelpCapture(const RecordingOpener& opener);
    ~HelpCapture();

    QStringList Opened() const { return m_opener.Opened(); }

private:
    const RecordingOpener& m_opener;
    QString m_oldDirectory;
};
