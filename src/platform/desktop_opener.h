// SPDX-License-Identifier: GPL-3.0-or-later
// desktop_opener.h - opens a file in the program the user's desktop chooses for it, and notices
// when none could.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The program makes one at start and hands it to what opens files, help pages and notes.
class DesktopOpener
{
public:
    // command: the opener program and any arguments before the path; empty means "xdg-open".
    // Tests give an opener that fails or records what it was given.
    explicit DesktopOpener(QStringList command = {});

    // Runs the opener with the file's absolute path as its last argument, as a process of its own
    // (an argument list, never a shell), and returns at once. When the opener cannot start,
    // crashes or exits with a status other than 0 (no program for the file, no browser), `failed`
    // runs later on the UI thread. An opener still running when this object or the program ends
    // is left to finish on its own.
    void Open(const QString& path, std::function<void()> failed);

    // The program and arguments an opener is started with.
    QStringList Command() const;
    // How many openers started by Open are still running.
    int Running() const { return *m_running; }

private:
    QStringList m_command;
    // Shared with the openers still running, which may outlive this object.
    std::shared_ptr<int> m_running = std::make_shared<int>(0);
};
