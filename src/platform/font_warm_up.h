// SPDX-License-Identifier: GPL-3.0-or-later
// font_warm_up.h - reads the system's font configuration, and then Qt's list of the fonts, on a
// thread of its own while the program starts, so that the first text drawn waits for neither.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class FontWarmUp
{
public:
    // Starts reading the configuration at once.
    FontWarmUp();
    // Waits for the reading to end.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application object exists now: once the configuration is read, the thread reads Qt's
    // list of the fonts too. Wait() before the application object is destroyed.
    void ApplicationReady();
    // Waits for the reading to end; call it before the first font is asked for, so that the
    // configuration is not read twice at once. Later calls return at once.
    void Wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_applicationReady = false;
    bool m_waited = false;
    std::thread m_thread; // last: it starts once the members above exist
};
