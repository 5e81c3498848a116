// help_capture.h - catches the help pages the program opens instead of starting a browser.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// While it lives, the working directory is the shipped data folder (so the help pages exist) and
// the desktop's opener is a script that notes the file name of every file it is given.
class HelpCapture
{
public:
    HelpCapture();
    ~HelpCapture();

    // The file names given to the opener so far, once every opener started has ended.
    QStringList Opened() const;

private:
    QString m_oldDirectory;
    QTemporaryDir m_dir;
};
