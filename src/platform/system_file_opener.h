// SPDX-License-Identifier: GPL-3.0-or-later
// system_file_opener.h - opening an alarm's file: a program is run, any other file opens in its program.
#pragma once

#include "core/firing/alarm_actions.h"

#include <QString>
#include <functional>

class DesktopOpener;

class SystemFileOpener : public FileOpener
{
public:
    // How a path is handled.
    enum class Way { Nothing, Run, Open, Error };

    // Starts opening a file with its associated program and returns at once; calls `failed` later
    // when no program could open it.
    using OpenWithAssociation = std::function<void(const QString& path, std::function<void()> failed)>;
    // Tells the user a text about a failure.
    using ShowError = std::function<void(const QString& text)>;

    // Other files open through the desktop's opener, which must outlive this; errors go to showError.
    SystemFileOpener(DesktopOpener& desktop, ShowError showError);
    SystemFileOpener(OpenWithAssociation open, ShowError showError);

    // Runs an executable file as a process (an argument list, no shell), opens another existing
    // file with its associated program, and shows the error message for anything else, also when
    // the associated program turns out to be missing after this has returned.
    void OpenOrRun(const std::string& path) override;

    static Way WayFor(const QString& path);
    static QString ErrorText(const QString& path);

private:
    OpenWithAssociation m_open;
    ShowError m_showError;
};
