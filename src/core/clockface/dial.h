// SPDX-License-Identifier: GPL-3.0-or-later
// dial.h - the arithmetic of the clock face: ring positions, times and angles, mark colors.
//
// Angles are in radians, clockwise on the screen from three o'clock, so -pi/2 is twelve o'clock.
#pragma once

#include "core/model/date_time.h"
#include "core/model/time_of_day.h"
#include "core/skin/skin_values.h"

#include <cstdint>
#include <string>

// The dial modes: the outer ring of numbers and the times the pointer sets follow the mode.
namespace DialMode {
constexpr int Am = 0;
constexpr int Pm = 1;
constexpr int Hours24 = 2;
} // namespace DialMode

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2 * kPi;

// To the nearest integer, halves towards zero: 2.5 -> 2, 2.51 -> 3, -2.5 -> -2.
int RoundHalfTowardZero(double value);

// The angle of step i of a ring of count equal steps that starts at twelve o'clock.
double RingAngle(int i, int count);
// centre + truncate(cos a * radius), centre + truncate(sin a * radius): numbers and ticks.
SkinPoint RingPoint(double angle, double radius, int cx, int cy);
// truncate(cos a * radius + centre), truncate(sin a * radius + centre): the ends of a mark line.
SkinPoint MarkPoint(double angle, double radius, int cx, int cy);
// The top-left corner of dot i of a ring of count dots at radius 118, its sprite offset by delta.
SkinPoint DotCorner(int i, int count, int cx, int cy, SkinPoint delta);

// Whether an alarm at hour:minute shows on the dial of the mode; when it does, angle is its place.
bool PlaceForTime(int hour, int minute, int mode, double& angle);
// The time the dial of the mode shows at the angle, rounded to five minutes (the last two minutes
// of each five round up), 24:00 becoming 0:00.
TimeOfDay TimeAtAngle(double angle, int mode);
// " %02d:%02d am ", " %02d:%02d pm " or " %02d:%02d ", by mode.
std::string TimeLabel(const TimeOfDay& time, int mode);

// Colors of the marks: by kind of alarm, the highlighted one, the pointer's.
inline constexpr RgbColor kSelectedMarkColor = MakeRgb(255, 0, 0);
inline constexpr RgbColor kCursorMarkColor = MakeRgb(0, 230, 0);
inline constexpr RgbColor kPastSelectedColor = MakeRgb(230, 100, 100);
inline constexpr RgbColor kPastMarkColor = MakeRgb(150, 150, 150);
RgbColor MarkColor(std::uint32_t periodFlags);
// On a day already gone, the highlight turns light red and every other color grey.
RgbColor PastColor(RgbColor color);
// Whether the day of `when` lies before the day of `now`.
bool IsPastDay(const DateTime& when, const DateTime& now);
