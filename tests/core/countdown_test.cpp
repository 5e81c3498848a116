// SPDX-License-Identifier: GPL-3.0-or-later
// countdown_test.cpp - the countdown timer's track arithmetic, drag, time left, end and texts,
// driven by a fake clock.
#include "core/firing_fakes.h"

#include "core/firing/countdown.h"

#include <gtest/gtest.h>

namespace {
// Short names for the ends of the built-in track, in pixels, which the expected positions below
// are measured against.
constexpr int kStart = Countdown::kTrackStart;
constexpr int kEnd = Countdown::kTrackEnd;

TEST(CountdownTrack, MinutesAndPositions)
{
    // Minutes are rounded up: 1 and 3 pixels past the start both mean 1 minute, and 4 pixels
    // already mean 2. The smallest move off the start therefore sets a countdown.
    const struct
    {
        int x, minutes;
    } minutesOf[] = {{kStart, 0}, {kStart + 1, 1}, {kStart + 3, 1}, {kStart + 4, 2},
                     {206, 60},   {393, 119},      {kEnd - 1, 120}, {kEnd, 120}};
    for (const auto& c : minutesOf)
        EXPECT_EQ(Countdown::MinutesOf(c.x), c.minutes) << "x " << c.x;

    const struct
    {
        int minutes, x;
    } positionOf[] = {{0, kStart}, {1, 18}, {60, 206}, {119, 393}, {120, kEnd}};
    for (const auto& c : positionOf)
        EXPECT_EQ(Countdown::PositionOf(c.minutes), c.x) << c.minutes << " minutes";

    // The pointer that a countdown moves always shows the minutes it stands for.
    for (int m = 0; m <= Countdown::kFullMinutes; ++m)
        EXPECT_EQ(Countdown::MinutesOf(Countdown::PositionOf(m)), m);
}

class CountdownTest : public ::testing::Test
{
protected:
    // The start at 14:02 is what the time in the expiry message is reckoned from.
    CountdownTest() { clock.SetDate(2024, 5, 14, 14, 2, 0); }

    // A drag of the pointer by dx pixels, and the release.
    bool DragBy(int dx)
    {
        // The press lands 5 pixels beside the pointer on purpose: a drag moves the pointer by the
        // distance travelled, so the offset must not show in the result. The return value tells
        // whether the release started a countdown.
        const int pressX = countdown.PointerX() + 5;
        countdown.BeginDrag(pressX);
        countdown.DragTo(pressX + dx);
        return countdown.Release();
    }
    // The clock moves first and the tick then looks at it; true means that this tick ended the
    // countdown.
    bool TickAfter(int seconds)
    {
        clock.Advance(seconds);
        return countdown.Tick();
    }

