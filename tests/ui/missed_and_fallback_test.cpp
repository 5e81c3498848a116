// SPDX-License-Identifier: GPL-3.0-or-later
// missed_and_fallback_test.cpp - the missed-alarms window, and the inside player's failures,
// fallback, volume and fade-in on the real Qt backend.
#include "audio_helpers.h"

#include "core/firing/alarm_actions.h"
#include "core/firing/missed_alarms.h"
#include "platform/qt_media_player.h"
#include "platform/qt_speech.h"
#include "ui/firing/missed_alarms_dialog.h"

#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Checks the missed-alarms window through its rows and buttons, then plays files through the Qt
// player to check failure notes, the fallback sound, the volume and the fade-in. The player tests
// share a fixture that writes a tone and a file without sound into a temporary folder. Playback
// reports its results later, so they poll with WaitFor up to a limit. ShownDay gives a date in the
// default locale's short format, as the window's rows show it.
QString ShownDay(int y, int m, int d)
{
    return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
}

TEST(MissedAlarmsDialogTest, ListsNewestFirstEditsTheChosenOneAndIsSeenWhenClosed)
{
    std::vector<MissedAlarm> edited;
    const QColor color(227, 235, 253);
    MissedAlarmsDialog dialog([&](const MissedAlarm& m) { edited.push_back(m); }, color);
    const MissedAlarm gym{DateTime(2024, 5, 14, 7, 0, 0), "gym", "Once", false};
    const MissedAlarm bus{DateTime(2024, 5, 14, 8, 0, 0), "bus\r\nstop", "Daily", true};
    const MissedAlarm late{DateTime(2024, 5, 13, 23, 45, 0), "", "Weekly*2", true};
    // Given out of order on purpose. The rows come newest first, the line break in "bus\r\nstop"
    // becomes one space, and the empty text is shown as "No message."
    dialog.SetEntries({late, gym, bus});
    dialog.show();
    EXPECT_EQ(dialog.Rows(), (QStringList{ShownDay(2024, 5, 14) + "|08:00|bus stop|Daily",
                                          ShownDay(2024, 5, 14) + "|07:00|gym|Once",
                                          ShownDay(2024, 5, 13) + "|23:45|No message.|Weekly*2"}));
    EXPECT_FALSE(dialog.isModal());

    auto* edit = dialog.findChild<QPushButton*>(QStringLiteral("editButton"));
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("missedList"));
    ASSERT_TRUE(edit && list);
    EXPECT_FALSE(edit->isEnabled());
    // Rows count in the order shown: bus is 0, gym is 1. Edit stays disabled until a row is
    // chosen.
    list->setCurrentItem(list->topLevelItem(1));
    ASSERT_TRUE(edit->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(edited, std::vector<MissedAlarm>{gym});

    // New ones join the open window.
    const MissedAlarm tea{DateTime(2024, 5, 14, 9, 0, 0), "tea", "Once", false};
    // SetEntries takes the whole list and replaces the rows: three old entries and one new make 4,
    // not 7.
    dialog.SetEntries({late, gym, bus, tea});
    EXPECT_EQ(dialog.Rows().size(), 4);
    EXPECT_TRUE(dialog.Rows().front().contains(QStringLiteral("|09:00|tea|")));

    QSignalSpy seen(&dialog, &MissedAlarmsDialog::seen);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_EQ(seen.count(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

class PlayerFailureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The result is ignored here because the failure cases don't depend on it; the volume test
        // asks again and skips itself.
        EnsureAudioOutput();
        ASSERT_TRUE(dir.isValid());
        WriteToneWav(tone, 1500);
        QFile file(notSound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file exists and is named like a sound but holds only the letter x, so it fails on
        // its content, not on being absent.
        file.write(QByteArray(4096, 'x'));
    }
    QTemporaryDir dir;
    // Both paths are built from dir, which must be declared before them.
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    const QString notSound = dir.filePath(QStringLiteral("notes.mp3"));
};

struct FailureCase
{
    const char* name;
    const char* file; // in the temporary folder
    // How long the player may take to start. With 0 even a good file counts as failed.
    int startLimitMs;
};

class PlayerFailureCaseTest : public PlayerFailureTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(PlayerFailureCaseTest, IsReportedAndTheDefaultSoundRingsInstead)
{
    const FailureCase& c = GetParam();
    QtMediaPlayer player(nullptr, QtMediaPlayer::kPassCapMs, c.startLimitMs);
    QtSpeech speech;
    // One object fills both roles and does nothing, so no program can be run and the computer
    // can't be turned off.
    struct : FileOpener, PowerOff
    {
        void OpenOrRun(const std::string&) override {}
        void TurnOff() override {}
    } unused;
    AlarmActions actions(player, speech, unused, unused);
    const QString fallback = dir.filePath(QStringLiteral("fallback.wav"));
    WriteToneWav(fallback, 1500);
    actions.SetFallbackSound(fallback.toStdString());
    const std::string chosen = dir.filePath(QString::fromUtf8(c.file)).toStdString();
    actions.PlaySoundFile(chosen, false, true);
    ASSERT_TRUE(WaitFor([&] { return !actions.Notes().empty(); }, kPatienceMs));
    ASSERT_EQ(actions.Notes().size(), 1u);
    // rfind from position 0 is a starts-with test. Only the beginning is compared because the
    // ending differs when the fallback can't start either.
    EXPECT_EQ(actions.Notes()[0].rfind("The sound " + chosen + " could not be played", 0), 0u);
    if (c.startLimitMs == 0)
        return; // the fallback cannot be heard in no time either
    EXPECT_EQ(actions.Notes()[0],
              "The sound " + chosen + " could not be played; the default sound rang instead.");
    EXPECT_TRUE(WaitFor([&] { return player.IsPlaying(); }, kPatienceMs));
    EXPECT_TRUE(player.IsRepeating());
    // Heard in time: no further note.
    WaitFor([] { return false; }, QtMediaPlayer::kStartLimitMs + 500);
    EXPECT_EQ(actions.Notes().size(), 1u);
    actions.StopPlayback();
}

// "moved.wav" is never written, "notes.mp3" holds no sound, and "tone.wav" is good but gets no
// time to start. The names become part of the test names.
INSTANTIATE_TEST_SUITE_P(Player, PlayerFailureCaseTest,
                         ::testing::Values(FailureCase{"Missing", "moved.wav", QtMediaPlayer::kStartLimitMs},
                                           FailureCase{"NotAudio", "notes.mp3", QtMediaPlayer::kStartLimitMs},
                                           FailureCase{"NeverStarts", "tone.wav", 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PlayerFailureTest, PlaysAtTheSetVolumeAfterRisingToIt)
{
    if (!EnsureAudioOutput())
        GTEST_SKIP() << "no audio output and no sound server to start";
    QtMediaPlayer player;
    // No rise: 40 out of 100 is in force at once as 0.4.
    player.SetLoudness(40, 0);
    player.Play(tone.toStdString(), false);
    EXPECT_FLOAT_EQ(player.Volume(), 0.4f);
    player.Stop();

    // With a rise the volume starts at 0 and climbs to 0.6.
    player.SetLoudness(60, 1);
    player.Play(tone.toStdString(), true);
    EXPECT_FLOAT_EQ(player.Volume(), 0.0f);
    float seen = 0.0f;
    bool rising = true;
    ASSERT_TRUE(WaitFor(
        [&] {
            // Once a reading falls below the one before, rising stays false, so a brief dip is
            // still caught at the end.
            rising = rising && player.Volume() >= seen;
            seen = player.Volume();
            return seen >= 0.6f;
        },
        kPatienceMs));
    EXPECT_TRUE(rising);
    EXPECT_FLOAT_EQ(player.Volume(), 0.6f);
    player.Stop();
}

TEST(SpeechEngineTest, PrefersTheDesktopServiceThenFlite)
{
    // The preference decides, not the order in the list: speechd wins although flite comes first.
    // An engine that is neither is passed over, and an empty list gives an empty name.
    EXPECT_EQ(QtSpeech::PreferredEngine({"flite", "speechd"}), QStringLiteral("speechd"));
    EXPECT_EQ(QtSpeech::PreferredEngine({"mock", "flite"}), QStringLiteral("flite"));
    EXPECT_EQ(QtSpeech::PreferredEngine({}), QString());
}
} // namespace
