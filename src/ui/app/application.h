// SPDX-License-Identifier: GPL-3.0-or-later
// application.h - the program's start: one copy per user, settings, the main window, the loop.
#pragma once

#include <QStringList>

class Application
{
public:
    // True when the command line ends with "StartUp" (exact case): start hidden in the tray.
    static bool StartsHidden(const QStringList& arguments);

    // Runs the program; returns the process exit code. A second copy shows the first and
    // returns 0 at once.
    int Run(int argc, char** argv);

private:
    // `chime-warden COMMAND ...`: no window; the exit code of the command.
    static int RunCommand(int argc, char** argv);
};
