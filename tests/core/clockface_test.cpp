// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face's arithmetic: times and angles on the three dials, rounding, ring positions,
// hands, mark colors, week numbers and zodiac signs.
#include "core/clockface/dial.h"
#include "core/clockface/hand.h"
#include "core/clockface/mark_lines.h"
#include "core/clockface/smooth_fill.h"
#include "core/clockface/week_counter.h"
#include "core/clockface/zodiac.h"
#include "core/model/alarm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {
// The angle of the middle of a minute of a dial of dialMinutes minutes, as atan2 gives it.
double PointerAngle(double minute, int dialMinutes)
{
    // An angle from atan2 with y growing downward is 0 at three o'clock and grows clockwise, so a
    // quarter turn is taken off to start at twelve. Minute 0 of a 720-minute dial gives 0.25 - 90
    // = -89.75 degrees, which wraps to 270.25. The added half keeps the pointer off the exact
    // border between two minutes.
    double a = (minute + 0.5) * kTwoPi / dialMinutes - kPi / 2;
    return a < 0 ? a + kTwoPi : a;
}

// How far the angle lies from a place given in degrees clockwise from twelve o'clock.
double DegreesOff(double angle, double degrees)
{
    // Whole turns drop out in the fmod, and the smaller of the gap and its complement is taken, so
    // a place just short of twelve counts as close to 0 degrees: 359.75 against 0 is 0.25 off, not
    // 359.75. Without this, rounding noise at the top of the dial would look like an error of a
    // full turn.
    const double gap = std::fmod(std::fabs((angle + kPi / 2) * 180 / kPi - degrees), 360.0);
    return std::min(gap, 360 - gap);
}
} // namespace

TEST(ClockDial, TimeAtAngleRoundsToFiveMinutesOnEachDial)
{
    struct Case
    {
        int mode;
        int hour, minute; // the minute pointed at
        int wantHour, wantMinute;
    };
    // The hour is the one on the dial, so hour 1 in Pm mode means 13:00. Within a group of five,
    // minutes 2 and 3 still go down and minute 4 goes up: 10:03 gives 10:00, 10:04 gives 10:05.
    // Rounding up past the last mark leaves the half day: 11:59 gives 12:00 in Am mode and 0:00 in
    // Pm mode, and 23:59 gives 0:00 on the 24-hour dial.
    const Case cases[] = {
        {DialMode::Am, 0, 0, 0, 0},          {DialMode::Am, 10, 3, 10, 0},
        {DialMode::Am, 10, 4, 10, 5},        {DialMode::Am, 10, 2, 10, 0},
        {DialMode::Am, 10, 9, 10, 10},       {DialMode::Am, 11, 57, 11, 55},
        {DialMode::Am, 11, 59, 12, 0},       {DialMode::Am, 11, 58, 11, 55},
        {DialMode::Pm, 0, 0, 12, 0},         {DialMode::Pm, 1, 4, 13, 5},
        {DialMode::Pm, 11, 59, 0, 0},        {DialMode::Pm, 11, 54, 23, 55},
        {DialMode::Hours24, 0, 0, 0, 0},     {DialMode::Hours24, 13, 30, 13, 30},
        {DialMode::Hours24, 23, 54, 23, 55}, {DialMode::Hours24, 23, 59, 0, 0},
    };
    for (const Case& c : cases) {
        // The same angle stands for twice as many minutes on the 24-hour dial, so the pointer
        // angle must be built with the dial length that matches the mode.
        const int dial = c.mode == DialMode::Hours24 ? 1440 : 720;
        const TimeOfDay t = TimeAtAngle(PointerAngle(c.hour * 60 + c.minute, dial), c.mode);
        EXPECT_EQ(t, TimeOfDay(c.wantHour, c.wantMinute))
            << "mode " << c.mode << " at " << c.hour << ":" << c.minute << " gave " << t.hour << ":"
            << t.minute;
    }
}

