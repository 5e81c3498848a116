// SPDX-License-Identifier: GPL-3.0-or-later
// schemes.cpp - the colors, hands and calendar places of each skin.
#include "layout.h"
#include "scheme.h"

namespace art {
namespace {

// The calendar block sits between the inner ring's 10 and 2 above and its 4 and 8 below: the
// zodiac sign under the 12, the week, then the zodiac name, the date and the weekday, each line
// short of the numbers on both sides for the longest texts.
constexpr int kCalendarTextHeight = 13;
constexpr int kSignHeight = 26;
constexpr int kSignTop = -48;
constexpr int kWeekTop = -22;
constexpr int kZodiacTop = -8;
constexpr int kDateTop = 6;
// The clock's am/pm on either side of the zodiac sign, clear of the 11 and the 1 above them.
constexpr int kClockAmX = 100;
constexpr int kClockPmX = 150;
constexpr int kClockAmPmY = 92;

const Scheme& Toaster()
{
    static const Scheme scheme{
        {243, 239, 230}, // dialogs
        {251, 247, 237}, // calendar
        {58, 64, 72},    // month text
        {196, 44, 24},   // past text
        {255, 168, 64},  // timer digits
        {178, 84, 24},   // set numbers
        {52, 58, 66},    // clock numbers
        {178, 84, 24},
        {184, 174, 156},
        {52, 58, 66},
        {184, 174, 156},
        {122, 98, 72},
        {251, 247, 237},
        {1, 1},
        {2, 2},
        {
            {"HourHand",
             {150, 160, 172},
             {52, 58, 66},
             {14, 16, 20},
             {12, 5},
             {{0, 5}, {12, 1}, {56, 3}, {64, 5}},
             {{64, 5}, {56, 7}, {12, 9}, {0, 5}}},
            {"MinuteHand",
             {150, 160, 172},
             {52, 58, 66},
             {14, 16, 20},
             {14, 4},
             {{0, 4}, {14, 0}, {84, 3}, {92, 4}},
             {{92, 4}, {84, 5}, {14, 8}, {0, 4}}},
            {"SecondHand",
             {255, 176, 120},
             {222, 98, 32},
             {140, 52, 10},
             {24, 2},
             {{0, 1}, {24, 1}, {134, 2}},
             {{134, 2}, {24, 3}, {0, 3}}},
        },
        kCalendarTextHeight,
        kSignHeight,
        kSignTop,
        kWeekTop,
        kZodiacTop,
        kDateTop,
        kClockAmX,
        kClockPmX,
        kClockAmPmY,
    };
    return scheme;
}

const Scheme& Nightfall()
{
    static const Scheme scheme{
        {214, 219, 232}, // dialogs: a cool grey-blue that dark and light controls read on
        {22, 26, 40},    // calendar
        {196, 204, 226}, // month text
        {255, 124, 96},  // past text
        {255, 196, 92},  // timer digits
        {120, 168, 255}, // set numbers
        {226, 230, 242}, // clock numbers
        {255, 196, 92},
        {74, 84, 110},
        {226, 230, 242},
        {74, 84, 110},
        {160, 172, 204},
        {22, 26, 40},
        {1, 1},
        {2, 2},
        {
            {"HourHand",
             {244, 246, 252},
             {196, 202, 218},
             {92, 100, 122},
             {12, 5},
             {{0, 5}, {12, 2}, {58, 3}, {62, 5}},
             {{62, 5}, {58, 7}, {12, 8}, {0, 5}}},
            {"MinuteHand",
             {244, 246, 252},
             {196, 202, 218},
             {92, 100, 122},
             {14, 4},
             {{0, 4}, {14, 1}, {86, 3}, {90, 4}},
             {{90, 4}, {86, 5}, {14, 7}, {0, 4}}},
            {"SecondHand",
             {255, 226, 150},
             {255, 184, 64},
             {168, 104, 18},
             {24, 2},
             {{0, 1}, {24, 1}, {134, 2}},
             {{134, 2}, {24, 3}, {0, 3}}},
        },
        kCalendarTextHeight,
        kSignHeight,
        kSignTop,
        kWeekTop,
        kZodiacTop,
        kDateTop,
        kClockAmX,
        kClockPmX,
        kClockAmPmY,
    };
    return scheme;
}

} // namespace

const Scheme& CurrentScheme()
{
    return CurrentDesign() == Design::Nightfall ? Nightfall() : Toaster();
}

} // namespace art
