// SPDX-License-Identifier: GPL-3.0-or-later
// A process that saves in a loop is killed at random moments: every file it leaves is the
// complete version it last saved or the complete one it was saving, for the alarm files, the
// settings and the skin's geometry file alike.
#include "crash/generations.h"
#include "support/case_name.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace {

struct SavedKind
{
    const char* name;
    bool (*holds)(const std::string& folder, int generation);
};

class CrashSafeSaves : public ::testing::TestWithParam<SavedKind>
{
};

// The seed of the kill moments: CW_TEST_SEED when set, to repeat a failed run's moments, else a
// new one. It is printed either way.
unsigned Seed()
{
    const char* given = std::getenv("CW_TEST_SEED");
    const unsigned seed =
        given && *given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::printf("kill moments from seed %u (CW_TEST_SEED=%u repeats them)\n", seed, seed);
    return seed;
}

// Runs the saver from generation `first` on; returns the last generation it reported as saved
// (first - 1 when none) after it was killed, or after it ended by itself with `last`.
int RunSaver(const QString& kind, const QString& folder, int first, std::optional<int> last,
             std::chrono::microseconds killAfter)
{
    QProcess saver;
    QStringList arguments{kind, folder, QString::number(first)};
    if (last)
        arguments << QString::number(*last);
    saver.start(QStringLiteral(CW_SAVE_LOOP), arguments);
    EXPECT_TRUE(saver.waitForStarted(10000));
    if (last) {
        EXPECT_TRUE(saver.waitForFinished(60000));
        EXPECT_EQ(saver.exitCode(), 0) << saver.readAllStandardError().toStdString();
    } else {
        saver.waitForReadyRead(20000); // it is saving now
        std::this_thread::sleep_for(killAfter);
        saver.kill(); // SIGKILL: no chance to tidy up
        saver.waitForFinished(10000);
    }
    int reported = first - 1;
    for (const QByteArray& line : saver.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            reported = line.toInt();
    return reported;
}

TEST_P(CrashSafeSaves, AKilledSaveLeavesTheOldOrTheNewVersionWhole)
{
    const SavedKind kind = GetParam();
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    WriteCrashSkin(folder);
    const QString name = QString::fromLatin1(kind.name);
    ASSERT_EQ(RunSaver(name, dir.path(), 0, 0, {}), 0);
    ASSERT_TRUE(kind.holds(folder, 0));

    const unsigned seed = Seed();
    std::mt19937 random(seed);
    int onDisk = 0;
    for (int round = 0; round < 25; ++round) {
        const std::chrono::microseconds killAfter(std::uniform_int_distribution<int>(0, 30000)(random));
        const int saved = RunSaver(name, dir.path(), onDisk + 1, std::nullopt, killAfter);
        const bool old = kind.holds(folder, saved), next = kind.holds(folder, saved + 1);
        ASSERT_TRUE(old || next) << kind.name << ": killed after generation " << saved
                                 << ", the file holds neither it nor the next one whole (seed " << seed
                                 << ", round " << round << ")";
        onDisk = next ? saved + 1 : saved;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CrashSafeSaves,
                         ::testing::Values(SavedKind{"alarms", HoldsAlarmGeneration},
                                           SavedKind{"settings", HoldsSettingsGeneration},
                                           SavedKind{"skin", HoldsSkinGeneration}),
                         CaseName);

} // namespace