TEST(ClockDial, TimeAtAngleJustEitherSideOfTwelveOClock)
{
    // The top of a 12-hour dial is both its beginning and its end. An offset of 0.001 radians is
    // about 0.11 minutes there, far below the five-minute step, so just the side of twelve decides
    // between 0:00 and 12:00 on the Am dial.
    EXPECT_EQ(TimeAtAngle(3 * kPi / 2 + 0.001, DialMode::Am), TimeOfDay(0, 0));
    EXPECT_EQ(TimeAtAngle(3 * kPi / 2 - 0.001, DialMode::Am), TimeOfDay(12, 0));
    EXPECT_EQ(TimeAtAngle(3 * kPi / 2 - 0.001, DialMode::Pm), TimeOfDay(0, 0));
    // Straight above the centre, as the pointer gives it, is where each dial begins.
    const double top = std::atan2(-100.0, 0.0) + kTwoPi;
    // This angle went through atan2 and an added full turn, so it need not be the same double as a
    // computed 3 * kPi / 2. If it fell on the lower side by a rounding error and were taken
    // literally, the Am dial would answer 12:00 instead of 0:00.
    EXPECT_EQ(TimeAtAngle(top, DialMode::Am), TimeOfDay(0, 0));
    EXPECT_EQ(TimeAtAngle(top, DialMode::Pm), TimeOfDay(12, 0));
    EXPECT_EQ(TimeAtAngle(top, DialMode::Hours24), TimeOfDay(0, 0));
    EXPECT_EQ(TimeAtAngle(-kPi / 2, DialMode::Am), TimeOfDay(0, 0));
    // An angle not brought into [0, 2pi) still names the place it points at.
    EXPECT_EQ(TimeAtAngle(-kPi / 2 - 0.1, DialMode::Hours24), TimeOfDay(23, 35));
    // A tenth of a radian is about 22.9 minutes on the 24-hour dial, so the pointer is at about
    // 23:37 and goes down to 23:35. This angle is the previous one plus a full turn, and both must
    // give the same time.
    EXPECT_EQ(TimeAtAngle(3 * kPi / 2 - 0.1, DialMode::Hours24), TimeOfDay(23, 35));
}

TEST(ClockDial, PlaceForTimeByDialMode)
{
    struct Case
    {
        int hour, minute, mode;
        bool belongs;
        double degrees; // clockwise from twelve o'clock
    };
    // Degrees are the minutes since the dial began over the dial length: 13:00 is 60 / 720 of a
    // turn, 30 degrees, on the Pm dial, but 780 / 1440, 195 degrees, on the 24-hour dial. A time
    // from the other half day has no place on a 12-hour dial, and modes 3 and -1 have no dial, so
    // the answer is false and the degrees in those rows are not looked at.
    const Case cases[] = {
        {0, 0, DialMode::Am, true, 0},
        {6, 0, DialMode::Am, true, 180},
        {11, 59, DialMode::Am, true, 359.5},
        {13, 0, DialMode::Am, false, 0},
        {12, 0, DialMode::Am, false, 0},
        {11, 59, DialMode::Pm, false, 0},
        {12, 0, DialMode::Pm, true, 0},
        {13, 0, DialMode::Pm, true, 30},
        {23, 59, DialMode::Pm, true, 359.5},
        {13, 0, DialMode::Hours24, true, 195},
        {0, 0, DialMode::Hours24, true, 0},
        {23, 59, DialMode::Hours24, true, 359.75},
        {10, 0, 3, false, 0},
        {10, 0, -1, false, 0},
    };
    for (const Case& c : cases) {
        // The start value is no valid result, so a call that returned true without setting the
        // angle would fail the checks below.
        double angle = -100;
        ASSERT_EQ(PlaceForTime(c.hour, c.minute, c.mode, angle), c.belongs)
            << c.hour << ":" << c.minute << " mode " << c.mode;
        if (c.belongs) {
            EXPECT_NEAR(DegreesOff(angle, c.degrees), 0, 1e-9)
                << c.hour << ":" << c.minute << " mode " << c.mode;
            // DegreesOff ignores whole turns, so it would accept a negative angle; the lower bound
            // needs its own check.
            EXPECT_GE(angle, 0);
        }
    }
}

TEST(ClockDial, EveryFiveMinutesComesBackFromItsPlace)
{
    for (int mode : {DialMode::Am, DialMode::Pm, DialMode::Hours24})
        for (int minutes = 0; minutes < 1440; minutes += 5) {
            double angle = 0;
            // PlaceForTime itself picks the times to try: on each 12-hour dial the half day that
            // does not belong is passed over, while the 24-hour dial keeps all 288 steps.
            if (!PlaceForTime(minutes / 60, minutes % 60, mode, angle))
                continue;
            // A pointer a little past the mark, as a pixel grid gives it.
            EXPECT_EQ(TimeAtAngle(angle + 0.001, mode), TimeOfDay(minutes / 60, minutes % 60))
                << mode << " " << minutes;
        }
}

TEST(ClockDial, TimeLabelByMode)
{
    // The spaces at both ends are part of the label, hours and minutes are padded to two digits,
    // and the 24-hour label has no suffix.
    EXPECT_EQ(TimeLabel({0, 0}, DialMode::Am), " 00:00 am ");
    EXPECT_EQ(TimeLabel({12, 5}, DialMode::Pm), " 12:05 pm ");
    EXPECT_EQ(TimeLabel({9, 30}, DialMode::Hours24), " 09:30 ");
}

