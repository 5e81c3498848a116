// SPDX-License-Identifier: GPL-3.0-or-later
// timer_test.cpp - the countdown timer on screen: its pictures and keys from the skin, the pointer
// dragged with the mouse, the one-second tick, and the sound and message at the end.
#include "audio_helpers.h"
#include "core/firing_fakes.h"
#include "core/store_test_env.h"
#include "modal_script.h"
#include "support/bmp_bytes.h"
#include "support/temp_skin_folder.h"

#include "core/skin/element_geometry.h"
#include "platform/desktop_opener.h"
#include "support/case_name.h"
#include "ui/app/main_window.h"
#include "ui/firing/countdown_timer.h"
#include "ui/firing/timer_message_dialog.h"
#include "ui/skin/skin.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {
// Four colours far enough apart that IsColor tells them from one another even with its default
// tolerance: the nearest two, this grey and the white, differ by 55 in each channel.
const QRgb kTrack = qRgb(200, 200, 200);
const QRgb kPointer = qRgb(255, 0, 0);
const QRgb kPressed = qRgb(0, 255, 0);
const QRgb kOtherPointer = qRgb(255, 255, 255);

// The timer's picture in light grey, the built-in pointer red (green pressed), and another
// pointer at (300, 20) for skins that name their own.
QImage TimerControlsPicture()
{
    // The black ground is the colour of no expected part, so a rectangle read from the wrong place
    // on the sheet shows up as black. The pressed pointer stands directly right of the normal one,
    // at 270 + 15 = 285.
    QImage image(480, 432, QImage::Format_ARGB32);
    image.fill(qRgb(0, 0, 0));
    QPainter painter(&image);
    painter.fillRect(0, 113, 467, 47, kTrack);
    painter.fillRect(270, 0, 15, 18, kPointer);
    painter.fillRect(285, 0, 15, 18, kPressed);
    painter.fillRect(300, 20, 10, 10, kOtherPointer);
    return image;
}

// Compares channel by channel, so the default tolerance of 40 accepts the softened edges of drawn
// digits. The dark blue (0, 0, 100) still differs from black by 100 in blue and does not match it.
// Tolerance 0 is for pixels copied straight from the sheet.
bool IsColor(QRgb pixel, QRgb color, int tolerance = 40)
{
    return std::abs(qRed(pixel) - qRed(color)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(color)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(color)) <= tolerance;
}

// Counts the pixels of the area that match within the default tolerance. The tests only ask for
// more than 10 or for none, because the exact number depends on the font.
int CountColor(const QImage& image, const QRect& area, QRgb color)
{
    int count = 0;
    // bottom() and right() of a QRect are the last row and column inside it, hence the inclusive
    // comparisons.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += IsColor(image.pixel(x, y), color) ? 1 : 0;
    return count;
}

const QRect kDigitsArea(390, 10, 90, 24);

// Holds a main window on a temporary skin, with a clock that moves only through Advance(). A test
// calls Load() first, then drives the timer with mouse events and reads its state or a screenshot.
class TimerTest : public ::testing::Test
{
protected:
    // The window was built from env, actions and desktop, so it goes first, while they still
    // exist.
    ~TimerTest() override { window.reset(); }

    // Writes the test skin with the timer's keys and loads it into a main window with the timer.
    void Load(const std::string& timerKeys)
    {
        // The timer's section comes last, so the caller's keys fall into it.
        folder.AddSkin("Test", kCurrentSkinGeometry + "[Timer]\n" + timerKeys);
        folder.WriteFile("Test", "Controls.bmp", Bmp32(TimerControlsPicture()).toStdString());
        folder.WriteFile("Test", "BkBmp.bmp", Bmp32(QImage(620, 380, QImage::Format_ARGB32)).toStdString());
        // Only the first call builds the window. Later calls load the new skin into the same one,
        // which lets a test see whether anything of the previous skin or the countdown remains.
        if (!window) {
            window = std::make_unique<MainWindow>(*env.options, actions.actions, env.clock, desktop);
            // Set before the geometry is loaded, so that warnings about the sparse test skin go
            // nowhere.
            window->GetSkin().SetWarner([](const std::string&) {});
            timer = window->Timer();
            window->show();
        }
        window->LoadAllGeometry();
    }
    QImage Shot() const { return timer->grab().toImage(); }
    // Follows the pointer: after a move it gives the new place, not the one that was pressed.
    QPoint PointerCentre() const { return timer->PointerRect().center(); }
    // A release with the pointer dragged by dx (no drag when the press misses the pointer).
    void Drag(QPoint from, int dx)
    {
        QTest::mousePress(timer, Qt::LeftButton, {}, from);
        QTest::mouseMove(timer, from + QPoint(dx, 0));
        QTest::mouseRelease(timer, Qt::LeftButton, {}, from + QPoint(dx, 0));
    }

