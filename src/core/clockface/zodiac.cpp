// SPDX-License-Identifier: GPL-3.0-or-later
// zodiac.cpp - the zodiac table and the sign of a date.
#include "core/clockface/zodiac.h"

// Month and day become a row index into one shared constant table, and that index then yields the
// sign's text or symbol number.
const std::array<ZodiacSign, 12>& ZodiacSigns()
{
    // Row order matters: ZodiacIndex reads row month - 1 and never looks at startMonth.
    static constexpr std::array<ZodiacSign, 12> signs = {{
        {"Aquarius", 1, 21, 104},
        {"Pisces", 2, 20, 105},
        {"Aries", 3, 21, 94},
        {"Taurus", 4, 21, 95},
        {"Gemini", 5, 22, 96},
        {"Cancer", 6, 22, 97},
        {"Leo", 7, 23, 98},
        {"Virgo", 8, 22, 99},
        {"Libra", 9, 24, 100},
        {"Scorpio", 10, 24, 101},
        {"Sagittarius", 11, 23, 102},
        {"Capricorn", 12, 23, 103},
    }};
    return signs;
}

int ZodiacIndex(int month, int day)
{
    // A month out of range gives 0, the same index as Aquarius; the day is not checked.
    if (month < 1 || month > 12)
        return 0;
    const int i = month - 1;
    if (day >= ZodiacSigns()[static_cast<std::size_t>(i)].startDay)
        return i;
    // 5 January is before the 21st, so row 0 wraps to 11, Capricorn; 20 March gives 1, Pisces.
    return i == 0 ? 11 : i - 1;
}

std::string ZodiacText(int index)
{
    // at() throws std::out_of_range for an index outside 0 to 11; a negative one turns into a huge
    // unsigned value.
    return std::string("Zodiac: ") + ZodiacSigns().at(static_cast<std::size_t>(index)).name;
}

int ZodiacSymbol(int index)
{
    constexpr int kAriesCode = 94; // the symbol font's first zodiac glyph
    // Aquarius, index 0, gives 104 - 94 = 10.
    return ZodiacSigns().at(static_cast<std::size_t>(index)).symbolCode - kAriesCode;
}