TEST(ClockDial, RoundsHalvesTowardZero)
{
    // Just an exact half goes toward zero, on both sides of it: 2.5 gives 2 and -2.5 gives -2,
    // while 2.51 and -2.51 go outward to 3 and -3. The value 117.9999 must reach 118, since
    // cutting it off would pull a ring position in by a pixel.
    const std::pair<double, int> cases[] = {{2.5, 2},  {2.51, 3}, {-2.5, -2}, {-2.51, -3},
                                            {0.49, 0}, {3.0, 3},  {-0.5, 0},  {117.9999, 118}};
    for (auto [value, want] : cases)
        EXPECT_EQ(RoundHalfTowardZero(value), want) << value;
}

TEST(ClockDial, DotsSitOnTheirRing)
{
    // DotCorner returns the top-left corner of a dot, which is its middle less this delta. Dot 0
    // has its corner at (131, 13), hence its middle at (133, 15), 118 above the centre. Dot 6 lies
    // at 15 degrees: 133 + 118 * sin 15 is about 163.5, expected as 164, and less 2 that is 162.
    const SkinPoint delta{2, 2};
    struct Case
    {
        int i;
        SkinPoint corner;
    };
    // 144 dots about (133, 133): 0 at twelve, 36 at three, 72 at six, 108 at nine; dot 6 at 15 degrees.
    const Case cases[] = {
        {0, {131, 13}}, {36, {249, 131}}, {72, {131, 249}}, {108, {13, 131}}, {6, {162, 17}}};
    for (const Case& c : cases)
        EXPECT_EQ(DotCorner(c.i, 144, 133, 133, delta), c.corner) << c.i;
}

TEST(ClockDial, RingAndMarkPointsTruncateDifferently)
{
    // 10:00 on the AM dial: cos is negative, so truncating before or after adding the centre differs.
    double angle = 0;
    // Ten o'clock lies up and to the left, with offsets of about -89.2 and -51.5 at radius 103.
    // RingPoint cuts the offsets first, giving -89 and -51. MarkPoint adds the centre first, 43.8
    // and 81.5, and cuts those to 43 and 81, which is one pixel further out on both axes. The two
    // are therefore not interchangeable.
    ASSERT_TRUE(PlaceForTime(10, 0, DialMode::Am, angle));
    const SkinPoint ring = RingPoint(angle, 103, 133, 133);
    const SkinPoint mark = MarkPoint(angle, 103, 133, 133);
    EXPECT_EQ(ring, (SkinPoint{133 - 89, 133 - 51}));
    EXPECT_EQ(mark, (SkinPoint{133 - 90, 133 - 52}));
}

TEST(ClockDial, MarkColorsByKindAndPastDays)
{
    // The period decides the color, and the extra bits for a weekday or for counting from the
    // month's end do not change it. When two periods are set, Daily wins over Weekly.
    const std::pair<uint32_t, RgbColor> kinds[] = {
        {0, MakeRgb(0, 0, 255)},
        {PeriodFlag::Daily, MakeRgb(255, 0, 255)},
        {PeriodFlag::Weekly | PeriodFlag::Sunday, MakeRgb(0, 200, 200)},
        {PeriodFlag::Monthly | PeriodFlag::FromMonthEnd, MakeRgb(200, 0, 100)},
        {PeriodFlag::Yearly, MakeRgb(100, 200, 100)},
        {PeriodFlag::Daily | PeriodFlag::Weekly, MakeRgb(255, 0, 255)},
    };
    for (auto [flags, color] : kinds)
        EXPECT_EQ(MarkColor(flags), color) << flags;
    // The selected color keeps a paler red of its own on a past day; the other colors, the
    // cursor's included, turn into the same grey.
    EXPECT_EQ(PastColor(kSelectedMarkColor), MakeRgb(230, 100, 100));
    EXPECT_EQ(PastColor(MakeRgb(0, 0, 255)), MakeRgb(150, 150, 150));
    EXPECT_EQ(PastColor(kCursorMarkColor), MakeRgb(150, 150, 150));
}

TEST(ClockDial, PastDaysRoundUpToMidnight)
{
    // The expected results fit both times being moved up to the next midnight and then compared.
    // 9:00 today and now both become the 14th, so 9:00 is not past although the hour has gone by;
    // 23:59 yesterday becomes the 13th and is past.
    const DateTime now(2024, 3, 13, 10, 0, 0);
    EXPECT_TRUE(IsPastDay(DateTime(2024, 3, 12, 23, 59, 0), now));
    EXPECT_FALSE(IsPastDay(DateTime(2024, 3, 13, 9, 0, 0), now));
    EXPECT_FALSE(IsPastDay(DateTime(2024, 3, 14, 0, 0, 0), now));
    // Midnight closes the day before: a mark at 0:00 today lies before now rounded up.
    EXPECT_TRUE(IsPastDay(DateTime(2024, 3, 13, 0, 0, 0), now));
    // A time already at midnight stays where it is, so when now is midnight too the two are equal
    // and the mark is not past.
    EXPECT_FALSE(IsPastDay(DateTime(2024, 3, 13, 0, 0, 0), DateTime(2024, 3, 13, 0, 0, 0)));
}

