// SPDX-License-Identifier: GPL-3.0-or-later
// Opening files, help pages and the notes with the desktop's opener: a failure always reaches the
// user, a success never shows a message, and the path is passed as one argument, never to a shell.
#include "core/firing/alarm_actions.h"
#include "core/model/clock.h"
#include "core/settings/settings.h"
#include "modal_script.h"
#include "platform/desktop_opener.h"
#include "platform/system_file_opener.h"
#include "support/silent_actions.h"
#include "support/temp_skin_folder.h"
#include "ui/app/help_viewer.h"
#include "ui/app/main_window.h"
#include "ui/controls/skin_button.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// A stand-in for xdg-open in a temporary folder: it notes its arguments, one a line, then ends
// as told ("exit 0", "exit 3", "kill -SEGV $$"). An empty ending: the opener program does not exist.
class FakeOpener
{
public:
    // Builds the opener as a real shell script, so the tests go through an actual child process.
    // DesktopOpener receives a list with the program alone; the path to open has to be added by
    // the code under test.
    explicit FakeOpener(const char* ending)
    {
        if (!*ending) {
            m_desktop =
                std::make_unique<DesktopOpener>(QStringList{Folder() + QStringLiteral("/no-such-opener")});
            return;
        }
        QFile file(m_dir.filePath(QStringLiteral("opener")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The quoted "$@" keeps each argument whole, so a path with spaces or $( ) gives a single
        // line. The args file lands beside the script, where Arguments() looks for it, whatever
        // the working directory is.
        file.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$(dirname \"$0\")/args\"; done\n");
        // The ending is the script's last command, so its status becomes the opener's: "exit 3"
        // ends with code 3, while "kill -SEGV $$" makes the shell die from a signal.
        file.write(ending);
        file.write("\n");
        // Closing flushes the text and releases the file; Linux refuses to execute a file that is
        // still open for writing.
        file.close();
        // A newly created file has no execute permission, and without it the script could not be
        // started.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        m_desktop = std::make_unique<DesktopOpener>(QStringList{file.fileName()});
    }
    // Waits while both members still exist, so no script is left writing into a folder that is
    // being removed.
    ~FakeOpener() { WaitForOpeners(); }
    DesktopOpener& Desktop() { return *m_desktop; }
    void WaitForOpeners() const
    {
        // qWaitFor runs the event loop between its checks, so process events are handled
        // meanwhile. An opener that hangs becomes a test failure after 10 seconds.
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_desktop->Running() == 0; }, 10000));
    }
    // Waits first because the script writes the file while it runs. A script that never ran leaves
    // no file, which gives an empty list; the empty part after the last newline is skipped.
    QStringList Arguments() const
    {
        WaitForOpeners();
        QFile file(m_dir.filePath(QStringLiteral("args")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString Folder() const { return m_dir.path(); }

private:
    // Declared before m_desktop so that the folder is destroyed after it.
    QTemporaryDir m_dir;
    std::unique_ptr<DesktopOpener> m_desktop;
};

QString OpenError(const QString& path)
{
    return SystemFileOpener::ErrorText(path);
}

struct Ending
{
    const char* what;
    const char* script; // empty: the opener program does not exist
    bool fails;
};
// Shared by the file test and the notes test; an empty script also tells them that there are no
// arguments to check.
const Ending kEndings[] = {
    {"a program took the file", "exit 0", false},
    {"no program for the file", "exit 3", true},
    {"the opener crashed", "kill -SEGV $$", true},
    {"no opener installed", "", true},
};

TEST(DesktopOpener, AFailureOfTheOpenerReachesTheUserAfterwards)
{
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.what);
        FakeOpener opener(ending.script);
        // A name a shell would act on: it must reach the opener as it is, as one argument.
        const QString path = opener.Folder() + QStringLiteral("/tea $(touch pwned); time.txt");
        QFile(path).open(QIODevice::WriteOnly);
        QStringList errors;
        SystemFileOpener files(opener.Desktop(), [&](const QString& text) { errors << text; });
        files.OpenOrRun(path.toStdString());
        // Checked before the event loop runs again, so even a missing program must be reported
        // later and not from within OpenOrRun.
        EXPECT_TRUE(errors.isEmpty()) << "nothing is known yet when the opener has only started";
        opener.WaitForOpeners();
        // Delivers whatever is still queued once the count of running openers has reached zero,
        // before the messages are compared.
        QApplication::processEvents();
        // Comparing whole lists also catches a failure that is reported twice.
        EXPECT_EQ(errors, ending.fails ? QStringList{OpenError(path)} : QStringList{});
        if (*ending.script) {
            EXPECT_EQ(opener.Arguments(), QStringList{path});
        }
        // A shell that expanded the name would run touch in its working directory, so both the
        // test's current folder and the temporary one are checked.
        EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
        EXPECT_FALSE(QFile::exists(opener.Folder() + QStringLiteral("/pwned")));
    }
}