    // The countdown starts from 14:02:00, which is why five minutes end at 14:07 in the expiry
    // test.
    StoreTestEnv env{DateTime(2024, 5, 14, 14, 2, 0)};
    TempSkinFolder folder{*env.options};
    // Declared before actions, which is constructed with it.
    EventLog log;
    RecordingActions actions{log};
    DesktopOpener desktop;
    std::unique_ptr<MainWindow> window;
    // Null until the first Load().
    CountdownTimer* timer = nullptr;
};

TEST_F(TimerTest, PicturesAndDigitsColorFromTheSkin)
{
    Load("DigitsColor=255 255 0\n");
    QImage shot = Shot();
    EXPECT_TRUE(IsColor(shot.pixel(200, 40), kTrack, 0));
    EXPECT_EQ(timer->PointerRect(), QRect(Countdown::kTrackStart, CountdownTimer::kPointerY, 15, 18));
    EXPECT_TRUE(IsColor(shot.pixel(PointerCentre()), kPointer, 0));
    EXPECT_GT(CountColor(shot, kDigitsArea, qRgb(255, 255, 0)), 10);

    // The pressed picture appears on the press alone, without a move.
    QTest::mousePress(timer, Qt::LeftButton, {}, PointerCentre());
    EXPECT_TRUE(IsColor(Shot().pixel(PointerCentre()), kPressed, 0));
    QTest::mouseRelease(timer, Qt::LeftButton, {}, PointerCentre());

    Load("TimerPointer=300 20 10 10\n");
    shot = Shot();
    EXPECT_EQ(timer->PointerRect().size(), QSize(10, 10));
    EXPECT_TRUE(IsColor(shot.pixel(PointerCentre()), kOtherPointer, 0));
    // The second skin names no digits colour, so the yellow of the first must give way to the
    // built-in dark blue.
    EXPECT_EQ(CountColor(shot, kDigitsArea, qRgb(255, 255, 0)), 0);
    EXPECT_GT(CountColor(shot, kDigitsArea, qRgb(0, 0, 100)), 10);

    // A skin without the keys has the built-in pointer, not the last skin's.
    Load("");
    // PointerPicture() is a place on the controls sheet, while PointerRect() is one on the timer.
    EXPECT_EQ(timer->PointerPicture(), QRect(270, 0, 15, 18));
    EXPECT_TRUE(IsColor(Shot().pixel(PointerCentre()), kPointer, 0));
}

// A compact timer: the skin puts the track, the pointer and the digits where its picture has them.
TEST_F(TimerTest, SkinPlacesTheTrackAndTheDigits)
{
    Load("DigitsColor=255 255 0\nPointerTrack=10 190 20\nDigitsPlace=240 8\n");
    // PointerTrack gives the leftmost x, the rightmost x and the y of the pointer: it rests at
    // (10, 20) and cannot pass 190.
    EXPECT_EQ(timer->PointerRect(), QRect(10, 20, 15, 18));
    QTest::mousePress(timer, Qt::LeftButton, {}, PointerCentre());
    // Far beyond the track, so the pointer stops at 190. That end still means two hours although
    // this track is only 180 pixels long.
    QTest::mouseMove(timer, PointerCentre() + QPoint(600, 0));
    EXPECT_EQ(timer->PointerRect().x(), 190);
    EXPECT_EQ(timer->State().Digits(), "02:00");
    // The pointer's centre has moved along to the track end, so the release asks for the same two
    // hours.
    QTest::mouseRelease(timer, Qt::LeftButton, {}, PointerCentre());
    const QImage shot = Shot();
    EXPECT_GT(CountColor(shot, QRect(200, 6, 80, 24), qRgb(255, 255, 0)), 10);
    EXPECT_EQ(CountColor(shot, kDigitsArea, qRgb(255, 255, 0)), 0);

    // A skin without them has the built-in track and digits.
    Load("DigitsColor=255 255 0\n");
    // The two hours survive the change of skin, so the pointer stands at the end of the built-in
    // track, not at its start.
    EXPECT_EQ(timer->PointerRect().topLeft(), QPoint(Countdown::kTrackEnd, CountdownTimer::kPointerY));
    EXPECT_GT(CountColor(Shot(), kDigitsArea, qRgb(255, 255, 0)), 10);
}

