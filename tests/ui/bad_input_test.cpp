// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window started over bad input: a data folder with damaged alarm files, a skin
// with absurd values and missing pictures, settings with values of the wrong type. It starts,
// shows what it can and keeps every alarm that can be read.
#include "core/firing/busy_flag.h"
#include "core/model/alarm_archive.h"
#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/settings/settings.h"
#include "platform/desktop_opener.h"
#include "platform/settings_profile_store.h"
#include "support/sample_alarms.h"
#include "support/silent_actions.h"
#include "support/temp_skin_folder.h"
#include "ui/app/main_window.h"
#include "ui/clockface/clock_face.h"
#include "ui/skin/skin.h"

#include <QFile>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace sample_alarms;

namespace {
namespace fs = std::filesystem;

std::string Bytes(const std::vector<Alarm>& alarms)
{
    MemorySink sink;
    WriteAlarmFile(sink, alarms, 5, 0);
    return std::string(sink.Bytes().begin(), sink.Bytes().end());
}

// The count of a written file sits behind the header text.
void SetCount(std::string& bytes, uint32_t count)
{
    const size_t at = 1 + static_cast<uint8_t>(bytes[0]);
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(count >> (8 * i));
}

class BadInput : public ::testing::Test
{
protected:
    BadInput() : settings(QString::fromStdString((folder.Root() / "settings.ini").string()))
    {
        options.dataFolder = (folder.Root() / "data").string() + "/";
        fs::create_directories(folder.Root() / "data");
    }
    ~BadInput() override { window.reset(); }

    void WriteData(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder.Root() / "data" / name, std::ios::binary) << bytes;
    }
    std::string ReadData(const std::string& name)
    {
        std::ifstream in(folder.Root() / "data" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    void Start()
    {
        options.Load();
        window = std::make_unique<MainWindow>(options, silent.actions, clock, desktop);
        window->GetSkin().SetWarner([](const std::string&) {});
        window->Init(false);
        window->show();
    }

    TempSkinFolder folder{options}; // options are made below; the folder only keeps them
    FixedClock clock{DateTime(2024, 3, 13, 9, 0, 0)};
    SettingsProfileStore settings;
    NoFolderLocator locator;
    Settings options{settings, locator, clock, Settings::SkinsLookup::Skip};
    SilentActions silent;
    DesktopOpener desktop;
    std::unique_ptr<MainWindow> window;
};

TEST_F(BadInput, DamagedAlarmFilesGiveEveryAlarmThatCanBeRead)
{
    // Today's file says it holds five alarms; two are whole, the third breaks off.
    std::string today = Bytes({MakeAlarm(10, 30, "first readable"), MakeAlarm(11, 0, "second readable"),
                               MakeAlarm(12, 0, "broken off")});
    today.resize(today.size() - 20);
    SetCount(today, 5);
    WriteData("BA_2024_03_13.alm", today);
    // The periodical file claims two thousand million alarms and holds one, then rubbish.
    std::string periodicals =
        Bytes({MakeAlarm(7, 0, "every day", PeriodFlag::Daily)}) + std::string(300, '\xff');
    SetCount(periodicals, 0x7FFFFFFF);
    WriteData("Templates.alm", periodicals);
    // A header text that claims to be four thousand million characters long.
    WriteData("BA_2024_03_14.alm", std::string("\xff\xff\xff\xff\xff\xff\xff", 7) + "short");
    WriteData("BA_2024_03_15.alm", std::string(5000, '\0'));
    WriteData("BA_2024_03_16.alm", "");
    WriteData("BA_2024_02_30.alm", Bytes({MakeAlarm(8, 0, "on a day that does not exist")}));
    WriteData("ba_abcd_ef_gh.alm", Bytes({MakeAlarm(8, 0, "a name without a date")}));
    fs::create_directories(folder.Root() / "data" / "BA_2024_03_17.alm"); // a folder, not a file

    Start();
    ASSERT_EQ(window->Store().TodayAlarms().size(), 2u);
    EXPECT_EQ(window->Store().TodayAlarms()[1].text, "second readable");
    ASSERT_EQ(window->Store().Periodicals().size(), 1u);
    EXPECT_EQ(window->Store().Periodicals()[0].text, "every day");
    window->Files().ScanFiles();
    window->Files().LoadAll();
    EXPECT_FALSE(window->grab().isNull());

    // The first day's work rewrote the periodical file from what could be read: it is whole now.
    std::vector<Alarm> reread;
    AlarmFiles(options).LoadFile(reread, options.dataFolder + "Templates.alm", clock.Now());
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(ReadData("Templates.alm"), Bytes(reread));
    // Today's damaged file is left as it was until an alarm of today changes.
    EXPECT_EQ(ReadData("BA_2024_03_13.alm"), today);
}

TEST_F(BadInput, SettingsOfTheWrongTypeGiveTheDefaults)
{
    QFile file(QString::fromStdString((folder.Root() / "settings.ini").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Options]\n"
               "bSoundOn=not a number\n"
               "nWeekStart=@Rect(1 2 3 4)\n"
               "nFirstWeekNum=99999999999999999999\n"
               "bShowZodiacalSign=@Invalid()\n"
               "bShowWeeksCounter=1, 2, 3\n"
               "StartMediaFolder=-7\n"
               "sCurSking=@ByteArray(\\0\\0)\n"
               "sDefaultAlarmSound=\n"
               "StartingDate=31/12/2023\n"
               "[MsgPresetting]\n"
               "nFlags=@Point(1 2)\n"
               "nSnoozeMinutes=-2147483649\n"
               "sText=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6fnonsense)\n");
    file.close();
    WriteData("BA_2024_03_13.alm", Bytes({MakeAlarm(10, 0, "still here")}));

    Start();
    EXPECT_EQ(options.soundOn, 1);
    EXPECT_EQ(options.weekStart, 0);
    EXPECT_EQ(options.firstWeekNumber, 1);
    EXPECT_EQ(options.showZodiacSign, 1);
    EXPECT_EQ(options.StartMediaFolder, -7);
    EXPECT_EQ(window->Store().TodayAlarms().size(), 1u);
    // The date the periodical alarms were last cleared could not be read: today is a new day,
    // and a readable date is written.
    EXPECT_EQ(settings.GetString("Options", "StartingDate", ""), "03/13/2024");
    const Alarm fresh;
    EXPECT_EQ(fresh.snoozeMinutes, 0);
    EXPECT_FALSE(window->grab().isNull());
}

TEST_F(BadInput, ASkinWithAbsurdValuesStillShowsTheWindow)
{
    std::ifstream in(CW_FIXTURES_DIR "/absurd_skin/Absurd.ini", std::ios::binary);
    folder.AddSkin("Absurd", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    settings.WriteString("Options", "sCurSking", "Absurd");

    Start();
    EXPECT_EQ(options.skinName, "Absurd");
    // The missing pictures are replaced by the built-in ones; every element paints.
    EXPECT_FALSE(window->GetSkin().Background().isNull());
    EXPECT_FALSE(window->GetSkin().Controls().isNull());
    EXPECT_FALSE(window->grab().isNull());
    for (QWidget* child : window->findChildren<QWidget*>())
        child->grab();
    (void)window->GetSkin().BuildWindowRegion().boundingRect();
    window->Scale()->RenderFace();
}

} // namespace
