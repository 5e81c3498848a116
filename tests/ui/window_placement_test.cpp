// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's position between runs: stored when the window comes to rest, restored only
// where it still shows on a screen.
#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "ui/app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {
// The settings work on a store in memory, so a test can plant a position, or read back what a
// WindowPlacement wrote, without touching a real profile.
class WindowPlacementTest : public ::testing::Test
{
protected:
    void Store(int left, int top)
    {
        store.WriteInt("Options", WindowPlacement::kLeftKey, left);
        store.WriteInt("Options", WindowPlacement::kTopKey, top);
    }
    // Empty when the key was never written, which differs from a stored 0.
    std::optional<std::string> Stored(const char* key) const { return store.Raw("Options", key); }

    // Declared first, since settings is constructed with the store, the folders and the clock.
    MemoryProfileStore store;
    NoFolderLocator folders;
    FixedClock clock{DateTime(2024, 3, 13, 10, 0, 0)};
    Settings settings{store, folders, clock, Settings::SkinsLookup::Skip};
};

TEST_F(WindowPlacementTest, TheStoredPlaceIsTakenOnlyWhereTheWindowStillShows)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A place that none of the cases stores, so a window that was not restored is recognised by
    // still being here.
    const QPoint start(screen.left() + 10, screen.top() + 20);
    struct Case
    {
        const char* what;
        // Built from the real screen's corner, which need not be (0, 0).
        std::optional<QPoint> stored;
        bool restored;
    } cases[] = {
        {"nothing stored", std::nullopt, false},
        {"on the screen", screen.topLeft() + QPoint(100, 120), true},
        {"partly off the screen, centre on it", screen.topLeft() + QPoint(-100, -50), true},
        {"a screen that is gone, far right", QPoint(screen.right() + 2000, screen.top() + 10), false},
        {"above every screen", QPoint(screen.left() + 10, screen.top() - 1000), false},
    };
    // At (-100, -50) from the corner, a 300 x 200 window has its centre near (50, 50), still on
    // the screen, and is restored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the position of the previous case.
        store.Clear();
        if (c.stored)
            Store(c.stored->x(), c.stored->y());
        QWidget window;
        window.resize(300, 200);
        window.move(start);
        WindowPlacement placement(window, settings);
        EXPECT_EQ(placement.Restore(), c.restored);
        // A refused restore must leave the window untouched.
        EXPECT_EQ(window.pos(), c.restored ? *c.stored : start);
    }
}

TEST_F(WindowPlacementTest, AMoveIsStoredWhenTheWindowComesToRestAndAtTheEnd)
{
    QWidget window;
    window.resize(300, 200);
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    {
        WindowPlacement placement(window, settings);
        window.move(origin + QPoint(30, 40));
        window.show();
        window.move(origin + QPoint(50, 60)); // a drag
        // Follows the first move without a turn of the event loop, so only this last place may be
        // stored.
        window.move(origin + QPoint(70, 80));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Stored(WindowPlacement::kTopKey).has_value(); }, 5000));
        EXPECT_EQ(Stored(WindowPlacement::kLeftKey), std::to_string(origin.x() + 70));
        EXPECT_EQ(Stored(WindowPlacement::kTopKey), std::to_string(origin.y() + 80));

        // The block ends before the window can come to rest, so the destructor of placement has to
        // store this move.
        window.move(origin + QPoint(90, 100)); // the program ends right after this move
    }
    EXPECT_EQ(Stored(WindowPlacement::kLeftKey), std::to_string(origin.x() + 90));
    EXPECT_EQ(Stored(WindowPlacement::kTopKey), std::to_string(origin.y() + 100));

    // The next run opens the window there.
    QWidget next;
    next.resize(300, 200);
    // Reads through the same settings and store, as the next run would from its profile.
    WindowPlacement placement(next, settings);
    EXPECT_TRUE(placement.Restore());
    EXPECT_EQ(next.pos(), origin + QPoint(90, 100));
}
} // namespace