// Alarms whose marks fall on the same pixels in the same look draw one line, where the last of
// them drew it; any difference in place, color or circles keeps lines apart.
TEST(ClockMarkLines, EachDistinctLineOnceInTheOrderOfItsLastAlarm)
{
    const DateTime today(2024, 3, 13, 0, 0, 0), now(2024, 3, 13, 10, 0, 0);
    const RgbColor blue = MarkColor(0), daily = MarkColor(PeriodFlag::Daily);
    // The radii 112 and 87 repeat what the MarkLines objects below are given: an outer end at 112
    // and a length of 25 inward. The check inside is an EXPECT because an ASSERT returns without a
    // value and cannot stand in a lambda that returns one.
    const auto lineAt = [](int hour, int minute, int mode, RgbColor color, bool circles = false) {
        double angle = 0;
        EXPECT_TRUE(PlaceForTime(hour, minute, mode, angle));
        return MarkLine{MarkPoint(angle, 112, 133, 133), MarkPoint(angle, 87, 133, 133), color, circles};
    };

    MarkLines am(DialMode::Am, {133, 133}, 112, 25, today, now);
    // These equal alarms must collapse into one line, however many there are.
    for (int i = 0; i < 5000; ++i)
        am.Add(TimeOfDay(3, 0), blue, false);
    // The daily mark has the same pixels but another color, so it is a line of its own. The blue
    // alarm added after it moves the blue line behind it, which is why the expected list starts
    // with the daily line although blue came first.
    am.Add(TimeOfDay(3, 0), daily, false);
    am.Add(TimeOfDay(3, 0), blue, true);   // not snoozing on a day to come: no circles, the same line
    am.Add(TimeOfDay(15, 0), blue, false); // not on the AM dial
    am.Add(TimeOfDay(24, 0), blue, false); // no time of day
    am.Add(TimeOfDay(6, 0), blue, false);
    EXPECT_EQ(am.Lines(),
              (std::vector<MarkLine>{lineAt(3, 0, DialMode::Am, daily), lineAt(3, 0, DialMode::Am, blue),
                                     lineAt(6, 0, DialMode::Am, blue)}));

    // On the 24-hour dial a minute is less than a pixel of the ring: neighbouring minutes share
    // their line, and a thousand alarms in one hour leave no more lines than the hour has pixels.
    MarkLines day(DialMode::Hours24, {133, 133}, 112, 25, today, now);
    // A thousand alarms over 60 minutes go round the hour more than sixteen times, so each
    // minute's line is added and the set built below must match in full.
    for (int i = 0; i < 1000; ++i)
        day.Add(TimeOfDay(23, i % 60), blue, false);
    // The pixels and the color are enough as a key here, since none of these alarms snoozes and
    // the circles are alike. At radius 112 a minute of the 24-hour dial is about 0.49 pixels long,
    // so some neighbours must share a key and the set stays below 60.
    std::set<std::tuple<int, int, int, int, RgbColor>> distinct;
    for (int minute = 0; minute < 60; ++minute) {
        const MarkLine line = lineAt(23, minute, DialMode::Hours24, blue);
        distinct.insert({line.outer.x, line.outer.y, line.inner.x, line.inner.y, line.color});
    }
    // Lines is checked here by size and membership but not by order.
    const std::vector<MarkLine> lines = day.Lines();
    EXPECT_EQ(lines.size(), distinct.size());
    EXPECT_LT(distinct.size(), 60u);
    for (const MarkLine& line : lines)
        EXPECT_EQ(distinct.count({line.outer.x, line.outer.y, line.inner.x, line.inner.y, line.color}), 1u);
}

