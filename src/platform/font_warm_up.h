// SPDX-License-Identifier: GPL-3.0-or-later
// font_warm_up.h - reads the system's font configuration, and later Qt's list of the fonts, on a
// thread of its own while the program starts, so that the first text drawn waits for neither.
#pragma once

#include <QStringList>

#include <thread>

class FontWarmUp
{
public:
    // Starts reading fontconfig's configuration at once, before the application exists.
    FontWarmUp();
    // Waits for the reading to end.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Once the application exists and nothing will fork while it runs: waits for the
    // configuration, then reads Qt's list of the fonts and the fonts that stand in for each
    // family's missing characters, kept for every thread, on a thread of its own.
    void ReadFamilies(const QStringList& families);

    // Waits for the reading under way to end; call it before the first font is asked for while
    // the configuration is read, so that it is not read twice at once, and before the program may
    // fork. Later calls return at once.
    void Wait();

private:
    std::thread m_thread;
};
