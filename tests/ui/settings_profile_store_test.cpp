// Settings store on QSettings: the user's file, sections, UTF-8 texts, defaults and write failures.
#include "platform/settings_profile_store.h"
#include "settings/options.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Points the user's QSettings files at a temporary folder for one test.
class SettingsProfileStoreTest : public ::testing::Test
{
protected:
    SettingsProfileStoreTest()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    ~SettingsProfileStoreTest() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QString UserFile() const { return m_dir.filePath(QStringLiteral("Quillfen/Chime Warden Plus.conf")); }

    QTemporaryDir m_dir;
};

TEST_F(SettingsProfileStoreTest, ValuesLiveInTheUsersFileBySection)
{
    {
        SettingsProfileStore store;
        EXPECT_TRUE(store.WriteInt("Options", "nWeekStart", -7));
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
    EXPECT_EQ(reopened.GetString("Options", "sTimerSound", "default"), "");
    EXPECT_EQ(reopened.GetInt("Options", "absent", 42), 42);
    EXPECT_EQ(reopened.GetString("Options", "absent", "fallback"), "fallback");
    EXPECT_EQ(reopened.GetInt("Options", "sCurSking", 5), 5); // not a number
}

TEST_F(SettingsProfileStoreTest, OptionsSurviveARestartThroughTheStore)
{
    NoFolderLocator folders;
    SettingsProfileStore store;
    SetProfileStore(&store);
    COptions confirmed(folders, COptions::SkinsLookup::Skip);
    confirmed.bShowWeeksCounter = 0;
    confirmed.nFirstWeekNum = 5;
    confirmed.sCurSking = "Night";
    EXPECT_TRUE(confirmed.Save());

    SettingsProfileStore restartedStore;
    SetProfileStore(&restartedStore);
    COptions restarted(folders, COptions::SkinsLookup::Skip);
    restarted.Load();
    SetProfileStore(nullptr);
    EXPECT_EQ(restarted.bShowWeeksCounter, 0);
    EXPECT_EQ(restarted.nFirstWeekNum, 5);
    EXPECT_EQ(restarted.sCurSking, "Night");
}

TEST_F(SettingsProfileStoreTest, WriteThatCannotReachTheDiskFails)
{
    QFile blocker(m_dir.filePath(QStringLiteral("Quillfen"))); // a file where the folder belongs
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SettingsProfileStore store;
    EXPECT_FALSE(store.WriteInt("Options", "bSoundOn", 0));
    EXPECT_FALSE(store.WriteString("Options", "sCurSking", "x"));

    ASSERT_TRUE(blocker.remove());
    EXPECT_TRUE(store.WriteInt("Options", "bSoundOn", 0)); // one failure does not stick
    EXPECT_EQ(store.GetInt("Options", "bSoundOn", 1), 0);
}

TEST_F(SettingsProfileStoreTest, StoreInOneIniFile)
{
    const QString path = m_dir.filePath(QStringLiteral("portable.ini"));
    EXPECT_TRUE(SettingsProfileStore(path).WriteInt("Options", "bSoundOn", 0));
    EXPECT_EQ(SettingsProfileStore(path).GetInt("Options", "bSoundOn", 1), 0);
    EXPECT_FALSE(QFile::exists(UserFile()));
}

} // namespace
