// SPDX-License-Identifier: GPL-3.0-or-later
// sound_actions_pages_test.cpp - the Sound and Actions pages: saved bits, enabled states, Try and
// Stop, and the media-file chooser.
#include "dialog_test_helpers.h"
#include "modal_script.h"

#include "core/firing_fakes.h"
#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "platform/desktop_opener.h"
#include "support/silent_actions.h"
#include "ui/dialogs/actions_page.h"
#include "ui/dialogs/alarm_dialog.h"
#include "ui/dialogs/dialog_alarm_editor.h"
#include "ui/dialogs/media_file_chooser.h"
#include "ui/dialogs/sound_page.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// Records what the Try and Stop buttons ask of the alarm actions.
class ActionsTest : public ::testing::Test
{
protected:
    FixedClock clock{DateTime(2024, 3, 13, 10, 0, 0)};
    // Declared ahead of actions, which is constructed with it. Tests clear it when they want to
    // leave out events from the setup.
    EventLog log;
    RecordingActions actions{log};
    DesktopOpener desktop;
    Alarm record{9, 0};
};

// The parameter says whether the Speak bit is set before the page opens.
class SpeechBitTest : public ::testing::TestWithParam<bool>
{
};

TEST_P(SpeechBitTest, SurvivesEditingUntouched)
{
    Alarm record(9, 0);
    record.flags = GetParam() ? record.flags | AlarmFlag::Speak : record.flags & ~AlarmFlag::Speak;
    SilentActions silent;
    SoundPage page(silent.actions, record, kDialogColor, {});
    // The page itself is never shown, so isVisible would be false for any child. isVisibleTo tells
    // whether the box would appear with the page; as it would not, the user cannot change the bit
    // and Save must carry it through.
    EXPECT_FALSE(Child<QCheckBox>(page, "speechCheck")->isVisibleTo(&page));
    // Two other options are changed so that Save has edits to write while it leaves the Speak bit
    // alone.
    Child<QCheckBox>(page, "playSoundBox")->click();
    Child<QCheckBox>(page, "repeatCheck")->click();
    page.Save();
    EXPECT_EQ((record.flags & AlarmFlag::Speak) != 0, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Speech, SpeechBitTest, ::testing::Bool());

TEST(SoundPageTest, PlayerChoiceSetsTheSystemPlayerBit)
{
    for (const auto& [radio, systemBit] :
         {std::pair{"systemPlayerRadio", true}, std::pair{"insidePlayerRadio", false}}) {
        Alarm record(9, 0);
        // Starts from the opposite of the expected bit, so the case passes only if the click and
        // Save really change it.
        record.flags =
            systemBit ? record.flags & ~AlarmFlag::SystemPlayer : record.flags | AlarmFlag::SystemPlayer;
        SilentActions silent;
        SoundPage page(silent.actions, record, kDialogColor, {});
        Child<QRadioButton>(page, radio)->click();
        page.Save();
        EXPECT_EQ((record.flags & AlarmFlag::SystemPlayer) != 0, systemBit) << radio;
    }
}

// Try works from the controls as they stand: the second file name is opened although Save never
// ran. The Stop button accounts for one stop; the other is logged before the file is opened,
// without a second click on that button.
TEST_F(ActionsTest, TryPlaysWithTheChosenPlayerAndStopEndsIt)
{
    record.soundFile = "bell.wav";
    SoundPage page(actions.actions, record, kDialogColor, {});
    Child<QCheckBox>(page, "repeatCheck")->click();
    log.clear();
    Child<QPushButton>(page, "soundTryButton")->click();
    Child<QPushButton>(page, "soundStopButton")->click();
    Child<QCheckBox>(page, "repeatCheck")->click();
    Child<QRadioButton>(page, "systemPlayerRadio")->click();
    Child<QLineEdit>(page, "soundFileEdit")->setText(QStringLiteral("/music/song.mp3"));
    Child<QPushButton>(page, "soundTryButton")->click();
    EXPECT_EQ(log, (EventLog{"play bell.wav repeat", "stop", "stop", "open /music/song.mp3"}));
}

// Closing the dialog, whichever way, stops a sound that its Try started, and only that.
TEST_F(ActionsTest, OkAndCancelStopOnlyWhatTryStarted)
{
    record.soundFile = "bell.wav";
    const struct
    {
        bool tryFirst;
        const char* button; // nullptr: the Escape key
        EventLog expected;
    } cases[] = {{true, "okButton", {"play bell.wav", "stop"}},
                 {false, "okButton", {}},
                 {true, "cancelButton", {"play bell.wav", "stop"}},
                 {false, "cancelButton", {}},
                 {true, nullptr, {"play bell.wav", "stop"}}};
    for (const auto& c : cases) {
        log.clear();
        DateTime date(2024, 3, 13, 0, 0, 0);
        // Each case edits a copy, so what OK writes into the alarm cannot leak into the next case.
        Alarm edited = record;
        AlarmDialog dialog(actions.actions, date, edited, false, clock, desktop, kDialogColor, {});
        dialog.show();
        // Without Try the expected log is empty, so a stop sent merely because the dialog closed
        // would fail the test.
        if (c.tryFirst)
            Child<QPushButton>(dialog, "soundTryButton")->click();
        if (c.button)
            Child<QPushButton>(dialog, c.button)->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(log, c.expected) << (c.button ? c.button : "Escape");
    }
}

TEST_F(ActionsTest, RunFileSwitchesItsControlsAndKeepsThePath)
{
    record.flags |= AlarmFlag::RunFile;
    record.runFile = "/home/me/notes.txt";
    ActionsPage page(actions.actions, record, kDialogColor);
    const char* controls[] = {"runFileEdit", "runBrowseButton", "runTryButton"};
    for (const char* name : controls)
        EXPECT_TRUE(Child<QWidget>(page, name)->isEnabled()) << name;
    // Try opens the path held by the page, and the exact log also shows that building the page
    // triggered no action.
    Child<QPushButton>(page, "runTryButton")->click();
    EXPECT_EQ(log, EventLog{"open /home/me/notes.txt"});

    // Unchecking disables the three controls but does not empty the path, so it is still there if
    // the option is switched on again.
    Child<QCheckBox>(page, "runFileCheck")->click();
    for (const char* name : controls)
        EXPECT_FALSE(Child<QWidget>(page, name)->isEnabled()) << name;
    Child<QCheckBox>(page, "shutDownCheck")->click();
    page.Save();
    // The mask picks out two bits, so one comparison proves both that RunFile was cleared and that
    // ShutDown was set.
    EXPECT_EQ(record.flags & (AlarmFlag::RunFile | AlarmFlag::ShutDown), AlarmFlag::ShutDown);
    EXPECT_EQ(record.runFile, "/home/me/notes.txt");
}

// A settings record whose program media folder is a temporary one with a sound in it, and the
// toolkit's own file chooser, which the test can work like a user.
class MediaChooserTest : public ::testing::Test
{
protected:
    // Overrides only the program media folder; the other lookups stay as NoFolderLocator has them.
    class Locator : public NoFolderLocator
    {
    public:
        explicit Locator(std::string media) : m_media(std::move(media)) {}
        std::string ProgramMediaFolder() const override { return m_media; }

    private:
        std::string m_media;
    };

    MediaChooserTest()
    {
        // Only has to exist, since the chooser accepts existing files; nothing here plays it. The
        // local QFile closes when the constructor ends.
        QFile sound(media.filePath(QStringLiteral("ring.wav")));
        sound.open(QIODevice::WriteOnly);
        sound.write("RIFF");
        // A native dialog has no child widgets to look up, and the tests type into one. The
        // attribute belongs to the whole application, so the destructor switches it off again for
        // later tests.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    }
    ~MediaChooserTest() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }

    // The order of these members matters: the locator takes its path from this folder, the
    // settings use the locator, and startFolder is read from the settings last.
    QTemporaryDir media;
    Locator locator{media.path().toStdString()};
    FixedClock clock{DateTime(2024, 3, 13, 10, 0, 0)};
    MemoryProfileStore store;
    Settings options{store, locator, clock, Settings::SkinsLookup::Skip};
    SilentActions silent;
    Alarm record{9, 0};
    const QString startFolder = QString::fromStdString(options.MediaStartFolder());
};

TEST_F(MediaChooserTest, OpensInTheMediaStartFolderForExistingMediaFiles)
{
    QFileDialog chooser;
    SetUpMediaChooser(chooser, startFolder);
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link, which would make equal folders compare as different text.
    EXPECT_EQ(QDir(chooser.directory()).canonicalPath(), QDir(media.path()).canonicalPath());
    EXPECT_EQ(chooser.fileMode(), QFileDialog::ExistingFile);
    // Each pattern appears in lower and upper case so that files such as SONG.MP3 are listed where
    // name matching is case-sensitive.
    EXPECT_EQ(
        chooser.nameFilters(),
        QStringList{QStringLiteral("Media Files [*.wav;*.mp3;*.ogg;*.oga;*.flac;*.opus] (*.wav *.WAV *.mp3 "
                                   "*.MP3 *.ogg *.OGG *.oga *.OGA *.flac *.FLAC *.opus *.OPUS)")});
}

TEST_F(MediaChooserTest, BrowseTakesAChosenFileAndNothingOnCancel)
{
    record.soundFile = "old.wav";
    SoundPage page(silent.actions, record, kDialogColor, startFolder);
    auto* path = Child<QLineEdit>(page, "soundFileEdit");
    const QString ring = media.filePath(QStringLiteral("ring.wav"));
    ModalScript user;
    // The steps are set up before the clicks, because each click blocks until its modal chooser
    // closes. The first step cancels and the second accepts, in the order of the two clicks below.
    user.Then<QFileDialog>([](QFileDialog* chooser) { chooser->reject(); })
        .Then<QFileDialog>([&](QFileDialog* chooser) {
            // The user types the path into the chooser's name box and opens it.
            Child<QLineEdit>(*chooser, "fileNameEdit")->setText(ring);
            // The cast is needed because accept is protected in QFileDialog but public in QDialog;
            // the call is virtual, so the chooser's own version still runs.
            static_cast<QDialog*>(chooser)->accept(); // what the Open button does
        });
    Child<QPushButton>(page, "soundBrowseButton")->click();
    EXPECT_EQ(path->text(), QStringLiteral("old.wav"));
    Child<QPushButton>(page, "soundBrowseButton")->click();
    // Shows that both choosers really appeared; an unchanged path alone would also pass if Browse
    // had done nothing.
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(path->text(), ring);
    page.Save();
    EXPECT_EQ(record.soundFile, ring.toStdString());
}
// The editor's dialogs browse for sounds from the settings' media start folder as it is when
// each dialog opens.
TEST_F(MediaChooserTest, TheAlarmEditorBrowsesFromTheSettingsMediaFolder)
{
    DesktopOpener desktop;
    DialogAlarmEditor editor(silent.actions, options, clock, desktop, kDialogColor);
    record.flags |= AlarmFlag::PlaySound;
    DateTime date(2024, 3, 13, 0, 0, 0);
    // Stays empty if no chooser opens, so the last comparison cannot pass by accident.
    QString opened;
    ModalScript user;
    user.Then<AlarmDialog>([](AlarmDialog* dialog) {
            // Queued so that this step returns before the click opens a second modal dialog inside
            // the first.
            QMetaObject::invokeMethod(Child<QPushButton>(*dialog, "soundBrowseButton"), "click",
                                      Qt::QueuedConnection);
        })
        .Then<QFileDialog>([&](QFileDialog* chooser) {
            opened = QDir(chooser->directory()).canonicalPath();
            chooser->reject();
            // The alarm dialog is rejected from the event loop, after the chooser has closed and
            // the Browse click can finish. Without it EditAlarm would keep waiting; the rejection
            // is also why it returns false.
            if (auto* dialog = qobject_cast<QDialog*>(chooser->parentWidget()->window()))
                QTimer::singleShot(0, dialog, &QDialog::reject);
        });
    EXPECT_FALSE(editor.EditAlarm(record, date, false));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(opened, QDir(media.path()).canonicalPath());
}
} // namespace
