// SPDX-License-Identifier: GPL-3.0-or-later
// Settings store on QSettings: the user's file, sections, UTF-8 texts, defaults and write failures.
#include "core/model/alarm.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/settings.h"
#include "platform/settings_profile_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the user's QSettings files at a temporary folder for one test.
class SettingsProfileStoreTest : public ::testing::Test
{
protected:
    // m_dir, a member, exists before this body runs, and the path is set before a test body makes
    // a store: setPath does not affect QSettings objects that already exist.
    SettingsProfileStoreTest()
    {
        QSettings::setPath(SettingsProfileStore::Format(), QSettings::UserScope, m_dir.path());
    }
    ~SettingsProfileStoreTest() override
    {
        // The path belongs to the whole process and would outlive the test: stores made later in
        // the same run would point at a deleted folder. The usual place for user files goes back
        // in here, before m_dir removes its folder.
        QSettings::setPath(SettingsProfileStore::Format(), QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QString UserFile() const { return m_dir.filePath(QStringLiteral("Quillfen/Chime Warden Plus.conf")); }
    void WriteUserFile(const QByteArray& text) const
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("Quillfen")));
        QFile file(UserFile());
        // A failed ASSERT leaves only this helper. The test is marked as failed, but its body goes
        // on after the call.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A file that cannot be opened gives an empty text, on which the callers' contains checks
    // fail.
    QByteArray UserFileText() const
    {
        QFile file(UserFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(SettingsProfileStoreTest, ValuesLiveInTheUsersFileBySection)
{
    {
        // The block ends the writing store before the file is read directly and through a second
        // store.
        SettingsProfileStore store;
        EXPECT_TRUE(store.WriteInt("Options", "nWeekStart", -7));
        // The escapes are the UTF-8 bytes of an a-umlaut and a smiling face. The comma matters
        // too: QSettings' own ini reader splits an unquoted value at commas into a list.
        EXPECT_TRUE(store.WriteString("Options", "sCurSking", "Nacht \xc3\xa4 \xe2\x98\xba, with a comma"));
        EXPECT_TRUE(store.WriteString("MsgPresetting", "sCurSking", "other section"));
        EXPECT_TRUE(store.WriteString("Options", "sTimerSound", ""));
    }
    QFile file(UserFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[Options]"));

    const SettingsProfileStore reopened;
    EXPECT_EQ(reopened.GetInt("Options", "nWeekStart", 3), -7);
    EXPECT_EQ(reopened.GetString("Options", "sCurSking", ""), "Nacht \xc3\xa4 \xe2\x98\xba, with a comma");
    EXPECT_EQ(reopened.GetString("MsgPresetting", "sCurSking", ""), "other section");
    // A stored empty text is a value: the default is for absent keys only.
    EXPECT_EQ(reopened.GetString("Options", "sTimerSound", "default"), "");
    EXPECT_EQ(reopened.GetInt("Options", "absent", 42), 42);
    EXPECT_EQ(reopened.GetString("Options", "absent", "fallback"), "fallback");
    EXPECT_EQ(reopened.GetInt("Options", "sCurSking", 5), 5); // not a number
}

TEST_F(SettingsProfileStoreTest, OptionsSurviveARestartThroughTheStore)
{
    NoFolderLocator folders;
    SettingsProfileStore store;
    FixedClock clock(DateTime(2024, 3, 13, 10, 0, 0));
    Settings confirmed(store, folders, clock, Settings::SkinsLookup::Skip);
    confirmed.showWeekCounter = 0;
    confirmed.firstWeekNumber = 5;
    confirmed.skinName = "Night";
    EXPECT_TRUE(confirmed.Save());

    // A second store and a second Settings play the next start of the program. They share only the
    // folders and the clock with the first pair, so the options have to come through the file.
    SettingsProfileStore restartedStore;
    Settings restarted(restartedStore, folders, clock, Settings::SkinsLookup::Skip);
    restarted.Load();
    EXPECT_EQ(restarted.showWeekCounter, 0);
    EXPECT_EQ(restarted.firstWeekNumber, 5);
    EXPECT_EQ(restarted.skinName, "Night");
}

TEST_F(SettingsProfileStoreTest, WriteThatCannotReachTheDiskFails)
{
    QFile blocker(m_dir.filePath(QStringLiteral("Quillfen"))); // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsProfileStore store;
    EXPECT_FALSE(store.WriteInt("Options", "bSoundOn", 0));
    EXPECT_FALSE(store.WriteString("Options", "sCurSking", "x"));

    // With the blocking file gone the folder can be created, and the same store object must now
    // succeed. The read back asks with default 1, so a 0 can only be the stored value.
    ASSERT_TRUE(blocker.remove());
    EXPECT_TRUE(store.WriteInt("Options", "bSoundOn", 0)); // one failure does not stick
    EXPECT_EQ(store.GetInt("Options", "bSoundOn", 1), 0);
}

TEST_F(SettingsProfileStoreTest, StoreInOneIniFile)
{
    const QString path = m_dir.filePath(QStringLiteral("portable.ini"));
    // Each store is a temporary that ends with its statement, so the value passes from one to the
    // other through the ini file. The user's file must not appear as a side effect.
    EXPECT_TRUE(SettingsProfileStore(path).WriteInt("Options", "bSoundOn", 0));
    EXPECT_EQ(SettingsProfileStore(path).GetInt("Options", "bSoundOn", 1), 0);
    EXPECT_FALSE(QFile::exists(UserFile()));
}

TEST_F(SettingsProfileStoreTest, HandWrittenValuesAreReadAsWritten)
{
    // Only a semicolon that opens a line starts a comment here; inside a value it is text, like
    // the comma. Spaces around an unquoted value are dropped, as the ones about the sound path
    // show.
    WriteUserFile("; written by hand\n"
                  "[Options]\n"
                  "sDefaultAlarmSound = /home/me/Sounds, old; loud/bell.wav \n"
                  "nWeekStart=0x2\n"
                  "nFirstWeekNum=-0X10\n"
                  "[MsgPresetting]\n"
                  "nFlags=0x246\n"
                  "sText=Tea; then, the post\n"
                  "sRunFile=\"  spaced, \\\"quoted\\\"  \"\n"
                  "sMusicFile=\"a\" and \"b\"\n"
                  "nSnoozeMinutes=010\n");
    const SettingsProfileStore store;
    EXPECT_EQ(store.GetString("Options", "sDefaultAlarmSound", ""), "/home/me/Sounds, old; loud/bell.wav");
    EXPECT_EQ(store.GetInt("Options", "nWeekStart", 0), 2);
    // The sign stands before the hexadecimal prefix, whose X may be a capital: -0X10 is -16.
    EXPECT_EQ(store.GetInt("Options", "nFirstWeekNum", 0), -16);
    EXPECT_EQ(store.GetInt("MsgPresetting", "nFlags", 0), 0x246);
    EXPECT_EQ(store.GetString("MsgPresetting", "sText", ""), "Tea; then, the post");
    // Quotes around the whole value are taken off, the spaces inside them stay and \" becomes a
    // plain quote.
    EXPECT_EQ(store.GetString("MsgPresetting", "sRunFile", ""), "  spaced, \"quoted\"  ");
    // This value begins and ends with a quote but is not one quoted text, so it is kept as it
    // stands.
    EXPECT_EQ(store.GetString("MsgPresetting", "sMusicFile", ""), "\"a\" and \"b\"");
    // A leading zero does not mean octal: 010 is 10, not 8.
    EXPECT_EQ(store.GetInt("MsgPresetting", "nSnoozeMinutes", 0), 10);
}

TEST_F(SettingsProfileStoreTest, WrittenValuesReadBackUnchangedAndPlainOnesStayPlain)
{
    // The position of a text gives its key, s0 to s9, and the checks on the file's raw text below
    // rely on s0, s1 and s6, so new texts belong at the end.
    const std::string texts[] = {"a, b",       "x;y",         " lead",      "trail ", "two\nlines",
                                 "\"quoted\"", "back\\slash", "C:\\path\\", "",       "0x10"};
    {
        SettingsProfileStore store;
        for (size_t i = 0; i < std::size(texts); ++i)
            EXPECT_TRUE(store.WriteString("Options", "s" + std::to_string(i), texts[i]));
        EXPECT_TRUE(store.WriteInt("MsgPresetting", "nFlags", 0x246));
    }
    const SettingsProfileStore reopened;
    // The default "?" is none of the texts, so a lost key shows up even for the empty s8.
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(reopened.GetString("Options", "s" + std::to_string(i), "?"), texts[i]) << i;
    EXPECT_EQ(reopened.GetInt("MsgPresetting", "nFlags", 0), 0x246);
    const QByteArray text = UserFileText();
    // Commas, semicolons and inner backslashes need no quotes or escapes in the file. Numbers are
    // written in decimal: 0x246 is 2 * 256 + 4 * 16 + 6 = 582.
    EXPECT_TRUE(text.contains("s0=a, b\n")) << text.constData();
    EXPECT_TRUE(text.contains("s1=x;y\n")) << text.constData();
    EXPECT_TRUE(text.contains("s6=back\\slash\n")) << text.constData();
    EXPECT_TRUE(text.contains("nFlags=582\n")) << text.constData();
}

TEST_F(SettingsProfileStoreTest, AWriteKeepsALinkedPrivateFile)
{
    const QString target = m_dir.filePath(QStringLiteral("elsewhere.conf"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Options]\nnWeekStart=1\n");
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QDir().mkpath(m_dir.filePath(QStringLiteral("Quillfen")));
    ASSERT_TRUE(QFile::link(target, UserFile()));
    // Saving by putting a new file in place of the old one would turn the link into an ordinary
    // file, or give the target wider permissions. The checks below cover both.
    EXPECT_TRUE(SettingsProfileStore().WriteInt("Options", "nWeekStart", 3));
    EXPECT_TRUE(QFileInfo(UserFile()).isSymLink());
    const QFile::Permissions othersAndGroup = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(target) & othersAndGroup, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(target).testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(SettingsProfileStore().GetInt("Options", "nWeekStart", 0), 3);
    // Read by its own path, the target shows that the new value went through the link.
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("nWeekStart=3"));
}

TEST_F(SettingsProfileStoreTest, ANewAlarmTakesTheHandWrittenPresetting)
{
    WriteUserFile("[MsgPresetting]\nnFlags=0x6\nsText=Tea, then the post\nnSnoozeMinutes=10\n");
    const SettingsProfileStore store;
    // Follows the values all the way from the file through the store and the presetting into the
    // alarm, where 0x6 arrives as 6 and the comma does not cut the text.
    const Alarm alarm = newAlarm(readAlarmPresetting(store, "tada.wav"), DateTime(2024, 3, 13, 10, 0, 0));
    EXPECT_EQ(alarm.flags, 6u);
    EXPECT_EQ(alarm.text, "Tea, then the post");
    EXPECT_EQ(alarm.snoozeMinutes, 10);
}

} // namespace
