// SPDX-License-Identifier: GPL-3.0-or-later
// Geometry-file value syntaxes: partial numbers, colors with and without alpha, point lists.
#include "core/skin/skin_values.h"

#include <gtest/gtest.h>

// Checks the parsers and formatters of skin values on plain strings, without a skin file. ScanInts
// fills fields in place and returns how many it filled, while the colour and hand-point parsers
// return a new value and take the current one to fall back on. The formatters are checked for the
// exact text, spaces included.
TEST(SkinValues, NumbersFillFieldsUntilTheTextStops)
{
    struct Case
    {
        const char* text;
        int filled;
        int a, b, c;
    } cases[] = {
        {"10 20 30", 3, 10, 20, 30},    {"  -4\t+5 6x", 3, -4, 5, 6}, {"10 20", 2, 10, 20, 9},
        {"10,20 30", 1, 10, 9, 9},      {"x 1 2", 0, 9, 9, 9},        {"", 0, 9, 9, 9},
        {"4294967297 0 0", 3, 1, 0, 0}, // wraps like a 32-bit integer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // 9 marks a field that was not filled: "10 20" gives 10, 20, 9. A comma ends the scan, so
        // "10,20 30" fills one field.
        int a = 9, b = 9, d = 9;
        EXPECT_EQ(ScanInts(std::string_view(c.text), {&a, &b, &d}), c.filled);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(d, c.c);
    }
}

// Each number keeps its low eight bits: 300 becomes 300 - 256 = 44, and -1 becomes 255. Without
// alpha in the text, ParseArgb sets it to 255.
TEST(SkinValues, ColorsReadWithOrWithoutAlphaKeepingLowEightBits)
{
    // The channels differ from one another, so a kept channel can be told by its value: "77" gives
    // 77, 2, 3.
    const RgbColor current = MakeRgb(1, 2, 3);
    struct Case
    {
        const char* text;
        bool usedAlpha;
        RgbColor rgb;
        ArgbColor argb;
    } cases[] = {
        {"0 10 20 30", true, MakeRgb(10, 20, 30), MakeArgb(0, 10, 20, 30)},
        {"0 10 20 30", false, MakeRgb(0, 10, 20), MakeArgb(255, 0, 10, 20)},
        {"300 256 -1", false, MakeRgb(44, 0, 255), MakeArgb(255, 44, 0, 255)},
        {"77", false, MakeRgb(77, 2, 3), MakeArgb(255, 77, 2, 3)},
        {"128 9", true, MakeRgb(9, 2, 3), MakeArgb(128, 9, 2, 3)},
        {"", true, current, MakeArgb(4, 1, 2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.usedAlpha ? " with alpha" : ""));
        EXPECT_EQ(ParseRgb(c.text, c.usedAlpha, current), c.rgb);
        EXPECT_EQ(ParseArgb(c.text, c.usedAlpha, MakeArgb(4, 1, 2, 3)), c.argb);
    }
    EXPECT_EQ(FormatRgb(MakeRgb(227, 235, 253), true), "255 227 235 253");
    EXPECT_EQ(FormatRgb(MakeRgb(227, 235, 253), false), "227 235 253");
    EXPECT_EQ(FormatArgb(MakeArgb(0, 230, 50, 0), true), "0 230 50 0");
    // Pins the byte layout, with red above green above blue: 230 * 65536 + 50 * 256 + 0 =
    // 15086080.
    EXPECT_EQ(MakeArgb(0, 230, 50, 0), 15086080u);
}

// The first number announces how many points follow. "3 1 2 3" has one whole pair, so the lone 3
// is dropped and two points become 0, 0. A count of 0 empties the list, whereas text without a
// number keeps the current one.
TEST(SkinValues, HandPointsReadSignedPairsAndZeroForMissingOnes)
{
    const std::vector<SkinPoint> current = {{7, 7}};
    EXPECT_EQ(FormatPointList({{1, -2}, {3, 4}, {5, 6}}), "3 1 -2 3 4 5 6 ");
    EXPECT_EQ(ParseHandPoints("3 1 -2 3 4 5 6 ", current), (std::vector<SkinPoint>{{1, -2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(ParseHandPoints("3 1 2 3", current), (std::vector<SkinPoint>{{1, 2}, {0, 0}, {0, 0}}));
    EXPECT_EQ(ParseHandPoints("0", current), std::vector<SkinPoint>{});
    EXPECT_EQ(ParseHandPoints("none", current), current);
    // The announced count is capped, so a huge one cannot claim memory for that many points.
    EXPECT_EQ(ParseHandPoints("2000000000 1 1", current).size(), static_cast<std::size_t>(kMaxListPoints));
}

// A minus sign only separates numbers here, like a comma or bracket, so -5 reads as 5; the hand
// points above keep their signs.
TEST(SkinValues, AlphaPointsCountOnlyDigits)
{
    EXPECT_EQ(ParseAlphaPoints("3, 10,10 50,10 30,40"),
              (std::vector<SkinPoint>{{10, 10}, {50, 10}, {30, 40}}));
    EXPECT_EQ(ParseAlphaPoints("2 -5;-6 (7|8)"), (std::vector<SkinPoint>{{5, 6}, {7, 8}}));
    EXPECT_EQ(ParseAlphaPoints(""), std::vector<SkinPoint>{});
}
