// SPDX-License-Identifier: GPL-3.0-or-later
// font_warm_up.h - reads the system's font configuration on a thread of its own while the
// program starts, so that the first text drawn does not wait for it.
#pragma once

#include <thread>

class FontWarmUp
{
public:
    // Starts reading at once.
    FontWarmUp();
    // Waits for the reading to end.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits for the reading to end; call it before the first font is asked for, so that the
    // configuration is not read twice at once. Later calls return at once.
    void Wait();

private:
    std::thread m_thread;
};
