// SPDX-License-Identifier: GPL-3.0-or-later
// zodiac.h - the twelve zodiac signs, the sign of a date and the texts of the calendar block.
#pragma once

#include <array>
#include <string>

struct ZodiacSign
{
    const char* name;
    int startMonth;
    int startDay;
    int symbolCode; // 94 Aries ... 105 Pisces, in the order of the symbol font's zodiac glyphs
};

// Aquarius (from 21 January) first, Capricorn (from 23 December) last.
const std::array<ZodiacSign, 12>& ZodiacSigns();

// The sign of a month (1-12) and day: the sign that starts in the month when the day has reached
// its start day, otherwise the one before. Only the table's order stands for the start months.
int ZodiacIndex(int month, int day);

// "Zodiac: " followed by the sign's name.
std::string ZodiacText(int index);
// The sign's symbol: its place among the symbols in their own order, Aries (0) ... Pisces (11).
int ZodiacSymbol(int index);