TEST_F(TimerTest, DragToTheTrackEndStartsTwoHoursThatTheTimerCountsDown)
{
    Load("");
    QTest::mousePress(timer, Qt::LeftButton, {}, PointerCentre());
    QTest::mouseMove(timer, PointerCentre() + QPoint(600, 0));
    EXPECT_EQ(timer->PointerRect().x(), Countdown::kTrackEnd);
    EXPECT_EQ(timer->State().Digits(), "02:00");
    // Dragging only previews the time as hours and minutes; the countdown starts with the release.
    EXPECT_FALSE(timer->Ticking());
    QTest::mouseRelease(timer, Qt::LeftButton, {}, PointerCentre() + QPoint(600, 0));

    EXPECT_EQ(timer->State().MinutesSet(), 120);
    EXPECT_TRUE(timer->Ticking());
    // Directly after the release the digits are still zero; the remaining time appears with the
    // next tick.
    EXPECT_EQ(timer->State().Digits(), "00:00:00");
    // The test clock moves by hand but the tick is a real one, so the wait below runs the event
    // loop until it comes.
    env.clock.Advance(1);
    // The timer's own one-second tick moves the pointer and the digits.
    EXPECT_TRUE(WaitFor([this] { return timer->State().Digits() == "01:59:59"; }, 3000));
    // 7199 seconds are left, which is 119 whole minutes: the pointer goes by completed minutes,
    // rounded down.
    EXPECT_EQ(timer->PointerRect().x(), Countdown::PositionOf(119));
    EXPECT_TRUE(IsColor(Shot().pixel(PointerCentre()), kPointer, 0));
}

// Nobody sees the digits of a hidden window: its countdown wakes at its end (or within a minute),
// and ticks each second again, caught up at once, when the window shows.
TEST_F(TimerTest, HiddenCountdownWaitsForItsEnd)
{
    Load("");
    // The distance between two positions on the track is exactly the drag that sets that many
    // minutes.
    Drag(PointerCentre(), Countdown::PositionOf(5) - Countdown::kTrackStart);
    ASSERT_EQ(timer->State().MinutesSet(), 5);
    EXPECT_EQ(timer->TickWaitMs(), CountdownTimer::kTickMs);

    window->hide();
    EXPECT_TRUE(timer->Ticking());
    EXPECT_EQ(timer->TickWaitMs(), CountdownTimer::kHiddenTickMs);
    // 300 - 270 = 30 seconds remain, less than the longest hidden wait, so the next wake falls on
    // the end itself.
    env.clock.Advance(270);
    timer->Tick(); // the wait ended
    EXPECT_EQ(timer->TickWaitMs(), 30 * CountdownTimer::kTickMs);

    env.clock.Advance(10);
    window->show();
    // No Tick() is called here: showing the window must itself bring the digits to 300 - 280 = 20
    // seconds.
    EXPECT_EQ(timer->State().Digits(), "00:00:20");
    EXPECT_EQ(timer->TickWaitMs(), CountdownTimer::kTickMs);
}

TEST_F(TimerTest, PressOffThePointerDoesNotDragButTheReleaseRestarts)
{
    Load("");
    Drag(PointerCentre(), 100); // 32 minutes
    ASSERT_EQ(timer->State().MinutesSet(), 32);
    // Ten of the 32 minutes pass, so the pointer stands at 22.
    env.clock.Advance(600);
    timer->Tick();
    const int pointerX = timer->PointerRect().x();
    ASSERT_EQ(pointerX, Countdown::PositionOf(22));

    // The press misses the pointer, so the move is ignored. The release still starts a new
    // countdown from where the pointer stands, and the minutes set become 22 instead of 32.
    Drag(QPoint(300, 8), -200);
    EXPECT_EQ(timer->PointerRect().x(), pointerX);
    EXPECT_TRUE(timer->State().Running());
    EXPECT_EQ(timer->State().MinutesSet(), 22);

    // Released at zero minutes: nothing runs.
    Drag(PointerCentre(), -500);
    EXPECT_FALSE(timer->State().Running());
    EXPECT_FALSE(timer->Ticking());
    EXPECT_EQ(timer->State().Digits(), "00:00");
}

