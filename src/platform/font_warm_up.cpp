// SPDX-License-Identifier: GPL-3.0-or-later
// font_warm_up.cpp - fontconfig's own initialisation, which Qt's font database calls later and then
// finds done: it parses every configuration file and maps the font caches. Then Qt's font list,
// which the first font asked for reads otherwise: each of its functions may be called on any
// thread.
#include "platform/font_warm_up.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : m_thread([this] {
          FcInit();
          std::unique_lock lock(m_mutex);
          m_changed.wait(lock, [this] { return m_applicationReady || m_waited; });
          if (m_applicationReady && !m_waited) {
              lock.unlock();
              QFontDatabase::families(); // reads the list of every font the system has
          }
      })
{}

FontWarmUp::~FontWarmUp()
{
    Wait();
}

void FontWarmUp::ApplicationReady()
{
    {
        const std::lock_guard lock(m_mutex);
        m_applicationReady = true;
    }
    m_changed.notify_one();
}

void FontWarmUp::Wait()
{
    {
        const std::lock_guard lock(m_mutex);
        m_waited = true;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}
