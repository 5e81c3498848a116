// SPDX-License-Identifier: GPL-3.0-or-later
// Absurd numbers in a skin are cut to what a screen can use, so that no sum of them overflows
// and no window asks for pictures of gigabytes.
#include "core/skin/element_geometry.h"
#include "core/skin/skin_values.h"
#include "support/temp_skin_folder.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Puts numbers from the ends of the int range into a skin and expects each reader to cut them:
// positions to -65536 and 65536, window sizes to 0 and 4096. Numbers within the limits, such as 5
// and 12, must come through unchanged. One test loads a whole element placement, the other reads
// single keys through the skin file.
TEST(SkinLimits, PlacementsAreCutToTheScreensReach)
{
    TempSkinSettings skin;
    skin.folder.AddSkin("Absurd", "[HideBtn]\n"
                                  "FromPoint=2147483647 -2147483648\n"
                                  "Window=-99999999 5 100000 -3\n"
                                  "Region=Ellipse -2147483648 10 2147483647 20 2147483647 -2147483648\n");
    ElementGeometry element("HideBtn");
    element.Load(skin.file);
    const GeometryParams& p = element.params;
    EXPECT_EQ(p.fromX, 65536);
    EXPECT_EQ(p.fromY, -65536);
    EXPECT_EQ(p.x, -65536);
    EXPECT_EQ(p.y, 5);
    // Window sizes have a narrower range than positions: 100000 becomes 4096 and -3 becomes 0,
    // while the region's width further down is cut only to 65536.
    EXPECT_EQ(p.width, 4096);
    EXPECT_EQ(p.height, 0);
    EXPECT_EQ(p.shape, kShapeEllipse);
    EXPECT_EQ(p.rgnX, -65536);
    EXPECT_EQ(p.rgnY, 10);
    EXPECT_EQ(p.rgnWidth, 65536);
    EXPECT_EQ(p.rgnRY, -65536);
}

TEST(SkinLimits, NumbersAndPointsOfOtherKeysAreCutToo)
{
    TempSkinSettings skin;
    skin.folder.AddSkin("Absurd", "[Clock Scale]\n"
                                  "PntCenterDeltaSmall=2147483647 -2147483648\n"
                                  "ShowClockDigits=12\n"
                                  "[Scale Hands]\n"
                                  "HourHandTopPoints=2 99999999999 -2147483648 7 8\n");
    // Starts with values other than the expected ones, so a key that was not read cannot pass.
    SkinPoint delta{1, 2};
    skin.file.ReadInts("Clock Scale", "PntCenterDeltaSmall", {&delta.x, &delta.y}, kPointChars);
    EXPECT_EQ(delta, (SkinPoint{65536, -65536}));
    int digits = 0;
    skin.file.ReadInt("Clock Scale", "ShowClockDigits", digits);
    EXPECT_EQ(digits, 12);
    std::vector<SkinPoint> hand;
    skin.file.ReadHandPoints("Scale Hands", "HourHandTopPoints", hand);
    // ASSERT, because the lines below index both points.
    ASSERT_EQ(hand.size(), 2u);
    // 99999999999 does not fit into 32 bits. Only the bound is checked, which leaves open what the
    // number becomes before it is cut.
    EXPECT_LE(std::abs(hand[0].x), 65536);
    EXPECT_EQ(hand[0].y, -65536);
    EXPECT_EQ(hand[1], (SkinPoint{7, 8}));
}

} // namespace
