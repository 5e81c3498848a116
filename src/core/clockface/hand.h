// SPDX-License-Identifier: GPL-3.0-or-later
// hand.h - a clock hand: its shape lying along three o'clock, its colors, and the hand turned.
#pragma once

#include "core/skin/skin_values.h"

#include <array>
#include <string>
#include <vector>

// A hand is described pointing right (at three o'clock); its pivot is the point that sits on the
// dial centre. The outline is the top points followed by the bottom points.
struct Hand
{
    std::string name; // the prefix of its keys in section "Scale Hands"
    ArgbColor light = 0;
    ArgbColor normal = 0;
    ArgbColor shadow = 0;
    SkinPoint pivot;
    std::vector<SkinPoint> top;
    std::vector<SkinPoint> bottom;
};

enum HandIndex { kHourHand = 0, kMinuteHand = 1, kSecondHand = 2 };
// "HourHand", "MinuteHand", "SecondHand" with their built-in shapes and colors.
std::array<Hand, 3> BuiltInHands();

// The angles of the three hands at a time of day: the hour hand moves with the minutes, the
// minute hand only by whole minutes.
std::array<double, 3> HandAngles(int hour, int minute, int second);

// A hand turned by an angle about its pivot and put on the dial centre.
struct TurnedHand
{
    std::vector<SkinPoint> outline;
    std::vector<SkinPoint> top;
    std::vector<SkinPoint> bottom;
    // The top edge faces up on the screen (the hand points into the right half) and takes the
    // light color; otherwise the bottom edge does. The other edge takes the shadow color.
    bool topLit = true;
};
TurnedHand TurnHand(const Hand& hand, double angle, int cx, int cy);

// Whether an outline encloses any area. One whose points all lie on one line fills nothing: the
// built-in second hand is such a line, seen only by its two edges.
bool EnclosesArea(const std::vector<SkinPoint>& outline);
