// file_opener.h - opening an alarm's file: a program is run, any other file opens in its program.
#pragma once

#include "firing/alarm_actions.h"

#include <QString>
#include <functional>

class CFileOpener : public IFileOpener
{
  public:
    // How a path is handled.
    enum class Way { Nothing, Run, Open, Error };

    // Opens a file with its associated program; false when none could.
    using OpenWithAssociation = std::function<bool(const QString& path)>;
    // Tells the user a text about a failure.
    using ShowError = std::function<void(const QString& text)>;

    // By default files open through the desktop and errors show in a message box.
    CFileOpener();
    CFileOpener(OpenWithAssociation open, ShowError showError);

    // Runs an executable file as a process (an argument list, no shell), opens another existing
    // file with its associated program, and shows the error message for anything else.
    void OpenOrRun(const std::string& path) override;

    static Way WayFor(const QString& path);
    static QString ErrorText(const QString& path);

  private:
    OpenWithAssociation m_open;
    ShowError m_showError;
};