// On a day gone by every mark is grey, the highlight light red, and a snoozing alarm's mark has
// circles; midnight of today already counts as gone.
TEST(ClockMarkLines, PastMarksByTheirTimeOnTheDay)
{
    const DateTime now(2024, 3, 13, 10, 0, 0);
    struct Case
    {
        DateTime day;
        TimeOfDay time;
        RgbColor color;
        bool snoozing;
        RgbColor drawn;
        bool circles;
    };
    // Circles need both a snoozing alarm and a past mark: the second row is past but not snoozing,
    // the last snoozes but lies ahead, and neither has them. The rows at 0:00 and 0:01 today show
    // the border: one minute after midnight the mark keeps its own color.
    const Case cases[] = {
        {DateTime(2024, 3, 12, 0, 0, 0), TimeOfDay(23, 0), MarkColor(0), true, kPastMarkColor, true},
        {DateTime(2024, 3, 12, 0, 0, 0), TimeOfDay(8, 0), kSelectedMarkColor, false, kPastSelectedColor,
         false},
        {DateTime(2024, 3, 13, 0, 0, 0), TimeOfDay(0, 0), MarkColor(PeriodFlag::Yearly), true, kPastMarkColor,
         true},
        {DateTime(2024, 3, 13, 0, 0, 0), TimeOfDay(0, 1), MarkColor(PeriodFlag::Yearly), true,
         MarkColor(PeriodFlag::Yearly), false},
        {DateTime(2024, 3, 14, 0, 0, 0), TimeOfDay(8, 0), MarkColor(0), true, MarkColor(0), false},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the result to a single line, so that index 0 is the
        // mark just added.
        MarkLines lines(DialMode::Hours24, {133, 133}, 112, 25, c.day, now);
        lines.Add(c.time, c.color, c.snoozing);
        // This has to stop the test on failure, because the lines below read element 0.
        ASSERT_EQ(lines.Lines().size(), 1u);
        EXPECT_EQ(lines.Lines()[0].color, c.drawn)
            << c.day.GetDay() << " " << c.time.hour << ":" << c.time.minute;
        EXPECT_EQ(lines.Lines()[0].circles, c.circles)
            << c.day.GetDay() << " " << c.time.hour << ":" << c.time.minute;
    }
}

