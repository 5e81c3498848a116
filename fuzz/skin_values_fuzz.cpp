// SPDX-License-Identifier: GPL-3.0-or-later
// skin_values_fuzz.cpp - any text in every value syntax of a skin, and in the settings' date:
// parsing never fails, and what is read formats and parses back to the same value.
#include "fuzz_check.h"

#include "core/clockface/hand.h"
#include "core/settings/settings.h"
#include "core/skin/geometry_params.h"
#include "core/skin/skin_values.h"

#include <string>
#include <string_view>

namespace {
// Starts from the known values 1 to 7, because the text may fill fewer than seven fields. The
// round trip then covers all seven numbers, read or left over, and must fill every one.
void Integers(std::string_view text)
{
    int v[7] = {1, 2, 3, 4, 5, 6, 7};
    const int filled = ScanInts(text, {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]});
    FUZZ_CHECK(filled >= 0 && filled <= 7);
    int again[7] = {};
    FUZZ_CHECK(ScanInts(FormatInts({v[0], v[1], v[2], v[3], v[4], v[5], v[6]}),
                        {&again[0], &again[1], &again[2], &again[3], &again[4], &again[5], &again[6]}) == 7);
    for (int i = 0; i < 7; ++i)
        FUZZ_CHECK(again[i] == v[i]);
}

// Takes the first word of the text as a shape name. An unknown word must still map to a shape
// within the known range, and that shape's own name must lead back to it.
void Region(std::string_view text)
{
    std::string word;
    ScanWord(text, word);
    const int shape = ShapeFromName(word);
    FUZZ_CHECK(shape >= kShapeNone && shape <= kShapeEllipse);
    FUZZ_CHECK(ShapeFromName(ShapeName(shape)) == shape);
}

void Colors(std::string_view text)
{
    // Both syntaxes run on the same text. The second parse gets 0 as its last argument instead of
    // the first parse's color, so a match has to come from the formatted text.
    for (const bool alpha : {false, true}) {
        const RgbColor rgb = ParseRgb(text, alpha, MakeRgb(1, 2, 3));
        FUZZ_CHECK(rgb <= 0xFFFFFFu);
        FUZZ_CHECK(ParseRgb(FormatRgb(rgb, alpha), alpha, 0) == rgb);
        const ArgbColor argb = ParseArgb(text, alpha, MakeArgb(4, 5, 6, 7));
        // Without alpha the result must be opaque, even though the color passed in has an alpha of
        // 4.
        FUZZ_CHECK(alpha || ArgbAlpha(argb) == 255);
        FUZZ_CHECK(ParseArgb(FormatArgb(argb, alpha), alpha, 0) == argb);
    }
}

void PointLists(std::string_view text)
{
    const std::vector<SkinPoint> current = {{1, 2}, {3, 4}};
    const std::vector<SkinPoint> hand = ParseHandPoints(text, current);
    FUZZ_CHECK(hand.size() <= static_cast<size_t>(kMaxListPoints));
    FUZZ_CHECK(ParseHandPoints(FormatPointList(hand), {}) == hand);
    // The pivot is the first point when there is one; front() on an empty vector is undefined, so
    // an empty list gets a default point. The same points serve as top and bottom edge.
    Hand turned{"Fuzz", 0, 0, 0, hand.empty() ? SkinPoint{} : hand.front(), hand, hand};
    for (const double angle : HandAngles(23, 59, 59))
        (void)TurnHand(turned, angle, 133, 133);

    const std::vector<SkinPoint> alpha = ParseAlphaPoints(text);
    FUZZ_CHECK(alpha.size() <= static_cast<size_t>(kMaxListPoints));
}

void StartingDate(const std::string& text)
{
    const DateTime date = ParseMonthDayYear(text);
    // Only a valid date has to survive the round trip; other text just has to parse without a
    // crash.
    if (date.GetStatus() == DateTime::valid) {
        const DateTime again = ParseMonthDayYear(FormatMonthDayYear(date));
        FUZZ_CHECK(again.GetStatus() == DateTime::valid && again == date);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Integers(text);
    Region(text);
    Colors(text);
    PointLists(text);
    StartingDate(text);
    return 0;
}
