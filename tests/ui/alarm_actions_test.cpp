// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_actions_test.cpp - the inside player and speech on the real Qt backends, and open-or-run.
#include "audio_helpers.h"

#include "platform/qt_media_player.h"
#include "platform/qt_speech.h"
#include "platform/sound_module.h"
#include "platform/system_file_opener.h"
#include "support/case_name.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test its own temporary folder with a 300 ms tone in it. shortTone is initialised from
// dir, so dir has to stay declared before it; the path is known at construction, but the file
// exists only once SetUp has run.
class InsidePlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureAudioOutput();
        ASSERT_TRUE(dir.isValid());
        WriteToneWav(shortTone, 300);
    }
    QTemporaryDir dir;
    const QString shortTone = dir.filePath(QStringLiteral("tone.wav"));
};

// These tests are about passes, not about a device that never answers: a busy machine may take
// longer than the player's usual limit to start the first sound.
constexpr int kPatientStartMs = kPatienceMs;

TEST_F(InsidePlayerTest, PlaysOnceToItsEndWithoutWaiting)
{
    QtMediaPlayer player(nullptr, QtMediaPlayer::kPassCapMs, kPatientStartMs);
    QSignalSpy passes(&player, &QtMediaPlayer::passStarted);
    QSignalSpy finished(&player, &QtMediaPlayer::finished);
    player.Play(shortTone.toStdString(), false);
    EXPECT_TRUE(player.IsPlaying());
    // Play has to return before the tone ends: no event loop has been run by the test yet, and the
    // end must not have been signalled.
    EXPECT_TRUE(finished.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return !finished.isEmpty(); }, kPatienceMs));
    EXPECT_FALSE(player.IsPlaying());
    // The condition is never true, so this simply runs the event loop for 700 ms, more than twice
    // the tone's length. An unwanted second pass would start within that time and raise the count.
    WaitFor([] { return false; }, 700);
    EXPECT_EQ(passes.count(), 1);
}

TEST_F(InsidePlayerTest, RepeatsUntilStoppedAndStopsAtOnce)
{
    QtMediaPlayer player(nullptr, QtMediaPlayer::kPassCapMs, kPatientStartMs);
    QSignalSpy passes(&player, &QtMediaPlayer::passStarted);
    QSignalSpy finished(&player, &QtMediaPlayer::finished);
    bool failed = false;
    player.OnFailure([&](const std::string&) { failed = true; });
    player.Play(shortTone.toStdString(), true);
    player.Play(shortTone.toStdString(), true); // already repeating: goes on as it was
    // The first Play signals its pass before returning, and the second must not add another. A
    // restart would make this 2.
    EXPECT_EQ(passes.count(), 1);
    ASSERT_TRUE(WaitFor([&] { return passes.count() >= 3; }, kPatienceMs))
        << "passes " << passes.count() << ", ends " << finished.count() << ", failed " << failed
        << ", playing " << player.IsPlaying() << ", repeating " << player.IsRepeating();
    // The 300 ms tone ends by itself well under the pass cap used here, so a third start implies
    // that two passes have ended before it.
    EXPECT_GE(finished.count(), 2);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.IsRepeating());
    // The count is taken after Stop and compared a second later, time enough for about three more
    // passes of the tone if a restart were still pending.
    const int passesAtStop = passes.count();
    WaitFor([] { return false; }, 1000);
    EXPECT_EQ(passes.count(), passesAtStop);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(InsidePlayerTest, RestartsALongFileWhenAPassHasLastedTooLong)
{
    const QString longTone = dir.filePath(QStringLiteral("long.wav"));
    WriteToneWav(longTone, 20000);
    // The pass cap is 400 ms against a tone of 20000 ms, so three starts come from two cut passes,
    // long before the tone could end. A cut pass starts the next one without signalling finished,
    // which is why that spy must stay empty.
    QtMediaPlayer player(nullptr, 400, kPatientStartMs);
    QSignalSpy passes(&player, &QtMediaPlayer::passStarted);
    QSignalSpy finished(&player, &QtMediaPlayer::finished);
    player.Play(longTone.toStdString(), true);
    ASSERT_TRUE(WaitFor([&] { return passes.count() >= 3; }, kPatienceMs));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
}

