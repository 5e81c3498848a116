// SPDX-License-Identifier: GPL-3.0-or-later
// hand.cpp - the built-in hands, their angles at a time, and turning a hand about its pivot.
#include "core/clockface/hand.h"

#include "core/clockface/dial.h"

#include <cmath>

// Supplies the default hand shapes, works out their angles for a time and turns them into screen
// points. Each shape points right, with its top edge running from tail to tip and its bottom edge
// from tip to tail, so that TurnHand can join the two into one outline. Angles from HandAngles fit
// TurnHand directly, since 0 leaves a hand pointing right.
std::array<Hand, 3> BuiltInHands()
{
    const ArgbColor light = MakeArgb(255, 240, 240, 100);
    const ArgbColor normal = MakeArgb(150, 180, 180, 80);
    const ArgbColor shadow = MakeArgb(255, 100, 50, 0);
    const ArgbColor second = MakeArgb(255, 150, 130, 0);
    return {{
        {"HourHand", light, normal, shadow, {6, 6}, {{0, 6}, {6, 0}, {56, 6}}, {{56, 6}, {6, 12}, {0, 6}}},
        {"MinuteHand", light, normal, shadow, {4, 4}, {{0, 4}, {4, 0}, {68, 4}}, {{68, 4}, {4, 8}, {0, 4}}},
        {"SecondHand", second, second, second, {10, 1}, {{0, 0}, {90, 0}}, {{90, 0}, {0, 0}}},
    }};
}

std::array<double, 3> HandAngles(int hour, int minute, int second)
{
    // Twelve stays 12, a full turn that points the same way as 0. At 15:30 the hour hand gets 3.5
    // / 12 of a turn less a quarter, 15 degrees past three o'clock.
    const int h = hour > 12 ? hour - 12 : hour;
    return {(minute / 60.0 + h) * kTwoPi / 12 - kPi / 2, minute * kTwoPi / 60 - kPi / 2,
            second * kTwoPi / 60 - kPi / 2};
}

namespace {
std::vector<SkinPoint> Turn(const std::vector<SkinPoint>& points, SkinPoint pivot, double angle, int cx,
                            int cy)
{
    std::vector<SkinPoint> turned;
    turned.reserve(points.size());
    for (const SkinPoint& p : points) {
        const double x = p.x - pivot.x, y = p.y - pivot.y;
        // Polar form about the pivot: with pivot (6, 6), the tip (56, 6) has r = 50 and theta =
        // angle, so a quarter turn puts it 50 below the centre. The pivot itself has r = 0 and
        // lands on the centre.
        const double r = std::sqrt(x * x + y * y);
        const double theta = std::atan2(y, x) + angle;
        turned.push_back(
            {cx + RoundHalfTowardZero(r * std::cos(theta)), cy + RoundHalfTowardZero(r * std::sin(theta))});
    }
    return turned;
}
} // namespace

TurnedHand TurnHand(const Hand& hand, double angle, int cx, int cy)
{
    TurnedHand turned;
    turned.top = Turn(hand.top, hand.pivot, angle, cx, cy);
    turned.bottom = Turn(hand.bottom, hand.pivot, angle, cx, cy);
    turned.outline = turned.top;
    turned.outline.insert(turned.outline.end(), turned.bottom.begin(), turned.bottom.end());
    // fmod keeps the sign, so twelve o'clock, -pi/2, is first brought to 3pi/2, where the top edge
    // counts as lit.
    double a = std::fmod(angle, kTwoPi);
    if (a < 0)
        a += kTwoPi;
    turned.topLit = a < kPi / 2 || a >= 3 * kPi / 2;
    return turned;
}

bool EnclosesArea(const std::vector<SkinPoint>& outline)
{
    if (outline.empty())
        return false;
    const SkinPoint origin = outline.front();
    const SkinPoint* along = nullptr; // a second distinct point: with the origin, the line
    for (const SkinPoint& p : outline) {
        if (p.x == origin.x && p.y == origin.y)
            continue;
        if (!along) {
            along = &p;
            continue;
        }
        const long long cross = static_cast<long long>(along->x - origin.x) * (p.y - origin.y) -
                                static_cast<long long>(along->y - origin.y) * (p.x - origin.x);
        if (cross != 0)
            return true;
    }
    return false;
}
