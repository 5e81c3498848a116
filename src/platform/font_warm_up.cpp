// SPDX-License-Identifier: GPL-3.0-or-later
// font_warm_up.cpp - fontconfig's own initialisation, which Qt's font database calls later and then
// finds done: it parses every configuration file and maps the font caches, tens of milliseconds.
#include "platform/font_warm_up.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    Wait();
}

void FontWarmUp::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
