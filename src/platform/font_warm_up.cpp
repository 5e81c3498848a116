// SPDX-License-Identifier: GPL-3.0-or-later
// font_warm_up.cpp - fontconfig's own initialisation, which Qt's font database calls later and then
// finds done: it parses every configuration file and maps the font caches, tens of milliseconds.
// Then Qt's font list and each family's fallback fonts, which Qt keeps for all threads; each
// function of its font database may be called on any thread.
#include "platform/font_warm_up.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    Wait();
}

void FontWarmUp::ReadFamilies(const QStringList& families)
{
    Wait();
    try {
        m_thread = std::thread([families] {
            QFontDatabase::families(); // every font the system has
            for (const QString& family : families)
                QFontMetrics(QFont(family)).height(); // finds the family's face and its fallbacks
        });
    } catch (const std::system_error&) {
        // No thread to be had: the first text drawn reads them.
    }
}

void FontWarmUp::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
