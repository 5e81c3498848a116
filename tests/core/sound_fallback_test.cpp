// SPDX-License-Identifier: GPL-3.0-or-later
// sound_fallback_test.cpp - a sound that cannot be played is replaced by the program's own, and
// the user is told.
#include "core/firing_fakes.h"

#include <gtest/gtest.h>

namespace {
// Plays, tries and speaks through a recording back end, then checks the log of what was started,
// the notes for the user and the number of notices to the listener. A file listed in failing fails
// as it starts, while FailLater reports the failure of a sound that had already started. The
// fixture sets a default sound first, which the replacement tests expect in the log or in the
// note.
class SoundFallbackTest : public ::testing::Test
{
protected:
    SoundFallbackTest()
    {
        actions.actions.SetFallbackSound("/opt/cw/Media/tada.wav");
        actions.actions.SetNotesListener([this] { ++changes; });
    }
    // Declared before actions, which is built from it.
    EventLog log;
    RecordingActions actions{log};
    int changes = 0;
};

TEST_F(SoundFallbackTest, AFileThatFailsAtOnceOrLaterIsReplacedByTheDefaultSound)
{
    for (const bool later : {false, true}) {
        log.clear();
        actions.actions.ForgetNotes();
        if (!later)
            actions.failing = {"moved.mp3"};
        // The repeat asked for here must pass on to the default sound, as the log shows.
        actions.actions.PlaySoundFile("moved.mp3", false, true);
        if (later)
            actions.FailLater("moved.mp3");
        EXPECT_EQ(log, (EventLog{"play moved.mp3 repeat", "play /opt/cw/Media/tada.wav repeat"}));
        EXPECT_EQ(actions.actions.Notes(),
                  std::vector<std::string>{
                      "The sound moved.mp3 could not be played; the default sound rang instead."});
    }
    // The count is not reset between the passes, so 2 means one notice for each; forgetting notes
    // sends none.
    EXPECT_EQ(changes, 2);
}

TEST_F(SoundFallbackTest, WhenTheDefaultSoundFailsTooTheNoteSaysSo)
{
    actions.failing = {"moved.mp3"};
    actions.actions.PlaySoundFile("moved.mp3", false, false);
    // The default sound starts and fails only afterwards. The result must be a single note about
    // both sounds, not one for each.
    actions.FailLater("/opt/cw/Media/tada.wav");
    EXPECT_EQ(actions.actions.Notes(),
              std::vector<std::string>{
                  "The sound moved.mp3 could not be played, nor could the default sound: no sound rang."});
    actions.actions.SetFallbackSound("");
    // Clears the note of the first half, so that the count of 1 belongs to the next play.
    actions.actions.ForgetNotes();
    actions.actions.PlaySoundFile("moved.mp3", false, false);
    EXPECT_EQ(actions.actions.Notes().size(), 1u);
}

// A failure can be reported after its sound has lost its turn: first.wav once second.wav has
// replaced it, second.wav after the stop. Neither report may start the default sound or leave a
// note.
TEST_F(SoundFallbackTest, AFailureOfASoundStoppedOrReplacedMeanwhileChangesNothing)
{
    actions.actions.PlaySoundFile("first.wav", false, false);
    actions.actions.PlaySoundFile("second.wav", false, false);
    actions.FailLater("first.wav");
    actions.actions.StopPlayback();
    actions.FailLater("second.wav");
    EXPECT_TRUE(actions.actions.Notes().empty());
    EXPECT_EQ(log, (EventLog{"play first.wav", "play second.wav", "stop"}));
}

// A trial hands the failed path to the callback; the single log entry shows that the default sound
// stayed out of it.
TEST_F(SoundFallbackTest, TryReportsAFileItCannotPlayInsteadOfReplacingIt)
{
    std::vector<std::string> reported;
    actions.failing = {"noise.txt"};
    actions.actions.TrySoundFile("noise.txt", false,
                                 [&](const std::string& path) { reported.push_back(path); });
    EXPECT_EQ(reported, std::vector<std::string>{"noise.txt"});
    EXPECT_EQ(log, EventLog{"play noise.txt"});
    EXPECT_TRUE(actions.actions.Notes().empty());
}

TEST_F(SoundFallbackTest, SpeechThatCannotWorkLeavesANote)
{
    actions.speechWorks = false;
    actions.actions.Speak("tea");
    EXPECT_EQ(actions.actions.Notes(),
              std::vector<std::string>{"The text could not be read aloud: no speech engine works here."});
}

// The first number is cut to 0 and 100, the second to 0 and 60, so 150 90 becomes 100 60.
TEST_F(SoundFallbackTest, LoudnessIsKeptWithinItsRange)
{
    actions.actions.SetLoudness(150, 90);
    actions.actions.SetLoudness(-5, -1);
    EXPECT_EQ(log, (EventLog{"loudness 100 60", "loudness 0 0"}));
}
} // namespace
