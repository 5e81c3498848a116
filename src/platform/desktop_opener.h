// desktop_opener.h - opens a file in the program the user's desktop chooses for it, and notices
// when none could.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Runs the opener ("xdg-open" unless replaced) with the file's absolute path as its last argument,
// as a process of its own (an argument list, never a shell), and returns at once. When the opener
// cannot start, crashes or exits with a status other than 0 (no program for the file, no browser),
// `failed` runs later on the UI thread. An opener still running when the program ends is left to
// finish on its own.
void OpenWithDesktop(const QString& path, std::function<void()> failed);

// The opener command: the program and any arguments before the path. An empty list restores
// "xdg-open". Tests put an opener here that fails or records what it was given.
void SetDesktopOpener(const QStringList& command);
QStringList DesktopOpener();

// How many openers started by OpenWithDesktop are still running.
int DesktopOpenersRunning();