TEST_F(TimerTest, EditingModeTakesTheMouse)
{
    Load("");
    QTest::keyClick(window.get(), Qt::Key_F2, Qt::ControlModifier);
    ASSERT_TRUE(window->EditingLayout());
    // The same drag sets 32 minutes outside editing mode.
    Drag(PointerCentre(), 100);
    EXPECT_FALSE(timer->State().Running());
    EXPECT_EQ(timer->PointerRect().x(), Countdown::kTrackStart);
}

struct ExpiryCase
{
    const char* name;
    // soundOn and repeat go into the options. busy is 0 or 1 and doubles as the busy depth
    // expected while the message is open.
    int soundOn, repeat, busy;
    // The whole log as it stands with the message open, and again after it is closed.
    EventLog whileOpen, afterwards;
};

// GoogleTest finds this by argument-dependent lookup and names the case in its output instead of
// dumping its bytes.
void PrintTo(const ExpiryCase& c, std::ostream* os)
{
    *os << c.name;
}

class TimerExpiryTest : public TimerTest, public ::testing::WithParamInterface<ExpiryCase>
{
};

TEST_P(TimerExpiryTest, SoundUntilTheMessageIsClosed)
{
    const ExpiryCase& c = GetParam();
    env.options->soundOn = c.soundOn;
    env.options->timerSoundRepeat = c.repeat;
    env.options->timerSound = "/sounds/ring.wav";
    Load("");
    Drag(PointerCentre(), Countdown::PositionOf(5) - Countdown::kTrackStart);
    ASSERT_EQ(timer->State().MinutesSet(), 5);

    QString message;
    EventLog whileOpen;
    // No depth is negative, so the comparison fails if the dialog step never ran.
    int busyWhileOpen = -1;
    ModalScript user;
    // Queued beforehand, because the message opens and closes inside Tick() below.
    user.Then<TimerMessageDialog>([&](TimerMessageDialog* dialog) {
        message = dialog->Message();
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(dialog->isModal());
        // A copy, since closing the message adds "stop" to the log.
        whileOpen = log;
        busyWhileOpen = window->Busy().Depth();
        QTest::keyClick(dialog, Qt::Key_Return); // OK is the default
    });
    // An optional, so that the scope lasts to the end of the test and not just to the end of the
    // if.
    std::optional<BusyScope> held; // the heartbeat's busy state does not hold the timer
    if (c.busy)
        held.emplace(window->Busy());
    env.clock.Advance(300);
    timer->Tick();

    EXPECT_TRUE(user.Done());
    EXPECT_EQ(user.seen, QStringList{QStringLiteral("Chime Warden: Timer Message")});
    EXPECT_EQ(message, QStringLiteral("5 minutes \nis passed at 14:07"));
    EXPECT_EQ(whileOpen, c.whileOpen);
    EXPECT_EQ(log, c.afterwards);
    EXPECT_EQ(busyWhileOpen, c.busy);
    EXPECT_EQ(timer->PointerRect().x(), Countdown::kTrackStart);
    EXPECT_FALSE(timer->Ticking());
}

// SoundOff asks for repetition as well, to show that it plays nothing without the sound switched
// on; closing the message still logs "stop".
INSTANTIATE_TEST_SUITE_P(
    Timer, TimerExpiryTest,
    ::testing::Values(
        ExpiryCase{
            "Repeating", 1, 1, 0, {"play /sounds/ring.wav repeat"}, {"play /sounds/ring.wav repeat", "stop"}},
        ExpiryCase{"OnceWhileBusy", 1, 0, 1, {"play /sounds/ring.wav"}, {"play /sounds/ring.wav", "stop"}},
        ExpiryCase{"SoundOff", 0, 1, 0, {}, {"stop"}}),
    CaseName);

TEST_F(TimerTest, MainWindowPlacesItsTimerFromTheSkin)
{
    // This test builds its own window after the skin is written and does not use Load() or the
    // fixture's window.
    folder.AddSkin("Test", kCurrentSkinGeometry + "[Timer]\nWindow=100 300 467 47\n");
    MainWindow main(*env.options, actions.actions, env.clock, desktop);
    main.Init(true);
    ASSERT_NE(main.Timer(), nullptr);
    EXPECT_EQ(main.Element("Timer"), main.Timer());
    EXPECT_EQ(main.Timer()->windowTitle(), QStringLiteral("QFTimer"));
    EXPECT_EQ(main.Timer()->geometry(), QRect(100, 300, 467, 47));
    // isVisibleTo() asks whether the timer shows whenever main does, so main need not be on
    // screen.
    EXPECT_TRUE(main.Timer()->isVisibleTo(&main));
}
} // namespace