TEST(DesktopOpener, TheSystemPlayerSaysSoWhenNothingPlaysTheFile)
{
    FakeOpener opener("exit 4");
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.ogg"));
    QFile(song).open(QIODevice::WriteOnly);
    QStringList errors;
    SystemFileOpener files(opener.Desktop(), [&](const QString& text) { errors << text; });
    // One object stands in for the player, the speech and the power switch. Play fails the test,
    // so the song can only pass by going through the file opener.
    class Silent : public MediaPlayer, public Speech, public PowerOff
    {
        void Play(const std::string&, bool) override { ADD_FAILURE() << "the inside player played"; }
        void Stop() override {}
        void Speak(const std::string&) override {}
        void TurnOff() override {}
    } silent;
    AlarmActions actions(silent, silent, files, silent);
    actions.PlaySoundFile(song.toStdString(), true, false);
    opener.WaitForOpeners();
    QApplication::processEvents();
    EXPECT_EQ(errors, QStringList{OpenError(song)});
}

TEST(DesktopOpener, HelpThatCannotBeShownNamesThePage)
{
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString old = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(CW_DATA_DIR));
    // In the last case the opener itself would succeed, so the error has to come from noticing
    // that the page is missing.
    struct Case
    {
        const char* what;
        const char* opener;
        QString topic;
        bool fails;
    } cases[] = {
        {"a browser showed it", "exit 0", QStringLiteral("ListDialogBox.htm"), false},
        {"no browser", "exit 3", QStringLiteral("ListDialogBox.htm"), true},
        {"the page is missing", "exit 0", QStringLiteral("NoSuchTopic.htm"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeOpener opener(c.opener);
        ModalScript script;
        // The answer is prepared before the call because a modal box blocks until it is answered.
        // On success none is prepared, and no box may be seen.
        if (c.fails)
            script.Answer(QMessageBox::Ok);
        OpenHelp(opener.Desktop(), c.topic);
        opener.WaitForOpeners();
        const QString page = HelpPagePath(c.topic);
        EXPECT_EQ(script.seen, c.fails ? QStringList{HelpErrorText(page)} : QStringList{});
        // The comparison above uses HelpErrorText on both sides, so it would still hold if the
        // text left out the page; this check rules that out.
        EXPECT_TRUE(HelpErrorText(page).contains(page));
        if (!c.fails) {
            EXPECT_EQ(opener.Arguments(), QStringList{page});
        }
    }
    QDir::setCurrent(old);
}

TEST(DesktopOpener, FreeNotesThatCannotBeOpenedAreReported)
{
    TempSkinSettings skin;
    Settings& settings = skin.settings;
    TempSkinFolder& folder = skin.folder;
    FixedClock clock(DateTime(2007, 3, 9, 10, 0, 0));
    settings.dataFolder = (folder.Root() / "data").string() + "/";
    QDir().mkpath(QString::fromStdString(settings.dataFolder));
    folder.AddSkin("Test", "");
    SilentActions silent;
    const QString notes = QString::fromStdString(settings.NotesPath());
    // Each ending gets a new window and opener over the same settings, so the notes path stays the
    // same while messages and arguments start empty.
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.what);
        FakeOpener opener(ending.script);
        MainWindow window(settings, silent.actions, clock, opener.Desktop());
        window.Init(false);
        ModalScript script;
        if (ending.fails)
            script.Answer(QMessageBox::Ok);
        window.Button("FreeNotesBtn")->click();
        opener.WaitForOpeners();
        EXPECT_EQ(script.seen, ending.fails ? QStringList{OpenError(notes)} : QStringList{});
        if (*ending.script) {
            // The opener must get the absolute path, whereas the error message is expected to
            // carry the path just as NotesPath() returns it.
            EXPECT_EQ(opener.Arguments(), QStringList{QFileInfo(notes).absoluteFilePath()});
        }
    }
}
} // namespace
