// SPDX-License-Identifier: GPL-3.0-or-later
// The options and weeks options windows: live skin switching, sounds, switches, saving, week starts.
#include "core/firing_fakes.h"
#include "core/store_test_env.h"
#include "dialog_test_helpers.h"
#include "help_capture.h"
#include "modal_script.h"

#include "support/silent_actions.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/week_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the options window and the weeks options window the way a user would, finding child
// widgets by object name, clicking or filling them, and then reading the effects. The effects show
// up in the settings object, in the "Options" section of the profile, and in the logs of the fakes
// for sounds, reloads, file choosers and help. Most options tests first prepare the settings, then
// call Open, which builds the window from them, then act and close it with OK or Cancel. What
// matters throughout is when a change takes effect: skins, the media folder and the weeks options
// act at once, while the other settings tested wait for OK. Of the early changes, Cancel takes
// back just the skin.
QStringList Items(QComboBox* box)
{
    // Keeps the order of the box, so comparing the result checks the sorting as well as the
    // content.
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The user picks an entry in a drop-down box.
void Choose(QComboBox* box, const QString& text)
{
    // findText matches the whole text and its case by default, so "Aqua" would not find "aqua".
    const int index = box->findText(text);
    // A failed ASSERT leaves this helper but not the calling test, which runs on with the old
    // choice. The failure is still reported.
    ASSERT_GE(index, 0) << text.toStdString();
    // setCurrentIndex alone does not emit activated, which Qt keeps for choices made by the user,
    // so the signal is sent by hand. It is also sent when the entry was already current, and this
    // lets a test pick the same skin twice.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// A working directory with a "Skins" folder holding the given skins, for the life of the object.
class SkinsDirectory
{
public:
    // The old directory is stored in the initialiser, before the body changes it; the destructor
    // could not find its way back otherwise.
    explicit SkinsDirectory(const std::filesystem::path& root, const std::vector<std::string>& skins)
        : m_old(QDir::currentPath())
    {
        // create_directories also makes the missing parents, so the first skin brings the "Skins"
        // folder with it. An empty list would leave no such folder at all.
        for (const std::string& skin : skins)
            std::filesystem::create_directories(root / "Skins" / skin);
        // The current directory belongs to the whole process, so relative paths in any code run by
        // the test resolve here until the object is destroyed.
        QDir::setCurrent(QString::fromStdString(root.string()));
    }
    ~SkinsDirectory() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

// Member order matters here. The env comes first because the skins directory is built inside its
// folder, and the dialog comes last so that it is destroyed first, while the settings, actions,
// clock and opener it was given still exist.
class OptionsDialogTest : public ::testing::Test
{
protected:
    StoreTestEnv env{DateTime(2019, 5, 10, 12, 0, 0)};
    // The names are unsorted and of mixed case on purpose: a plain byte order would give Bronze,
    // Toaster, aqua, while the window is expected to list aqua, Bronze, Toaster.
    SkinsDirectory skinsDirectory{env.folder, {"Toaster", "aqua", "Bronze"}};
    EventLog sounds;
    // The actions write to the log above, which therefore has to be declared before them.
    RecordingActions actions{sounds};
    std::vector<std::string> reloads; // the current skin at each reload of the main window
    QString chooserAnswer;            // empty: the user cancels
    // Gets one entry for each chooser opened, cancelled ones included.
    std::vector<QWidget*> chooserOwners;
    RecordingOpener opener;
    std::unique_ptr<OptionsDialog> dialog;

    Settings& Values() { return *env.options; }
    // Reads the settings as they are now, so a test sets its starting values before this call. The
    // reload callback notes the skin name at the moment of the call, which proves that the setting
    // was changed before the main window was asked to reload.
    void Open()
    {
        dialog = std::make_unique<OptionsDialog>(
            Values(), actions.actions, env.clock, [this] { reloads.push_back(Values().skinName); },
            opener.Desktop(), kDialogColor, nullptr,
            [this](QWidget* owner, QString& path) {
                // The owner is noted before the answer is looked at, so a cancelled chooser leaves
                // a trace too.
                chooserOwners.push_back(owner);
                if (chooserAnswer.isEmpty())
                    return false;
                // The path is an output parameter, filled in just when the result is true.
                path = chooserAnswer;
                return true;
            });
        dialog->show();
    }
    QComboBox* Skins() { return Child<QComboBox>(*dialog, "skinList"); }
    void Click(const char* name) { Child<QAbstractButton>(*dialog, name)->click(); }
    std::string Saved(const std::string& key) { return env.profile.Raw("Options", key).value_or("<none>"); }
};

TEST_F(OptionsDialogTest, ListsTheSkinsSortedWithTheCurrentOneChosen)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Chime Warden: Options"));
    // The order ignores case: "aqua" comes before "Bronze" although capitals sort first by
    // character code.
    EXPECT_EQ(Items(Skins()), (QStringList{"aqua", "Bronze", "Toaster"}));
    EXPECT_EQ(Skins()->currentText(), QStringLiteral("Toaster"));
    auto* media = Child<QComboBox>(*dialog, "mediaFolderList");
    EXPECT_EQ(Items(media), (QStringList{"Non", "Windows Media", "My Music"}));
    // The index is also the stored value of StartMediaFolder: 0 for "Non", 1 for "Windows Media",
    // 2 for "My Music".
    EXPECT_EQ(media->currentIndex(), 1);
}

TEST_F(OptionsDialogTest, ListsTheUsersSkinsAndTheProgramsOnceEach)
{
    // A second skins folder beside the one in the working directory, so the list has two sources
    // to merge.
    const std::filesystem::path user = env.folder / "user" / "Skins";
    std::filesystem::create_directories(user / "Toaster"); // the user's copy of a shipped skin
    std::filesystem::create_directories(user / "Night");
    Values().userSkinsFolder = user.string();
    Open();
    // Three shipped skins and two of the user's give four entries, because "Toaster" is in both
    // folders.
    EXPECT_EQ(Items(Skins()), (QStringList{"aqua", "Bronze", "Night", "Toaster"}));
    EXPECT_EQ(Skins()->currentText(), QStringLiteral("Toaster"));
    Choose(Skins(), QStringLiteral("Night"));
    EXPECT_EQ(reloads, std::vector<std::string>{"Night"});
    // "Night" exists just in the user's folder, so the skin folder must resolve there, with a
    // slash at the end.
    EXPECT_EQ(Values().SkinFolder(), user.string() + "/Night/");
}

TEST_F(OptionsDialogTest, AnUnknownCurrentSkinIsNamedWithoutAChoiceAndCancelLeavesIt)
{
    // Set before Open, since the window looks for the current skin while it fills the list.
    Values().skinName = "Gone";
    Open();
    // Index -1 means no entry is selected. The placeholder still shows the name, so the user can
    // see which skin is set without the list offering one that has no folder.
    EXPECT_EQ(Skins()->currentIndex(), -1);
    EXPECT_EQ(Skins()->placeholderText(), QStringLiteral("Gone"));
    dialog->reject();
    // Nothing was previewed, so Cancel has nothing to take back and must not trigger a reload.
    EXPECT_TRUE(reloads.empty());
    EXPECT_EQ(Values().skinName, "Gone");
}

// One sequence of skin choices and how the window is closed. The expected reloads include the one
// Cancel may add to restore the first skin.
struct SkinCase
{
    const char* name;
    std::vector<const char*> choices;
    bool ok;
    std::vector<std::string> reloads;
    std::string current;
    // googletest finds this by argument lookup and prints the name in failure messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }
};

class SkinSwitchTest : public OptionsDialogTest, public ::testing::WithParamInterface<SkinCase>
{
};

// Each choice is a preview: it changes the setting and reloads the main window while the options
// window stays open. OK keeps the preview and saves it, and Cancel reloads once more if the skin
// differs from the one at opening.
TEST_P(SkinSwitchTest, AChosenSkinIsShownAtOnceAndCancelGoesBack)
{
    Open();
    for (const char* skin : GetParam().choices)
        Choose(Skins(), QString::fromLatin1(skin));
    if (GetParam().ok)
        Click("okButton");
    else
        Click("cancelButton");
    EXPECT_EQ(reloads, GetParam().reloads);
    EXPECT_EQ(Values().skinName, GetParam().current);
    // On Cancel the key must be missing altogether; writing the old name back would fail here.
    EXPECT_EQ(Saved("sCurSking"), GetParam().ok ? GetParam().current : "<none>");
}

// A reload happens only when the skin really changes. Choosing "aqua" twice gives one reload, and
// Cancel adds "Toaster". With "aqua" then "Toaster" the first skin is already back, so Cancel adds
// nothing. After "aqua" and "Bronze", Cancel goes straight to "Toaster" without passing "aqua"
// again, and OK after "Bronze" does not reload a second time.
INSTANTIATE_TEST_SUITE_P(
    OptionsDialog, SkinSwitchTest,
    ::testing::Values(
        SkinCase{"NothingChosen", {}, false, {}, "Toaster"},
        SkinCase{"SameSkinAgain", {"Toaster"}, false, {}, "Toaster"},
        SkinCase{"OtherThenCancel", {"aqua"}, false, {"aqua", "Toaster"}, "Toaster"},
        SkinCase{"OtherTwiceThenCancel", {"aqua", "aqua"}, false, {"aqua", "Toaster"}, "Toaster"},
        SkinCase{"OtherAndBackThenCancel", {"aqua", "Toaster"}, false, {"aqua", "Toaster"}, "Toaster"},
        SkinCase{"TwoOthersThenCancel", {"aqua", "Bronze"}, false, {"aqua", "Bronze", "Toaster"}, "Toaster"},
        SkinCase{"OtherThenOk", {"Bronze"}, true, {"Bronze"}, "Bronze"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(OptionsDialogTest, ScaleCalendarSwitchesItsSubBoxesWhoseValuesAreStillSaved)
{
    // The scale calendar starts off while one of its sub-boxes is on, so the test can tell a
    // disabled box from an unticked one.
    Values().showFaceCalendar = 0;
    Values().showDigitalCalendar = 1;
    Values().showWeekCounter = 0;
    Open();
    auto* scale = Child<QCheckBox>(*dialog, "scaleCalendarBox");
    const std::vector<QCheckBox*> subs = {
        Child<QCheckBox>(*dialog, "calendarBox"), Child<QCheckBox>(*dialog, "weeksCounterBox"),
        Child<QCheckBox>(*dialog, "zodiacNameBox"), Child<QCheckBox>(*dialog, "zodiacSignBox")};
    // The sub-boxes are enabled at first even though the main box is off; their state follows the
    // main box only from its first click.
    for (QCheckBox* box : subs)
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString(); // all enabled on opening
    for (QCheckBox* box : subs)
        EXPECT_FALSE(box->isHidden()) << box->objectName().toStdString();

    // Two clicks are needed to reach "off" through a click, since the box starts unticked. Four
    // clicks in all bring it back to its starting value, which is the "0" saved at the end.
    scale->click(); // on
    scale->click(); // off again
    for (QCheckBox* box : subs)
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    scale->click();
    for (QCheckBox* box : subs)
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    scale->click();

    Click("okButton");
    EXPECT_EQ(Saved("bShowScaleCalendar"), "0");
    // The digital calendar box is disabled when OK is clicked, yet its tick is saved as it stands.
    // Disabling a sub-box must not clear its value.
    EXPECT_EQ(Saved("bShowDigitalCalendar"), "1");
    EXPECT_EQ(Saved("bShowWeeksCounter"), "0");
}

// Mixes settings changed in the window with ones left alone, because OK has to write both kinds to
// the profile.
TEST_F(OptionsDialogTest, OkTakesAndSavesEverySetting)
{
    Values().showZodiacName = Values().showZodiacSign = 1;
    // These two have no control in this window. OK must save them unchanged, as the last two rows
    // of the table expect.
    Values().weekStart = 1;
    Values().firstWeekNumber = 2;
    Open();
    // The zodiac boxes show what is stored, and the user decides.
    EXPECT_TRUE(Child<QCheckBox>(*dialog, "zodiacNameBox")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(*dialog, "zodiacSignBox")->isChecked());
    // Unticks one zodiac box and leaves the other ticked, so a mix-up between the two keys would
    // show.
    Click("zodiacSignBox");
    Child<QLineEdit>(*dialog, "timerSoundEdit")->setText(QStringLiteral("/sounds/timer.wav"));
    // The letter outside ASCII checks the conversion from Qt's text to the std::string that is
    // stored and saved.
    Child<QLineEdit>(*dialog, "defaultSoundEdit")->setText(QStringLiteral("/sounds/alarm ä.mp3"));
    // These three boxes start ticked, so one click each turns them into the "0" expected below.
    Click("soundsOnBox");
    Click("timerRepeatBox");
    Click("markDatesBox");
    Choose(Child<QComboBox>(*dialog, "mediaFolderList"), QStringLiteral("My Music"));
    Click("okButton");

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Raw profile text for each key. "My Music" is saved as its index, 2, and the skin, which was
    // not touched, is saved by its name.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"sTimerSound", "/sounds/timer.wav"},
        {"sDefaultAlarmSound", "/sounds/alarm ä.mp3"},
        {"bSoundOn", "0"},
        {"bTimerSoundRepeat", "0"},
        {"bBoldDatesOn", "0"},
        {"bShowScaleCalendar", "1"},
        {"bShowZodiacalName", "1"},
        {"bShowZodiacalSign", "0"},
        {"StartMediaFolder", "2"},
        {"sCurSking", "Toaster"},
        {"nWeekStart", "1"},
        {"nFirstWeekNum", "2"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Saved(key), value) << key;
    // The settings object must agree with the profile, as the running program reads its values
    // from there.
    EXPECT_EQ(Values().showZodiacName, 1);
    EXPECT_EQ(Values().showZodiacSign, 0);
    EXPECT_EQ(Values().defaultAlarmSound, "/sounds/alarm ä.mp3");
}

TEST_F(OptionsDialogTest, CancelKeepsTheSettingsButNotTheMediaFolderChoice)
{
    Open();
    // A text and a tick are changed without OK, next to a media folder choice that follows other
    // rules.
    Child<QLineEdit>(*dialog, "timerSoundEdit")->setText(QStringLiteral("/x.wav"));
    Click("soundsOnBox");
    Choose(Child<QComboBox>(*dialog, "mediaFolderList"), QStringLiteral("Non"));
    EXPECT_EQ(Values().StartMediaFolder, 0); // at once, for the next Browse
    // Escape reaches QDialog's own key handling, which rejects the dialog just as a Cancel button
    // does.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_NE(Values().timerSound, "/x.wav");
    EXPECT_EQ(Values().soundOn, 1);
    // Still 0 after Cancel: the folder choice is not rolled back, unlike a skin preview.
    EXPECT_EQ(Values().StartMediaFolder, 0);
    EXPECT_EQ(Saved("bSoundOn"), "<none>");
}

// One button press and the exact, ordered calls it must cause on the sound actions.
struct SoundCase
{
    const char* name;
    bool repeatTicked;
    const char* button;
    EventLog log;
    friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }
};

class OptionsSoundTest : public OptionsDialogTest, public ::testing::WithParamInterface<SoundCase>
{
};

// The dialog's fields are filled but not confirmed, so the log shows whether the player is given
// what is on screen or what is stored.
TEST_P(OptionsSoundTest, TryPlaysWithTheInsidePlayerAndStopStops)
{
    Values().timerSoundRepeat = GetParam().repeatTicked;
    Open();
    Child<QLineEdit>(*dialog, "timerSoundEdit")->setText(QStringLiteral("timer.wav"));
    Child<QLineEdit>(*dialog, "defaultSoundEdit")->setText(QStringLiteral("alarm.wav"));
    // Try plays at the volume and fade-in the dialog shows, confirmed or not.
    Child<QSpinBox>(*dialog, "alarmVolumeBox")->setValue(35);
    // Volume and fade-in get different numbers, so swapping them would change the "loudness 35 4"
    // entry.
    Child<QSpinBox>(*dialog, "fadeInBox")->setValue(4);
    Click(GetParam().button);
    // Compares the whole log, so an extra call fails as well as a missing one, and opening the
    // window must not touch the player.
    EXPECT_EQ(sounds, GetParam().log);
}

// Try first stops what is playing, then sets the loudness, then plays. The repeat tick matters for
// the timer sound alone: with it on, "defaultTryButton" still plays once. Clicking the repeat box
// itself stops the sound and starts nothing.
INSTANTIATE_TEST_SUITE_P(
    OptionsDialog, OptionsSoundTest,
    ::testing::Values(
        SoundCase{
            "TimerRepeating", true, "timerTryButton", {"stop", "loudness 35 4", "play timer.wav repeat"}},
        SoundCase{"TimerOnce", false, "timerTryButton", {"stop", "loudness 35 4", "play timer.wav"}},
        SoundCase{"DefaultAlwaysOnce", true, "defaultTryButton", {"stop", "loudness 35 4", "play alarm.wav"}},
        SoundCase{"TimerStop", true, "timerStopButton", {"stop"}},
        SoundCase{"DefaultStop", true, "defaultStopButton", {"stop"}},
        SoundCase{"RepeatClicked", true, "timerRepeatBox", {"stop"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(OptionsDialogTest, BrowseTakesAChosenFileAndKeepsThePathWhenCancelled)
{
    Open();
    auto* timer = Child<QLineEdit>(*dialog, "timerSoundEdit");
    auto* alarm = Child<QLineEdit>(*dialog, "defaultSoundEdit");
    // Kept for comparison because the default sound comes from the settings and its value does not
    // matter here.
    const QString alarmBefore = alarm->text();
    chooserAnswer = QStringLiteral("/music/bell.mp3");
    Click("timerBrowseButton");
    EXPECT_EQ(timer->text(), QStringLiteral("/music/bell.mp3"));
    // An empty answer makes the fake chooser return false, as if the user had cancelled.
    chooserAnswer.clear();
    Click("defaultBrowseButton");
    EXPECT_EQ(alarm->text(), alarmBefore);
    // Both choosers must belong to the options window, the cancelled one included.
    EXPECT_EQ(chooserOwners, (std::vector<QWidget*>{dialog.get(), dialog.get()}));
}

TEST_F(OptionsDialogTest, BrowseOpensTheMediaChooserByDefault)
{
    // A real file is made, since this test goes through Qt's own file dialog, which can check that
    // the chosen name exists.
    const std::string sound = env.Path("bell.wav");
    WriteBytes(sound, {'R', 'I', 'F', 'F'});
    // Built here and not by Open, because Open passes a fake chooser and this test needs the
    // default one.
    OptionsDialog options(
        Values(), actions.actions, env.clock, [] {}, opener.Desktop(), kDialogColor);
    options.show();
    QStringList filters;
    ModalScript script;
    // The step has to be queued before the click: the chooser is modal, so click does not return
    // until it has been closed.
    script.Then<QFileDialog>([&](QFileDialog* chooser) {
        filters = chooser->nameFilters();
        chooser->selectFile(QString::fromStdString(sound));
        // accept is protected in QFileDialog but public in QDialog. The cast makes the call legal,
        // and being virtual it still runs the file dialog's own version.
        static_cast<QDialog*>(chooser)->accept();
    });
    Child<QPushButton>(options, "defaultBrowseButton")->click();
    // Without this check a chooser that did not open would show up only as an odd filter list.
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].startsWith(QStringLiteral("Media Files [*.wav;*.mp3;*.ogg;*.oga;*.flac;*.opus]")));
    EXPECT_EQ(Child<QLineEdit>(options, "defaultSoundEdit")->text(), QString::fromStdString(sound));
}

TEST_F(OptionsDialogTest, WeeksOptionsReachTheSettingsAtOnce)
{
    Open();
    ModalScript script;
    script.Then<WeekOptionsDialog>([](WeekOptionsDialog* weeks) {
        // Monday has to be clicked before the date is chosen: 01/21/2019 is a Monday, so it is
        // missing from the list of Sundays.
        Child<QRadioButton>(*weeks, "mondayRadio")->click();
        Choose(Child<QComboBox>(*weeks, "weekStartList"), QStringLiteral("01/21/2019"));
        weeks->accept();
    });
    Click("weeksOptionsButton");
    EXPECT_EQ(script.seen, QStringList{QStringLiteral("Weeks Options")});
    EXPECT_EQ(Values().weekStart, 1);
    // The number is the position in the list counted from one: 12/31/2018, 01/07, 01/14 and
    // 01/21/2019 make 4.
    EXPECT_EQ(Values().firstWeekNumber, 4);
    dialog->reject(); // the weeks options stay even so
    EXPECT_EQ(Values().firstWeekNumber, 4);
}

// Week starts: the last one of the year before, then every one of the year.
struct WeekStartCase
{
    // Of the date passed in, just the year is varied by the cases.
    int year;
    // 1 for weeks starting on Monday, 0 for Sunday.
    int weekStart;
    const char* first;
    const char* second;
    const char* last;
    int count;
    friend void PrintTo(const WeekStartCase& c, std::ostream* os)
    {
        *os << c.year << (c.weekStart ? " Monday" : " Sunday");
    }
};

class WeekStartsTest : public ::testing::TestWithParam<WeekStartCase>
{
};

// WeekStarts gets a day in the middle of the year, so the result must depend on its year and not
// on the day.
TEST_P(WeekStartsTest, BeginInTheLastDaysOfThePreviousYear)
{
    const QStringList starts =
        WeekOptionsDialog::WeekStarts(DateTime(GetParam().year, 7, 1, 9, 0, 0), GetParam().weekStart);
    // Stops the test on a wrong size, because at(1) below needs two entries.
    ASSERT_EQ(starts.size(), GetParam().count);
    EXPECT_EQ(starts.first(), QString::fromLatin1(GetParam().first));
    EXPECT_EQ(starts.at(1), QString::fromLatin1(GetParam().second));
    EXPECT_EQ(starts.last(), QString::fromLatin1(GetParam().last));
}

// The count is the number of such weekdays in the year plus the one before it. 2019 has 52
// Mondays, from 01/07 to 12/30, which makes 53. 2023 has 53 Sundays, from 01/01 to 12/31, which
// makes 54. A year that begins on the week's first day still gets the entry a full week earlier.
INSTANTIATE_TEST_SUITE_P(WeekOptions, WeekStartsTest,
                         ::testing::Values(
                             // 2019 starts on a Tuesday.
                             WeekStartCase{2019, 1, "12/31/2018", "01/07/2019", "12/30/2019", 53},
                             WeekStartCase{2019, 0, "12/30/2018", "01/06/2019", "12/29/2019", 53},
                             // 2023 starts on a Sunday: its first Sunday is 1 January itself.
                             WeekStartCase{2023, 0, "12/25/2022", "01/01/2023", "12/31/2023", 54},
                             // 2024 starts on a Monday and is a leap year.
                             WeekStartCase{2024, 1, "12/25/2023", "01/01/2024", "12/30/2024", 54},
                             WeekStartCase{2024, 0, "12/31/2023", "01/07/2024", "12/29/2024", 53}));

// For the weeks options window opened by itself, without the options window around it. The clock's
// year, 2019, decides which dates are listed.
class WeekOptionsDialogTest : public ::testing::Test
{
protected:
    StoreTestEnv env{DateTime(2019, 5, 10, 12, 0, 0)};
    DesktopOpener desktop;
    Settings& Values() { return *env.options; }
};

TEST_F(WeekOptionsDialogTest, SwitchingTheWeekStartRefillsTheListWithoutLeftovers)
{
    Values().weekStart = 0;
    // Week number 2 is the entry at index 1, as numbers count from one and indexes from zero.
    Values().firstWeekNumber = 2;
    WeekOptionsDialog dialog(Values(), env.clock, desktop, kDialogColor);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Weeks Options"));
    auto* list = Child<QComboBox>(dialog, "weekStartList");
    auto* sunday = Child<QRadioButton>(dialog, "sundayRadio");
    auto* monday = Child<QRadioButton>(dialog, "mondayRadio");
    const DateTime today = env.clock.Now();
    EXPECT_TRUE(sunday->isChecked());
    EXPECT_EQ(Items(list), WeekOptionsDialog::WeekStarts(today, 0));
    EXPECT_EQ(list->currentIndex(), 1);
    // Repeated because entries left over from an earlier fill would make the list longer at each
    // switch.
    for (int round = 0; round < 3; ++round) {
        monday->click();
        EXPECT_EQ(Items(list), WeekOptionsDialog::WeekStarts(today, 1));
        // The position survives the switch and the date does not: index 1 was Sunday 01/06/2019
        // and becomes Monday 01/07/2019.
        EXPECT_EQ(list->currentText(), QStringLiteral("01/07/2019"));
        sunday->click();
        EXPECT_EQ(Items(list), WeekOptionsDialog::WeekStarts(today, 0));
    }
    dialog.reject();
    // The last click chose Sunday again, which is also the value the test started with.
    EXPECT_EQ(Values().weekStart, 0);
}

TEST_F(WeekOptionsDialogTest, TheThirdEntryShowsAndStoresThree)
{
    Values().weekStart = 1;
    WeekOptionsDialog dialog(Values(), env.clock, desktop, kDialogColor);
    dialog.show();
    auto* number = Child<QLineEdit>(dialog, "weekNumberEdit");
    EXPECT_EQ(number->text(), QStringLiteral("1"));
    // The number can be changed just through the list, which keeps it in step with the chosen
    // date.
    EXPECT_TRUE(number->isReadOnly());
    Choose(Child<QComboBox>(dialog, "weekStartList"), QStringLiteral("01/14/2019"));
    // Follows the list at once, before OK: 12/31/2018 is 1, 01/07/2019 is 2 and 01/14/2019 is 3.
    EXPECT_EQ(number->text(), QStringLiteral("3"));
    Child<QPushButton>(dialog, "okButton")->click();
    EXPECT_EQ(Values().firstWeekNumber, 3);
    EXPECT_EQ(Values().weekStart, 1);
}

TEST_F(WeekOptionsDialogTest, AFirstWeekOutsideTheListChoosesNoEntry)
{
    // 2019 has 53 entries at most, so 60 matches none. The window must show the stored number as
    // it is and not move it to the nearest entry.
    Values().firstWeekNumber = 60;
    WeekOptionsDialog dialog(Values(), env.clock, desktop, kDialogColor);
    EXPECT_EQ(Child<QComboBox>(dialog, "weekStartList")->currentIndex(), -1);
    EXPECT_EQ(Child<QLineEdit>(dialog, "weekNumberEdit")->text(), QStringLiteral("60"));
}

// Both dialogs open their own help pages, by the Help button and by F1.
struct HelpCase
{
    const char* name;
    // Takes everything either window needs, so both fit one signature; the weeks options window
    // leaves the alarm actions unused.
    std::function<std::unique_ptr<QDialog>(Settings&, AlarmActions&, const Clock&, DesktopOpener&)> make;
    const char* topic;
    friend void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }
};

class DialogHelpTest : public ::testing::TestWithParam<HelpCase>
{
};

TEST_P(DialogHelpTest, HelpButtonAndF1OpenTheTopic)
{
    StoreTestEnv env;
    RecordingOpener opener;
    // Attached before the window exists, so it is in place for the first request.
    HelpCapture help(opener);
    SilentActions silent;
    std::unique_ptr<QDialog> dialog =
        GetParam().make(*env.options, silent.actions, env.clock, opener.Desktop());
    dialog->show();
    Child<QPushButton>(*dialog, "helpButton")->click();
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    const QString topic = QString::fromLatin1(GetParam().topic);
    // One entry for the button and one for the key, so a key press handled twice would fail too.
    EXPECT_EQ(help.Opened(), (QStringList{topic, topic}));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogHelpTest,
    ::testing::Values(
        HelpCase{"Options",
                 [](Settings& options, AlarmActions& actions, const Clock& clock, DesktopOpener& desktop) {
                     return std::make_unique<OptionsDialog>(
                         options, actions, clock, [] {}, desktop, kDialogColor);
                 },
                 "OptionsDialogBox.htm"},
        HelpCase{"WeeksOptions",
                 [](Settings& options, AlarmActions&, const Clock& clock, DesktopOpener& desktop) {
                     return std::make_unique<WeekOptionsDialog>(options, clock, desktop, kDialogColor);
                 },
                 "WeeksCounterDialogBox.htm"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