TEST_F(InsidePlayerTest, AFileThatCannotBePlayedIsSilent)
{
    const QString notSound = dir.filePath(QStringLiteral("notes.wav"));
    QFile file(notSound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a sound");
    file.close();
    // Covers a file that exists but holds no sound and a path with no file. Both are played with
    // repeat on, so the player must give up by itself instead of trying for ever; Stop afterwards
    // must be harmless.
    for (const QString& path : {notSound, dir.filePath(QStringLiteral("missing.wav"))}) {
        QtMediaPlayer player;
        QSignalSpy finished(&player, &QtMediaPlayer::finished);
        player.Play(path.toStdString(), true);
        EXPECT_TRUE(WaitFor([&] { return !player.IsPlaying(); }, kPatienceMs)) << path.toStdString();
        EXPECT_TRUE(finished.isEmpty());
        player.Stop();
    }
}

TEST_F(InsidePlayerTest, TheSoundModuleLoadsAtTheFirstSoundAndAMissingOneIsReported)
{
    SoundModule module(QStringLiteral(CW_SOUND_MODULE));
    ModuleMediaPlayer player(module);
    std::vector<std::string> unplayable;
    player.OnFailure([&](const std::string& path) { unplayable.push_back(path); });
    player.Stop(); // after every message window: loads nothing
    EXPECT_FALSE(module.Loaded());
    // The sound is missing on purpose: asking for it is enough to load the module. The failure
    // handler was set before the module was loaded, so it has to reach the player created later.
    player.Play((dir.filePath(QStringLiteral("missing.wav"))).toStdString(), false);
    EXPECT_TRUE(module.Loaded());
    EXPECT_NE(module.LoadedPlayer(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !unplayable.empty(); }, 5000))
        << "the module's player reports through the program's";
    player.Stop();

    // No such file is ever made in the temporary folder, so loading fails. The tone played through
    // it is a good one, which leaves the module as the only cause of the reports; they are checked
    // without waiting, so they must come before Play and Speak return.
    SoundModule missing(dir.filePath(QStringLiteral("missing.so")));
    ModuleMediaPlayer silent(missing);
    ModuleSpeech mute(missing);
    std::vector<std::string> lost;
    silent.OnFailure([&](const std::string& path) { lost.push_back(path); });
    bool speechFailed = false;
    mute.OnFailure([&] { speechFailed = true; });
    silent.Play(shortTone.toStdString(), true);
    mute.Speak("nothing");
    EXPECT_EQ(missing.Player(), nullptr);
    EXPECT_EQ(missing.Voice(), nullptr);
    EXPECT_EQ(lost, std::vector<std::string>{shortTone.toStdString()}) << "no module: the sound is reported";
    EXPECT_TRUE(speechFailed);
}

// The counts are read straight after each Speak with no event loop between, so a Speak that only
// queued its text would fail here. An empty text returns without being counted.
TEST(SpeechTest, ReturnsOnlyAfterTheTextHasBeenSpoken)
{
    if (!EnsureAudioOutput())
        GTEST_SKIP() << "no audio output and no sound server to start";
    QtSpeech speech;
    speech.Speak("");
    EXPECT_EQ(speech.SpokenTexts(), 0);
    speech.Speak("Hello, the kettle has boiled.");
    EXPECT_EQ(speech.SpokenTexts(), 1);
    speech.Speak("And once more.");
    EXPECT_EQ(speech.SpokenTexts(), 2);
}

// One row of the table below. A null content leaves the file unmade, while opened means that the
// association was asked, not that it succeeded: NoAssociatedProgram expects both opened and error.
struct OpenCase
{
    const char* name;
    const char* file; // made in a temporary folder; "" for an empty path
    const char* content;
    bool executable;
    bool associationOpens;
    SystemFileOpener::Way way;
    bool opened;
    bool error;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileOpenerTest : public ::testing::TestWithParam<OpenCase>
{
};

TEST_P(FileOpenerTest, RunsOpensOrTellsTheUser)
{
    const OpenCase& c = GetParam();
    QTemporaryDir dir;
    QString path;
    if (*c.file) {
        path = dir.filePath(QString::fromUtf8(c.file));
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // MARK becomes the full path of a file named ran in this test's folder, so the script
            // leaves its proof there whatever directory it runs in.
            file.write(QByteArray(c.content).replace("MARK", dir.filePath(QStringLiteral("ran")).toUtf8()));
            file.close();
            if (c.executable)
                file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        }
    }
    QStringList opened, errors;
    // The first callback stands in for the desktop's file association and the second for the error
    // message, so no real program or dialog opens. It calls failed at once, which lets the errors
    // be counted right after OpenOrRun.
    SystemFileOpener opener(
        [&](const QString& p, const std::function<void()>& failed) {
            opened << p;
            if (!c.associationOpens)
                failed();
        },
        [&](const QString& text) { errors << text; });
    EXPECT_EQ(SystemFileOpener::WayFor(path), c.way);
    opener.OpenOrRun(path.toStdString());
    EXPECT_EQ(opened.size(), c.opened ? 1 : 0);
    ASSERT_EQ(errors.size(), c.error ? 1 : 0);
    if (c.error) {
        EXPECT_EQ(errors[0],
                  QStringLiteral("Error! File [") + path +
                      QStringLiteral("] can not be opened (executed).\nCheck this file name, path and "
                                     "type, please."));
    }
    // The script runs as a separate process and may still be busy when OpenOrRun returns, so its
    // mark is waited for. Waiting also keeps the temporary folder in place until the mark is
    // written.
    if (c.way == SystemFileOpener::Way::Run) {
        EXPECT_TRUE(WaitFor([&] { return QFile::exists(dir.filePath(QStringLiteral("ran"))); }, kPatienceMs));
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, FileOpenerTest,
                         ::testing::Values(OpenCase{"Program", "run.sh", "#!/bin/sh\ntouch 'MARK'\n", true,
                                                    true, SystemFileOpener::Way::Run, false, false},
                                           OpenCase{"Document", "notes.txt", "tea", false, true,
                                                    SystemFileOpener::Way::Open, true, false},
                                           OpenCase{"NoAssociatedProgram", "data.xyz", "?", false, false,
                                                    SystemFileOpener::Way::Open, true, true},
                                           OpenCase{"Missing", "missing.txt", nullptr, false, true,
                                                    SystemFileOpener::Way::Error, false, true},
                                           OpenCase{"EmptyPath", "", nullptr, false, true,
                                                    SystemFileOpener::Way::Nothing, false, false}),
                         CaseName);
} // namespace
