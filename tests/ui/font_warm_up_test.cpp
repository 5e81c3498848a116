// SPDX-License-Identifier: GPL-3.0-or-later
// The start's font reading ends however the start goes: told the application exists or not, and
// waited for once or more.
#include "platform/font_warm_up.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

TEST(FontWarmUp, EndsWhenWaitedForWhetherOrNotTheApplicationWasReady)
{
    {
        FontWarmUp fonts; // the program ends before its application is made
        fonts.Wait();
        fonts.Wait();
    }
    {
        FontWarmUp fonts;
        fonts.ApplicationReady();
        fonts.Wait();
        EXPECT_FALSE(QFontDatabase::families().isEmpty());
    }
    {
        FontWarmUp fonts;
        fonts.ApplicationReady(); // and only the destructor waits
    }
}
