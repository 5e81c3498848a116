// SPDX-License-Identifier: GPL-3.0-or-later
// dial.cpp - ring positions, the time under an angle and the place of a time, mark colors.
#include "core/clockface/dial.h"

#include "core/clockface/week_counter.h"
#include "core/model/alarm.h"

#include <cmath>
#include <cstdio>

// Converts between times, angles and pixels for the clock face, and picks mark colors and labels.
// PlaceForTime turns a time into an angle and TimeAtAngle goes back, in steps of five minutes;
// both shift by a quarter turn because angle 0 is three o'clock while dials start at twelve.
// Points add the sine to y, which makes angles run clockwise where y grows downwards. The
// functions share no state, so they can be called in any order.
int RoundHalfTowardZero(double value)
{
    const double magnitude = std::fabs(value);
    double whole = std::floor(magnitude);
    if (magnitude - whole > 0.5)
        whole += 1;
    return static_cast<int>(value < 0 ? -whole : whole);
}

// Step 3 of 12 gives pi/2 - pi/2 = 0, which is three o'clock. The product with kTwoPi comes first,
// so the division is never between integers.
double RingAngle(int i, int count)
{
    return i * kTwoPi / count - kPi / 2;
}

SkinPoint RingPoint(double angle, double radius, int cx, int cy)
{
    return {cx + static_cast<int>(std::cos(angle) * radius), cy + static_cast<int>(std::sin(angle) * radius)};
}

// Adding the centre before truncating matters left of and above it: with centre 133 and an offset
// of -0.7 this gives 132, where RingPoint gives 133.
SkinPoint MarkPoint(double angle, double radius, int cx, int cy)
{
    return {static_cast<int>(std::cos(angle) * radius + cx), static_cast<int>(std::sin(angle) * radius + cy)};
}

SkinPoint DotCorner(int i, int count, int cx, int cy, SkinPoint delta)
{
    constexpr double kDotRadius = 118;
    double a = RingAngle(i, count);
    if (a < 0)
        a += kTwoPi;
    return {cx + RoundHalfTowardZero(std::cos(a) * kDotRadius) - delta.x,
            cy + RoundHalfTowardZero(std::sin(a) * kDotRadius) - delta.y};
}

// Leaves angle untouched when it returns false. The hour is not reduced for pm, so 15:00 gives 900
// * 2pi / 720 - pi / 2 = 2pi: the result is never negative but can reach a full turn or more.
bool PlaceForTime(int hour, int minute, int mode, double& angle)
{
    int dialMinutes = 0;
    switch (mode) {
    case DialMode::Am:
        if (hour >= 12)
            return false;
        dialMinutes = 720;
        break;
    case DialMode::Pm:
        if (hour < 12)
            return false;
        dialMinutes = 720;
        break;
    case DialMode::Hours24:
        dialMinutes = 1440;
        break;
    default:
        return false;
    }
    angle = (hour * 60 + minute) * kTwoPi / dialMinutes - kPi / 2;
    if (angle < 0)
        angle += kTwoPi;
    return true;
}

TimeOfDay TimeAtAngle(double angle, int mode)
{
    // The clockwise angle from twelve o'clock, in [0, 2pi): twelve o'clock itself starts the dial.
    double x = angle + kPi / 2;
    if (x >= kTwoPi)
        x -= kTwoPi;
    else if (x < 0)
        x += kTwoPi;
    // On a twelve-hour dial, angle 0 gives x = pi/2 and so 720 / 4 = 180 minutes, or 3:00.
    const int t = static_cast<int>(x * (mode == DialMode::Hours24 ? 1440 : 720) / kTwoPi);
    int h = t / 60;
    int m = t % 60;
    const int r = m % 5;
    // Works on whole minutes already truncated: 58 has remainder 3 and drops to 55, while 59 has
    // remainder 4 and becomes 60, which the next step carries into the hour.
    m = r < 4 ? m - r : m - r + 5;
    if (m == 60) {
        m = 0;
        ++h;
    }
    // Must follow the carry: just before the end of the pm dial, 11:59 becomes 12:00, then 24:00,
    // then 0:00.
    if (mode == DialMode::Pm)
        h += 12;
    if (h == 24)
        h = 0;
    return {h, m};
}

std::string TimeLabel(const TimeOfDay& time, int mode)
{
    const char* format = mode == DialMode::Am   ? " %02d:%02d am "
                         : mode == DialMode::Pm ? " %02d:%02d pm "
                                                : " %02d:%02d ";
    char text[32];
    std::snprintf(text, sizeof text, format, time.hour, time.minute);
    return text;
}

// The first matching flag decides, so daily wins over weekly if both are set; with none of the
// four the mark is blue.
RgbColor MarkColor(std::uint32_t periodFlags)
{
    if (periodFlags & PeriodFlag::Daily)
        return MakeRgb(255, 0, 255);
    if (periodFlags & PeriodFlag::Weekly)
        return MakeRgb(0, 200, 200);
    if (periodFlags & PeriodFlag::Monthly)
        return MakeRgb(200, 0, 100);
    if (periodFlags & PeriodFlag::Yearly)
        return MakeRgb(100, 200, 100);
    return MakeRgb(0, 0, 255);
}

RgbColor PastColor(RgbColor color)
{
    return color == kSelectedMarkColor ? kPastSelectedColor : kPastMarkColor;
}

bool IsPastDay(const DateTime& when, const DateTime& now)
{
    return DayCeiling(when) < DayCeiling(now);
}