    // Declared before the countdown, which is constructed with it.
    JumpingClock clock;
    Countdown countdown{clock};
};

TEST_F(CountdownTest, AnotherTrackSpreadsTheTwoHoursOverItsLength)
{
    // A refused track must leave the old one in force, as the next line checks.
    EXPECT_FALSE(countdown.SetTrack(10, 10 + Countdown::kMinTrackLength - 1)); // too short
    EXPECT_EQ(countdown.TrackEnd(), kEnd);
    ASSERT_TRUE(countdown.SetTrack(10, 190));
    EXPECT_EQ(countdown.PointerX(), 10);
    // The new track has 180 pixels for 120 minutes. The press at 15 holds the pointer, at 10, by
    // an offset of 5, so moving to 105 puts it at 100: 90 pixels along, or 60 minutes.
    countdown.BeginDrag(15);
    countdown.DragTo(1000);
    EXPECT_EQ(countdown.PointerX(), 190); // held at the track's end
    EXPECT_EQ(countdown.Digits(), "02:00");
    countdown.DragTo(15 + 90);
    EXPECT_EQ(countdown.Digits(), "01:00");
    ASSERT_TRUE(countdown.Release());
    EXPECT_EQ(countdown.MinutesSet(), 60);

    // A running countdown keeps its time on the built-in track again; an idle pointer starts over.
    ASSERT_TRUE(countdown.SetTrack(kStart, kEnd));
    EXPECT_EQ(countdown.PointerX(), Countdown::PositionOf(60));
    EXPECT_TRUE(countdown.Running());
    // Ends with the sixth tick, when 6 times 600 seconds have used up the hour.
    while (!TickAfter(600)) {
    }
    ASSERT_TRUE(countdown.SetTrack(40, 100));
    EXPECT_EQ(countdown.PointerX(), 40);
}

TEST_F(CountdownTest, DragIsHeldOnTheTrack)
{
    countdown.BeginDrag(100);
    countdown.DragTo(-500);
    EXPECT_EQ(countdown.PointerX(), kStart);
    countdown.DragTo(2000);
    EXPECT_EQ(countdown.PointerX(), kEnd);
    EXPECT_TRUE(countdown.Dragging());
    // While dragging, the digits are hours and minutes; seconds appear once the countdown runs.
    EXPECT_EQ(countdown.Digits(), "02:00");

    // Moves without a press do nothing.
    countdown.Release();
    countdown.DragTo(0);
    EXPECT_EQ(countdown.PointerX(), kEnd);
}

TEST_F(CountdownTest, TrackEndStartsTwoHours)
{
    ASSERT_TRUE(DragBy(1000));
    EXPECT_FALSE(countdown.Dragging());
    EXPECT_EQ(countdown.MinutesSet(), 120);
    EXPECT_EQ(countdown.Digits(), "00:00:00"); // until the first tick

    EXPECT_FALSE(TickAfter(1));
    EXPECT_EQ(countdown.Digits(), "01:59:59");
    // The pointer shows whole minutes left, rounded down, so one second is enough to move it from
    // 120 to 119.
    EXPECT_EQ(countdown.PointerX(), Countdown::PositionOf(119));
}

TEST_F(CountdownTest, TickWithinHalfASecondOfTheStartShowsTheFullTime)
{
    FixedClock fine(DateTime(2024, 5, 14, 9, 0, 0));
    Countdown fineCountdown(fine);
    fineCountdown.BeginDrag(kStart + 5);
    fineCountdown.DragTo(kStart + 1005);
    ASSERT_TRUE(fineCountdown.Release());
    // TimeSpan takes days, so this adds 0.4 seconds. The 7199.6 seconds left are rounded to the
    // nearest second, which gives the full two hours again.
    fine.Set(fine.Now() + TimeSpan(0.4 / 86400.0));
    fineCountdown.Tick();
    EXPECT_EQ(fineCountdown.Digits(), "02:00:00");
}

TEST_F(CountdownTest, DigitsAndPointerWhileRunning)
{
    ASSERT_TRUE(DragBy(Countdown::PositionOf(61) - kStart)); // 61 minutes: 3660 seconds
    const struct
    {
        int elapsed;
        const char* digits;
        int pointerMinutes;
    } cases[] = {
        {1, "01:00:59", 60},   {60, "01:00:00", 60},  {61, "00:59:59", 59},
        {3599, "00:01:01", 1}, {3631, "00:00:29", 0},
    };
    for (const auto& c : cases) {
        // Back to the moment of the start, so that each elapsed time counts from there and not
        // from the case before.
        clock.SetDate(2024, 5, 14, 14, 2, 0);
        clock.Advance(c.elapsed);
        EXPECT_FALSE(countdown.Tick()) << c.elapsed;
        EXPECT_EQ(countdown.Digits(), c.digits) << c.elapsed;
        EXPECT_EQ(countdown.PointerX(), Countdown::PositionOf(c.pointerMinutes)) << c.elapsed;
    }
}

TEST_F(CountdownTest, ReleaseAtZeroStartsNothing)
{
    EXPECT_FALSE(DragBy(0));
    EXPECT_FALSE(countdown.Running());
    EXPECT_EQ(countdown.Digits(), "00:00");
    EXPECT_FALSE(TickAfter(3600));
}

TEST_F(CountdownTest, PressOnThePointerEndsTheCountdownWithoutExpiry)
{
    ASSERT_TRUE(DragBy(Countdown::PositionOf(2) - kStart));
    TickAfter(30);
    // A press stops the countdown for good. After 30 of 120 seconds the pointer stood at 1 minute,
    // and it stays there however much time passes.
    countdown.BeginDrag(countdown.PointerX());
    EXPECT_FALSE(countdown.Running());
    EXPECT_FALSE(TickAfter(600));
    EXPECT_EQ(countdown.PointerX(), Countdown::PositionOf(1));
}

TEST_F(CountdownTest, ReleaseWhileRunningRestartsWithThePointersMinutes)
{
    ASSERT_TRUE(DragBy(Countdown::PositionOf(10) - kStart));
    TickAfter(210); // 6.5 minutes left: the pointer shows 6
    EXPECT_EQ(countdown.Digits(), "00:06:30");
    // No press came before this release, so the new countdown starts from the pointer. It stands
    // at 6 minutes, and the 30 seconds beyond that are lost: the end comes after 360 seconds, not
    // 390.
    ASSERT_TRUE(countdown.Release()); // a click on the timer's background
    EXPECT_EQ(countdown.MinutesSet(), 6);
    EXPECT_FALSE(TickAfter(359));
    EXPECT_TRUE(TickAfter(1));
}

TEST_F(CountdownTest, EndsOnceWithThePointerAtZeroAndTheMessage)
{
    ASSERT_TRUE(DragBy(Countdown::PositionOf(5) - kStart));
    EXPECT_FALSE(TickAfter(299));
    EXPECT_EQ(countdown.Digits(), "00:00:01");
    EXPECT_TRUE(TickAfter(1));
    EXPECT_FALSE(countdown.Running());
    EXPECT_EQ(countdown.PointerX(), kStart);
    EXPECT_EQ(countdown.Digits(), "00:00");
    EXPECT_EQ(countdown.ExpiryMessage(clock.Now()), "5 minutes \nis passed at 14:07");
    // The end is reported by one tick only, so a caller acting on true shows its message once.
    EXPECT_FALSE(TickAfter(1));
}

TEST_F(CountdownTest, LateTickEndsAtOnce)
{
    ASSERT_TRUE(DragBy(Countdown::PositionOf(5) - kStart));
    EXPECT_TRUE(TickAfter(3600)); // the machine slept through the end
    EXPECT_EQ(countdown.PointerX(), kStart);
}

// The local clock jumps at a daylight-saving change while no real time passes.
TEST_F(CountdownTest, RunsInRealTimeAcrossADaylightSavingChange)
{
    // Offsets are in minutes. Measured by the local clock, the spring jump would end the 30
    // minutes at once and the autumn one would leave 1:20:00. In both cases 600 seconds have
    // really passed, so 20 minutes must be left.
    const struct
    {
        const char* name;
        int month, day, hour, minute, offsetBefore, offsetAfter;
    } cases[] = {
        {"spring", 3, 31, 1, 50, 60, 120},
        {"autumn", 10, 27, 2, 50, 120, 60},
    };
    for (const auto& c : cases) {
        clock.ChangeOffset(c.offsetBefore);
        clock.SetDate(2024, c.month, c.day, c.hour, c.minute, 0);
        // The distance is taken from where the pointer stands, since the countdown is shared by
        // both cases.
        ASSERT_TRUE(DragBy(Countdown::PositionOf(30) - countdown.PointerX())) << c.name;
        ASSERT_EQ(countdown.MinutesSet(), 30) << c.name;
        clock.Advance(600);
        clock.ChangeOffset(c.offsetAfter);
        EXPECT_FALSE(countdown.Tick()) << c.name;
        EXPECT_EQ(countdown.Digits(), "00:20:00") << c.name;
        EXPECT_FALSE(TickAfter(1199)) << c.name;
        EXPECT_TRUE(TickAfter(1)) << c.name;
    }
}

TEST_F(CountdownTest, ClockSetBackKeepsThePointerOnTheTrack)
{
    ASSERT_TRUE(DragBy(1000));
    // Three hours back leaves five hours to the end, more than the track can show, so the pointer
    // is held at its end.
    clock.Advance(-3 * 3600);
    EXPECT_FALSE(countdown.Tick());
    EXPECT_EQ(countdown.PointerX(), kEnd);
}
} // namespace