TEST(ClockHands, AnglesAtTimesOfDay)
{
    struct Case
    {
        int h, m, s;
        double hour, minute, second; // degrees clockwise from twelve
    };
    // The hour hand moves on with the minutes but not with the seconds: 15:45:59 gives 90 + 45 / 2
    // = 112.5 degrees. The minute hand likewise jumps from minute to minute, staying at 45 * 6 =
    // 270 through second 59. Hours 0 and 12 give the same place.
    const Case cases[] = {
        {12, 0, 0, 0, 0, 0},           {0, 0, 0, 0, 0, 0},
        {3, 0, 0, 90, 0, 0},           {13, 30, 0, 45, 180, 0},
        {15, 45, 59, 112.5, 270, 354}, {0, 10, 30, 5, 60, 180},
        {23, 59, 59, 359.5, 354, 354},
    };
    for (const Case& c : cases) {
        const auto a = HandAngles(c.h, c.m, c.s);
        EXPECT_NEAR(DegreesOff(a[kHourHand], c.hour), 0, 1e-9) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_NEAR(DegreesOff(a[kMinuteHand], c.minute), 0, 1e-9) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_NEAR(DegreesOff(a[kSecondHand], c.second), 0, 1e-9) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST(ClockHands, TurnAboutThePivotOntoTheCentre)
{
    // At angle 0 the hand points to three o'clock with its pivot on the given centre: the tip is
    // 50 pixels to the right and the tail 6 to the left. The top edge runs from tail to tip and
    // the bottom edge from tip back to tail, so joining them in that order makes a closed outline,
    // with the tip in it twice, at index 2 and 3.
    const Hand hour = BuiltInHands()[kHourHand];
    const TurnedHand right = TurnHand(hour, 0, 133, 133);
    EXPECT_EQ(right.top, (std::vector<SkinPoint>{{127, 133}, {133, 127}, {183, 133}}));
    EXPECT_EQ(right.bottom, (std::vector<SkinPoint>{{183, 133}, {133, 139}, {127, 133}}));
    ASSERT_EQ(right.outline.size(), 6u);
    EXPECT_EQ(right.outline[2], (SkinPoint{183, 133}));
    EXPECT_EQ(right.outline[4], (SkinPoint{133, 139}));

    // A quarter turn back points the hand at twelve: the tail offset (-6, 0) becomes (0, 6), below
    // the centre, and the tip offset (50, 0) becomes (0, -50).
    const TurnedHand up = TurnHand(hour, -kPi / 2, 133, 133);
    EXPECT_EQ(up.top, (std::vector<SkinPoint>{{133, 139}, {127, 133}, {133, 83}}));

    Hand empty = hour;
    // A hand may lack one edge; the outline then consists of the other edge alone.
    empty.top.clear();
    const TurnedHand half = TurnHand(empty, 0, 133, 133);
    EXPECT_TRUE(half.top.empty());
    EXPECT_EQ(half.outline, half.bottom);
}

TEST(ClockHands, OutlineEnclosesAreaUnlessAllOnOneLine)
{
    // Repeated points must not mislead the test: an outline starting with the same point twice
    // still has area if a later point leaves the line. The crossed outline has a signed area of
    // -100 / 2 + 100 / 2 = 0, so a zero sum does not prove that nothing is enclosed.
    const struct
    {
        std::vector<SkinPoint> outline;
        bool encloses;
    } cases[] = {
        {{}, false},
        {{{5, 5}}, false},
        {{{5, 5}, {5, 5}, {5, 5}}, false},
        {{{0, 0}, {90, 0}, {90, 0}, {0, 0}}, false}, // the built-in second hand
        {{{0, 0}, {3, 4}, {6, 8}, {-3, -4}}, false},
        {{{0, 0}, {0, 0}, {10, 0}, {0, 1}}, true},
        {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true}, // crossed: its two halves cancel out in sum
        {{{0, 0}, {4, 0}, {56, 6}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnclosesArea(c.outline), c.encloses) << ::testing::PrintToString(c.outline);
    const Hand second = BuiltInHands()[kSecondHand];
    // The built-in second hand has two distinct points, and two points lie on one line however
    // turning rounds them. Its outline therefore has no area at any second, unlike the hour
    // hand's.
    for (int s = 0; s < 60; ++s)
        EXPECT_FALSE(EnclosesArea(TurnHand(second, HandAngles(0, 0, s)[kSecondHand], 133, 133).outline)) << s;
    EXPECT_TRUE(EnclosesArea(TurnHand(BuiltInHands()[kHourHand], 0.3, 133, 133).outline));
}

TEST(ClockHands, UpperEdgeIsLitInEveryDirection)
{
    // The top edge is lit while the hand points to the right half, from straight up, included, to
    // straight down, excluded. Past that it has turned over and its other edge faces up. Angles
    // outside one turn are judged by where they point: 2pi + 0.1 is like 0.1, and 5pi/2 + 0.1 is
    // just past straight down.
    const std::pair<double, bool> cases[] = {
        {0, true},
        {kPi / 2 - 1e-9, true},
        {kPi / 2, false},
        {kPi, false},
        {3 * kPi / 2 - 1e-9, false},
        {3 * kPi / 2, true},
        {-kPi / 2, true},
        {kTwoPi + 0.1, true},
        {-kPi, false},
        {5 * kPi / 2 + 0.1, false},
    };
    const Hand second = BuiltInHands()[kSecondHand];
    for (auto [angle, topLit] : cases)
        EXPECT_EQ(TurnHand(second, angle, 0, 0).topLit, topLit) << angle;
}

namespace {
// The alpha of each pixel of a smooth fill, in rows from its top-left corner.
std::vector<std::string> AlphaRows(const FilledPolygon& filled)
{
    // Pixels are stored row by row, so pixel (x, y) is at y * width + x, with the alpha in the top
    // eight bits. Text rows let a failed comparison show the picture.
    std::vector<std::string> rows;
    for (int y = 0; y < filled.height; ++y) {
        std::string row;
        for (int x = 0; x < filled.width; ++x)
            row += (x ? " " : "") +
                   std::to_string(filled.pixels[static_cast<size_t>(y * filled.width + x)] >> 24);
        rows.push_back(row);
    }
    return rows;
}
} // namespace

TEST(SmoothFill, EachPixelTakesTheShareOfItThatTheOutlineCovers)
{
    struct Case
    {
        const char* what;
        std::vector<FillPoint> outline;
        int left, top;
        std::vector<std::string> alpha;
    };
    // Alpha is the covered share of 255, rounded: a quarter pixel is 63.75, so 64, and a half is
    // 127.5, so 128. The shifted square touches three pixels each way, so its box grows to 3 by 3
    // and starts at 0. In the bow tie the two triangles run in opposite directions, yet both count
    // as covered, half of each pixel.
    const Case cases[] = {
        {"a square on whole pixels", {{2, 3}, {4, 3}, {4, 5}, {2, 5}}, 2, 3, {"255 255", "255 255"}},
        {"the same square turned the other way",
         {{2, 3}, {2, 5}, {4, 5}, {4, 3}},
         2,
         3,
         {"255 255", "255 255"}},
        {"a square off by half a pixel",
         {{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}},
         0,
         0,
         {"64 128 64", "128 255 128", "64 128 64"}},
        {"a triangle cut along a diagonal", {{0, 0}, {2, 0}, {0, 2}}, 0, 0, {"255 128", "128 0"}},
        {"a bow tie, crossing itself once", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 0, 0, {"128 128", "128 128"}},
        {"a sliver across a pixel", {{0, 0.25}, {3, 0.25}, {3, 0.75}, {0, 0.75}}, 0, 0, {"128 128 128"}},
    };
    for (const Case& c : cases) {
        // The color is opaque, so the alpha read back is the coverage alone.
        const std::optional<FilledPolygon> filled = SmoothFill(c.outline, MakeArgb(255, 10, 20, 30));
        ASSERT_TRUE(filled) << c.what;
        EXPECT_EQ(filled->left, c.left) << c.what;
        EXPECT_EQ(filled->top, c.top) << c.what;
        EXPECT_EQ(AlphaRows(*filled), c.alpha) << c.what;
    }
}

TEST(SmoothFill, ColorsArePremultipliedByTheirAlphaAndTheCoverage)
{
    const std::vector<FillPoint> halfPixel = {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}};
    const std::vector<FillPoint> wholePixel = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case
    {
        const std::vector<FillPoint>* outline;
        ArgbColor color, pixel;
    };
    // Each channel is scaled by the final alpha: 180 * 150 / 255 is 105.9, so 106, and 80 gives
    // 47. With half a pixel covered the alpha is 128 and 200 becomes 100. A fully transparent
    // color must leave nothing behind in the color channels either.
    for (const Case& c : {Case{&wholePixel, MakeArgb(255, 200, 100, 50), MakeArgb(255, 200, 100, 50)},
                          Case{&wholePixel, MakeArgb(150, 180, 180, 80), MakeArgb(150, 106, 106, 47)},
                          Case{&halfPixel, MakeArgb(255, 200, 100, 50), MakeArgb(128, 100, 50, 25)},
                          Case{&halfPixel, MakeArgb(0, 200, 100, 50), 0}}) {
        const std::optional<FilledPolygon> filled = SmoothFill(*c.outline, c.color);
        ASSERT_TRUE(filled);
        // An empty pixel list is accepted as a transparent pixel, and index 0 must not be read
        // from it.
        const ArgbColor pixel = filled->pixels.empty() ? 0 : filled->pixels[0];
        EXPECT_EQ(pixel, c.pixel) << std::hex << c.color;
    }
}

// Turned to every second, a hand's pixels add up to its area, and none lies outside its box.
TEST(SmoothFill, TurnedHandsCoverTheirArea)
{
    // This is a long thin needle, two pixels wide at the tail and tapering to a point 110 pixels
    // from the pivot, so nearly all its pixels are partly covered.
    Hand second;
    second.pivot = {24, 2};
    second.top = {{0, 1}, {24, 1}, {134, 2}};
    second.bottom = {{134, 2}, {24, 3}, {0, 3}};
    for (const Hand& hand : {second, BuiltInHands()[kHourHand]}) {
        // The second hand's angles serve here as sixty evenly spaced directions for both hands.
        for (int s = 0; s < 60; ++s) {
            const TurnedHand turned = TurnHand(hand, HandAngles(0, 0, s)[kSecondHand], 133, 133);
            std::vector<FillPoint> outline;
            double area = 0;
            // The area comes from the turned points, because rounding them to whole pixels changes
            // it from the hand's own. The modulo closes the outline from the last point to the
            // first. The sign of the sum depends on the direction of the outline, hence the
            // absolute value below.
            for (size_t i = 0; i < turned.outline.size(); ++i) {
                const SkinPoint a = turned.outline[i], b = turned.outline[(i + 1) % turned.outline.size()];
                outline.push_back({static_cast<double>(a.x), static_cast<double>(a.y)});
                area += (a.x * b.y - b.x * a.y) / 2.0;
            }
            const std::optional<FilledPolygon> filled = SmoothFill(outline, MakeArgb(255, 1, 2, 3));
            ASSERT_TRUE(filled) << hand.name << " at " << s;
            double covered = 0;
            for (std::uint32_t p : filled->pixels)
                covered += (p >> 24) / 255.0;
            // Each alpha is rounded to a 255th, so the sum can only come near the area; the
            // allowance is one percent plus half a pixel.
            EXPECT_NEAR(covered, std::abs(area), 0.01 * std::abs(area) + 0.5) << hand.name << " at " << s;
            ASSERT_EQ(filled->pixels.size(), static_cast<size_t>(filled->width * filled->height));
        }
    }
}

TEST(SmoothFill, LeavesToTheCallerWhatItCannotFillAlike)
{
    const double nan = std::nan("");
    struct Case
    {
        const char* what;
        std::vector<FillPoint> outline;
        bool filled, empty;
    };
    // There are two ways of not painting: a result without pixels means there is nothing to fill,
    // while no result hands the polygon back to the caller. The doubly wound square would count
    // its 16 pixels twice. The last outline is just 4 by 4 but lies a thousand million pixels
    // away, so a small box is not enough to be accepted.
    const Case cases[] = {
        {"points on one line", {{0, 0}, {5, 5}, {10, 10}, {5, 5}}, true, true},
        {"two points", {{0, 0}, {5, 5}}, true, true},
        {"a square wound twice",
         {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 4}, {0, 4}},
         false,
         false},
        {"a point that is not a number", {{0, 0}, {4, 0}, {nan, 4}}, false, false},
        {"a box far larger than any face", {{0, 0}, {100000, 0}, {0, 10}}, false, false},
        {"points far outside", {{1e9, 0}, {1e9 + 4, 0}, {1e9, 4}}, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<FilledPolygon> filled = SmoothFill(c.outline, MakeArgb(255, 1, 2, 3));
        EXPECT_EQ(filled.has_value(), c.filled) << c.what;
        if (filled) {
            EXPECT_EQ(filled->pixels.empty(), c.empty) << c.what;
        }
    }
}

TEST(WeekCounter, WeeksFromTheChosenWeekStart)
{
    struct Case
    {
        DateTime date;
        int weekStart, firstWeekNum, week;
    };
    // The rows fit a list that starts on the first chosen weekday on or after 25 December of the
    // year before, with firstWeekNum - 1 taken off. Sunday 1 January 2023 is in week 2, and with
    // first number 5 that gives 2 - 4 = -2. Midnight at a week's start still belongs to the week
    // before, so one second moves 1 January 2024 from 0 to 1.
    const Case cases[] = {
        // Mondays: the list of 2024 begins with Monday 25 December 2023.
        {DateTime(2024, 1, 3, 10, 0, 0), 1, 1, 2},
        {DateTime(2024, 1, 3, 10, 0, 0), 1, 2, 1},
        {DateTime(2024, 1, 1, 0, 0, 0), 1, 2, 0},
        {DateTime(2024, 1, 1, 0, 0, 1), 1, 2, 1},
        {DateTime(2023, 12, 31, 12, 0, 0), 1, 2, 52},
        // Sundays: the list of 2024 begins with Sunday 31 December 2023.
        {DateTime(2024, 1, 1, 10, 0, 0), 0, 1, 1},
        {DateTime(2024, 1, 6, 23, 59, 0), 0, 1, 1},
        {DateTime(2024, 1, 7, 0, 0, 0), 0, 1, 1},
        {DateTime(2024, 1, 7, 10, 0, 0), 0, 1, 2},
        // 25 December 2022 is itself a Sunday and begins the list of 2023.
        {DateTime(2022, 12, 25, 0, 0, 0), 0, 1, 52},
        {DateTime(2023, 1, 1, 10, 0, 0), 0, 1, 2},
        {DateTime(2023, 1, 1, 10, 0, 0), 0, 5, -2},
        {DateTime(2024, 12, 31, 12, 0, 0), 1, 1, 54},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekNumber(c.date, c.weekStart, c.firstWeekNum), c.week)
            << c.date.Format() << " start " << c.weekStart << " first " << c.firstWeekNum;
    DateTime invalid(0.0);
    invalid.SetStatus(DateTime::invalid);
    // An invalid date gives 0, which a valid date can give as well, so 0 alone does not tell them
    // apart.
    EXPECT_EQ(WeekNumber(invalid, 1, 1), 0);
    EXPECT_EQ(WeekText(-3), "Week: -3");
}

TEST(Zodiac, SignBoundaries)
{
    struct Case
    {
        int month, day;
        const char* name;
    };
    // Pairs of neighbouring days pin the last day of one sign and the first of the next. Capricorn
    // spans the new year, so both 12/31 and 1/1 must find it.
    const Case cases[] = {
        {3, 20, "Pisces"},     {3, 21, "Aries"},    {1, 20, "Capricorn"},    {1, 21, "Aquarius"},
        {9, 23, "Virgo"},      {9, 24, "Libra"},    {10, 23, "Libra"},       {10, 24, "Scorpio"},
        {12, 31, "Capricorn"}, {1, 1, "Capricorn"}, {12, 22, "Sagittarius"}, {2, 19, "Aquarius"},
        {2, 20, "Pisces"},     {6, 22, "Cancer"},   {7, 22, "Cancer"},       {8, 22, "Virgo"},
    };
    for (const Case& c : cases) {
        const int index = ZodiacIndex(c.month, c.day);
        // The range is asserted before the index is used, since a negative one would turn into a
        // huge number in the cast to size_t.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 12);
        EXPECT_STREQ(ZodiacSigns()[static_cast<size_t>(index)].name, c.name) << c.month << "/" << c.day;
    }
    EXPECT_EQ(ZodiacText(ZodiacIndex(3, 21)), "Zodiac: Aries");
}

TEST(Zodiac, EachSignHasItsOwnSymbol)
{
    // The sign list and the symbols count from different starts: Aries is at index 2 but has
    // symbol 0, so the two numbers must not be mixed up.
    EXPECT_EQ(ZodiacSymbol(2), 0);  // Aries
    EXPECT_EQ(ZodiacSymbol(1), 11); // Pisces
    EXPECT_EQ(ZodiacSymbol(11), 9); // Capricorn
    std::set<int> symbols;
    for (int i = 0; i < 12; ++i)
        symbols.insert(ZodiacSymbol(i));
    // Twelve different whole numbers with 0 as the smallest and 11 as the largest must be exactly
    // 0 to 11, so no symbol is shared or left out.
    EXPECT_EQ(symbols.size(), 12u);
    EXPECT_EQ(*symbols.begin(), 0);
    EXPECT_EQ(*symbols.rbegin(), 11);
}
