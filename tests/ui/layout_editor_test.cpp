// SPDX-License-Identifier: GPL-3.0-or-later
// The layout editing mode of the main window: its keys, dragging, the properties sheet, saving.
#include "core/firing/busy_flag.h"
#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "core/skin/element_geometry.h"
#include "core/skin/element_table.h"
#include "core/skin/ini_file.h"
#include "core/skin/skin_values.h"
#include "modal_script.h"
#include "platform/desktop_opener.h"
#include "support/silent_actions.h"
#include "support/temp_skin_folder.h"
#include "ui/app/exit_dialog.h"
#include "ui/app/main_window.h"
#include "ui/clockface/clock_face.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/skin_button.h"
#include "ui/controls/skin_text.h"
#include "ui/skin/geometry_sheet.h"
#include "ui/skin/region_page.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

// Readable failures for texts and lists of texts.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Delivers a key press, without a release, straight to the widget. The call returns only after the
// press is handled, so a question opened by the key runs inside it, and the script that answers
// must be set up beforehand.
void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

// Takes the position in screen coordinates and maps it into the target, so a drag can be described
// by fixed points even while the widget under the pointer moves.
void Mouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button = Qt::NoButton)
{
    // Only a press reports a held button. Moves carry none, even in the middle of a drag, so the
    // code under test has to remember by itself that it is dragging.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lets the modal windows and menus of a script come and go until it has played all its steps.
void RunUntilDone(const ModalScript& script)
{
    // The limit of 200 rounds keeps a window that never appears from hanging the test; the
    // caller's checks then fail instead.
    for (int i = 0; i < 200 && !script.Done(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs a real main window over a skin in a temporary folder, with a fixed clock and silent
// actions. A test calls Start with the skin's ini text, and may do so again after dropping the
// previous window with TearDown.
class GeometryEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.dataFolder = (folder.Root() / "data").string() + "/";
        clock.Set(DateTime(2007, 3, 9, 10, 0, 0));
    }
    void Start(const std::string& ini) { Start(ini, settings); }
    // Starts the window over other settings, which take the test skin as theirs too.
    void Start(const std::string& ini, Settings& options)
    {
        // The skin has to be on disk before it is made current, and the window is built only after
        // that, so that it starts with this skin.
        folder.AddSkin("Test", ini);
        options.SetCurrentSkin("Test");
        window = std::make_unique<MainWindow>(options, silent.actions, clock, desktop);
        window->Init(false);
        // A known position away from the origin lets a test see whether the window itself has
        // moved.
        window->move(100, 100);
        window->show();
    }
    // Loops call this between rounds as well; resetting an empty pointer a second time does
    // nothing.
    void TearDown() override { window.reset(); }
    SkinButton* HideButton() const { return window->Button("HideBtn"); }

    // The two references below point into this object, so it must be declared before them.
    TempSkinSettings skin;
    Settings& settings = skin.settings;
    TempSkinFolder& folder = skin.folder;
    FixedClock clock;
    SilentActions silent;
    DesktopOpener desktop;
    // Declared last and so destroyed first, while the settings, clock, actions and opener it was
    // built with still exist.
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(GeometryEditTest, LeavingAsksEvenWithoutChangesAndYesWritesEveryElement)
{
    // The file places no element, so every element starts from its built-in defaults, and the
    // saved file can be compared with those.
    const std::string skin = "[Geometry]\nSkinVersion=1\n";
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        Start(skin);
        // A shaped window has a mask. An empty one means no shape at all, which is what the mode
        // needs for the whole window to show.
        ASSERT_FALSE(window->mask().isEmpty());
        Key(HideButton(), Qt::Key_F2, Qt::ControlModifier); // wherever the focus is in the window
        EXPECT_TRUE(window->EditingLayout());
        EXPECT_TRUE(window->mask().isEmpty()) << "the whole window shows";

        ModalScript script;
        script.Answer(answer);
        // Sent to the calendar's view, while the mode was entered from a button: both keys must
        // work from whichever child has the focus.
        Key(window->Calendar()->View(), Qt::Key_Escape);
        EXPECT_EQ(script.seen, QStringList{LayoutEditor::kSaveQuestion});
        EXPECT_FALSE(window->EditingLayout());
        EXPECT_FALSE(window->mask().contains(QPoint(0, 370))) << "the outline is back";
        EXPECT_FALSE(window->Busy().Busy());

        const std::string saved = folder.ReadIni("Test");
        if (answer == QMessageBox::No) {
            // After No the file must be the same to the last byte.
            EXPECT_EQ(saved, skin);
        } else {
            const IniFile ini(saved);
            for (const ElementPlacement& element : BuiltInElements()) {
                const GeometryParams& d = element.defaults;
                const std::string& s = element.name;
                // Each element is written in full, defaults included. For HideBtn the Window entry
                // starts at 399 66 and has the size 151 17; Region puts the shape's name before
                // its six numbers.
                EXPECT_EQ(ini.Get(s, "FromPoint", "", 99), FormatInts({d.fromX, d.fromY})) << s;
                EXPECT_EQ(ini.Get(s, "Window", "", 99), FormatInts({d.x, d.y, d.width, d.height})) << s;
                EXPECT_EQ(ini.Get(s, "Region", "", 99),
                          std::string(ShapeName(d.shape)) + " " +
                              FormatInts({d.rgnX, d.rgnY, d.rgnWidth, d.rgnHeight, d.rgnRX, d.rgnRY}))
                    << s;
            }
        }
        // The window goes before the next round replaces the skin.
        TearDown();
    }
}

TEST_F(GeometryEditTest, DraggingAButtonMovesItsWindowAndRegionAndTheOutlineFollowsOnLeaving)
{
    // Without the main window's own region the outline is made of the elements' regions only.
    Start("[Main Window]\nRegion=EmptyShape\n");
    // The button covers x 399 to 549 and y 66 to 82, and its region reaches a little past it. The
    // old point lies 3 pixels outside the top left corner. The new one lies just beyond the bottom
    // right corner of the button once it has moved by 10, 5, that is at 409 to 559 and 71 to 87.
    const QPoint oldHalo(396, 63), newHalo(560, 90);
    ASSERT_TRUE(window->mask().contains(oldHalo));
    ASSERT_FALSE(window->mask().contains(newHalo));
    SkinButton* button = HideButton();
    const QRect before = button->geometry();
    // A copy, since the drag changes the region the button holds.
    const QRegion regionBefore = *button->Region();

    Key(window.get(), Qt::Key_F2, Qt::ControlModifier);
    const QPoint start = button->mapToGlobal(QPoint(20, 8));
    // Moves count from the point of the press and are not added up: offsets of 4, 1 and then 10, 5
    // must shift the button by 10, 5 and not by 14, 6.
    Mouse(button, QEvent::MouseButtonPress, start, Qt::LeftButton);
    Mouse(button, QEvent::MouseMove, start + QPoint(4, 1));
    Mouse(button, QEvent::MouseMove, start + QPoint(10, 5));
    Mouse(button, QEvent::MouseButtonRelease, start + QPoint(10, 5), Qt::LeftButton);
    Mouse(button, QEvent::MouseMove, start + QPoint(30, 30)); // no longer dragging

    EXPECT_EQ(button->geometry(), before.translated(10, 5));
    EXPECT_EQ(*button->Region(), regionBefore.translated(10, 5));
    // The skin has no HideBtn section, so the numbers in use began equal to the defaults, and the
    // difference is the drag alone.
    EXPECT_EQ(button->params.rgnX, button->defaults.rgnX + 10);
    EXPECT_EQ(button->params.rgnY, button->defaults.rgnY + 5);
    EXPECT_FALSE(button->dragging);

    // No only skips the saving. The moved layout stays in use, and the outline is made from it.
    ModalScript script;
    script.Answer(QMessageBox::No);
    Key(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->mask().contains(oldHalo));
    EXPECT_TRUE(window->mask().contains(newHalo));
    EXPECT_EQ(window->pos(), QPoint(100, 100)) << "the main window never moves with an element";
}

TEST_F(GeometryEditTest, KeysDuringADragEndItAndLeaveThePointerFree)
{
    // Escape during a drag ends it and asks the question for leaving. Ctrl+F2 also ends it, but
    // stays in the mode and asks nothing.
    for (const bool leaving : {true, false}) {
        SCOPED_TRACE(leaving ? "Escape" : "Ctrl+F2");
        Start("");
        SkinButton* button = HideButton();
        Key(window.get(), Qt::Key_F2, Qt::ControlModifier);
        const QPoint start = button->mapToGlobal(QPoint(20, 8));
        Mouse(button, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Mouse(button, QEvent::MouseMove, start + QPoint(10, 5));
        const QRect dragged = button->geometry();

        // Starts as something other than null, so that finding null later proves the script's step
        // has run and looked.
        QWidget* grabberAtQuestion = window.get();
        ModalScript script;
        script.Then<QMessageBox>([&](QMessageBox* box) {
            // Read while the question is open: a button still holding the mouse would swallow the
            // click meant for the answer.
            grabberAtQuestion = QWidget::mouseGrabber();
            box->button(QMessageBox::No)->click();
        });
        if (leaving)
            Key(window.get(), Qt::Key_Escape);
        else
            Key(window.get(), Qt::Key_F2, Qt::ControlModifier);
        // With Ctrl+F2 no message box comes up, so the script's only step must remain unplayed.
        EXPECT_EQ(script.Done(), leaving);
        if (leaving) {
            EXPECT_EQ(grabberAtQuestion, nullptr) << "the question must take clicks";
        }
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_FALSE(button->dragging);

        // The rest of the user's gesture still arrives after the key and must no longer move the
        // button.
        Mouse(button, QEvent::MouseMove, start + QPoint(40, 20));
        Mouse(button, QEvent::MouseButtonRelease, start + QPoint(40, 20), Qt::LeftButton);
        EXPECT_EQ(button->geometry(), dragged) << "the drag ended with the key";
        if (!leaving) {
            // The mode is still on in this round, so it is left properly before the window goes.
            ModalScript answer;
            answer.Answer(QMessageBox::No);
            Key(window.get(), Qt::Key_Escape);
        }
        TearDown();
    }
}

TEST_F(GeometryEditTest, ControlF3RestoresTheBuiltInLayoutOnlyInTheMode)
{
    // Both the window and the button differ from the built-in layout, so a restore cannot go
    // unnoticed.
    Start("[Main Window]\nWindow=0 0 700 400\n[HideBtn]\nWindow=10 10 151 17\n");
    ASSERT_EQ(window->size(), QSize(700, 400));
    Key(HideButton(), Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(HideButton()->geometry(), QRect(10, 10, 151, 17)) << "outside the mode";

    Key(HideButton(), Qt::Key_F2, Qt::ControlModifier);
    Key(HideButton(), Qt::Key_F3, Qt::ControlModifier);
    // The built-in placement includes the position, so the window also goes from 100, 100 to the
    // origin.
    EXPECT_EQ(window->geometry(), QRect(0, 0, 620, 380));
    EXPECT_EQ(HideButton()->geometry(), QRect(399, 66, 151, 17));
    EXPECT_TRUE(window->EditingLayout());
}

// The built-in layout (Ctrl+F3) gives the two texts room for what they show, between the buttons
// around them.
TEST_F(GeometryEditTest, BuiltInTextPlacesFitTheirTexts)
{
    // This place differs from the built-in one, so the text is measured in its built-in place only
    // if Ctrl+F3 took effect.
    Start("[MonthYearTxt]\nWindow=300 241 200 20\n");
    Key(HideButton(), Qt::Key_F2, Qt::ControlModifier);
    Key(HideButton(), Qt::Key_F3, Qt::ControlModifier);
    ASSERT_TRUE(window->EditingLayout());
    // All twelve names in the system's language are tried, since which one is widest depends on
    // the language and the font.
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QLocale::system().standaloneMonthName(month, QLocale::LongFormat) + QStringLiteral("-2026");
    const std::pair<const char*, QStringList> texts[] = {
        {"MonthYearTxt", months}, {"PastTxt", {QStringLiteral("Date in the Past !!!")}}};
    for (const auto& [section, shown] : texts) {
        const SkinText* text = window->Text(section);
        // Measured with the element's own font, not the application's, as that decides the width
        // needed.
        const QFontMetrics metrics(text->Font());
        for (const QString& line : shown)
            EXPECT_LE(metrics.horizontalAdvance(line), text->width()) << line.toStdString();
        // Widening a text is no way out if it then covers a button next to it.
        for (const char* button : {"PrevBtn", "NextBtn", "TodayBtn", "PmBtn", "24Btn", "FreeNotesBtn"})
            EXPECT_FALSE(text->geometry().intersects(
                window->findChild<QWidget*>(QString::fromLatin1(button))->geometry()))
                << section << " " << button;
    }
}

TEST_F(GeometryEditTest, RightClickOpensTheSheetOfTheElement)
{
    Start("");
    Key(window.get(), Qt::Key_F2, Qt::ControlModifier);
    // The title tells which sheet opened, and the flag whether its "from" point can be edited: it
    // can for the elements, but not for the main window itself. The calendar must open no sheet.
    const struct
    {
        const char* what;
        QWidget* target;
        QPoint at;
        QString title; // empty: no sheet
        bool fromEditable;
    } cases[] = {
        {"main window", window.get(), {5, 5}, "Main Window Options", false},
        {"button", HideButton(), {5, 5}, "Main Window Options", true},
        {"text", window->Element("PastTxt")->GetElementWindow(), {5, 5}, "Main Window Options", true},
        {"clock face", window->Scale(), {133, 133}, "Scale Options", true},
        {"calendar", window->Calendar()->View(), {100, 50}, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModalScript script;
        bool fromEnabled = false;
        if (!c.title.isEmpty())
            script.Then<GeometrySheet>([&fromEnabled](GeometrySheet* sheet) {
                // The sheet exists only while the script's step runs, so the state is noted here
                // and compared later. Rejecting it leaves the layout as it was for the next case.
                fromEnabled = sheet->Page()->findChild<QLineEdit*>("fromX")->isEnabled();
                sheet->reject();
            });
        const QPoint global = c.target->mapToGlobal(c.at);
        Mouse(c.target, QEvent::MouseButtonPress, global, Qt::RightButton);
        // The sheet need not open within the press itself, so events are run until the script has
        // seen it.
        RunUntilDone(script);
        // Only the element's own sheet, never the main window's behind it as well.
        EXPECT_EQ(script.seen.filter("Options").join(", ").toStdString(), c.title.toStdString());
        if (!c.title.isEmpty()) {
            EXPECT_EQ(fromEnabled, c.fromEditable);
        }
        // A popup left open would take the mouse events of whatever follows.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close(); // the calendar's own day menu
        Mouse(c.target, QEvent::MouseButtonRelease, global, Qt::RightButton);
        EXPECT_FALSE(window->Busy().Busy());
    }
}

TEST_F(GeometryEditTest, SheetOkAppliesTheShapeAtOnceButTheOutlineOnlyOnLeaving)
{
    Start("[Main Window]\nRegion=EmptyShape\n");
    Key(window.get(), Qt::Key_F2, Qt::ControlModifier);
    SkinButton* button = HideButton();
    const QPoint corner(397, 63); // inside the rounded rectangle, outside its inscribed ellipse

    // Cancel goes first, so that the OK round still starts from the rounded rectangle at y 66.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        ModalScript script;
        script.Then<GeometrySheet>([ok](GeometrySheet* sheet) {
            // The shape's constant is also its index in the list.
            sheet->Page()->findChild<QComboBox*>("shapeList")->setCurrentIndex(kShapeEllipse);
            sheet->Page()->findChild<QLineEdit*>("y")->setText("70");
            sheet->findChild<QPushButton*>(ok ? "okButton" : "cancelButton")->click();
        });
        Mouse(button, QEvent::MouseButtonPress, button->mapToGlobal(QPoint(5, 5)), Qt::RightButton);
        RunUntilDone(script);
        EXPECT_EQ(button->params.shape, ok ? kShapeEllipse : kShapeRoundRect);
        EXPECT_EQ(button->geometry().y(), ok ? 70 : 66);
        // The corner shows the difference between the shapes: it drops out of the button's region
        // as soon as the ellipse is accepted.
        EXPECT_EQ(button->Region()->contains(corner), !ok);
        // The mode is still on, so the window stays unshaped whatever was accepted.
        EXPECT_TRUE(window->mask().isEmpty());
    }

    ModalScript script;
    script.Answer(QMessageBox::No);
    Key(window.get(), Qt::Key_Escape);
    // The sheet changed the window's y but none of the region's numbers, so the ellipse remains
    // around the old place: 399 and half of 151 give about 475, 66 and half of 17 about 74.
    EXPECT_FALSE(window->mask().contains(corner));
    EXPECT_TRUE(window->mask().contains(QPoint(475, 74))); // the ellipse's centre
}

TEST_F(GeometryEditTest, EscapeOutsideTheModeIsTheCloseRequest)
{
    Start("");
    ModalScript script;
    // Escape here raises the exit question instead of the save question. Its "return" button keeps
    // the program running, so the window must still be visible.
    script.Then<ExitDialog>(
        [](ExitDialog* question) { question->findChild<QPushButton*>("return")->click(); });
    Key(HideButton(), Qt::Key_Escape);
    EXPECT_EQ(script.seen, QStringList{"Chime Warden: Exit warning"});
    EXPECT_FALSE(window->EditingLayout());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(GeometryEditTest, AGeometryFileThatCannotBeWrittenIsReported)
{
    Start("");
    Key(window.get(), Qt::Key_F2, Qt::ControlModifier);
    // Changes the number directly, without a drag: 399 becomes the 409 checked at the end.
    HideButton()->params.x += 10;
    std::filesystem::remove_all(folder.Folder("Test")); // the skin went away while editing

    ModalScript script;
    // Yes asks for the saving, and Ok then closes the report of its failure.
    script.Answer(QMessageBox::Yes).Answer(QMessageBox::Ok);
    Key(window.get(), Qt::Key_Escape);
    // Stops the test here if the report did not come, as the next lines read the second entry.
    ASSERT_EQ(script.seen.size(), 2);
    EXPECT_TRUE(script.seen[1].startsWith("The new geometry could not be written to"));
    EXPECT_TRUE(script.seen[1].contains("Test.ini"));
    EXPECT_EQ(HideButton()->params.x, 409) << "the new layout stays in use";
    EXPECT_FALSE(window->Busy().Busy());
}

TEST_F(GeometryEditTest, SavingIntoAnInstalledSkinWritesTheUsersCopyAndUsesIt)
{
    // An installed skin: the user may write neither its folder nor its files.
    class InstalledSkins : public NoFolderLocator
    {
    public:
        std::string user;
        std::string UserSkinsFolder() const override { return user; }
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the path begins with the user's folder.
        bool IsWritable(const std::string& path) const override { return path.rfind(user, 0) == 0; }
    } locator;
    // Set before the settings are built over the locator. The folder lies in the same temporary
    // root as the installed skin, but apart from it.
    locator.user = (folder.Root() / "home" / "Skins").string();
    MemoryProfileStore store;
    Settings options(store, locator, clock);
    options.dataFolder = settings.dataFolder;
    const std::string geometry = "[Geometry]\nSkinVersion=1\n";
    Start(geometry, options);
    // A second file in the skin shows that the user's copy takes over the whole skin and not just
    // the geometry file.
    folder.WriteFile("Test", "Main.bmp", "picture");

    Key(window.get(), Qt::Key_F2, Qt::ControlModifier);
    HideButton()->params.x += 10;
    ModalScript script;
    script.Answer(QMessageBox::Yes);
    Key(window.get(), Qt::Key_Escape);
    EXPECT_EQ(script.seen, QStringList{LayoutEditor::kSaveQuestion});

    EXPECT_EQ(folder.ReadIni("Test"), geometry) << "the installed skin is left alone";
    const IniFile copy(ReadFile(folder.Root() / "home/Skins/Test/Test.ini"));
    // The blank is part of the comparison, so that a number such as 4090 does not pass for 409.
    EXPECT_EQ(copy.Get("HideBtn", "Window", "", 99).substr(0, 4), "409 ");
    EXPECT_EQ(ReadFile(folder.Root() / "home/Skins/Test/Main.bmp"), "picture");
    // From now on the settings must point at the copy, or the next saving would go to the
    // installed skin again.
    EXPECT_EQ(options.SkinGeometryFile(), locator.user + "/Test/Test.ini");
    // The skin now exists in two folders under one name.
    options.ListSkins();
    EXPECT_EQ(options.skins, std::vector<std::string>{"Test"}) << "listed once";
    // The window was built over the local settings, which end with this function. It has to go
    // first, before the fixture's own TearDown would drop it.
    TearDown();
}

TEST(RegionPage, ShowsThePlacementAndTakesOnlyIntegers)
{
    const QColor dialogColor(227, 235, 253);
    GeometryParams start;
    // The numbers 1 to 12 are all different, so a box tied to the wrong field shows a wrong value.
    start.fromX = 1, start.fromY = 2, start.x = 3, start.y = 4, start.width = 5, start.height = 6;
    start.shape = kShapeRoundRect;
    start.rgnX = 7, start.rgnY = 8, start.rgnWidth = 9, start.rgnHeight = 10, start.rgnRX = 11,
    start.rgnRY = 12;

    struct Case
    {
        const char* what;
        const char* box;
        // A pointer to member lets one loop check a different field in each case, through
        // start.*c.field and params.*c.field.
        int GeometryParams::*field;
        QString text;
        QString shapeText; // typed into the list; empty keeps the shown choice
        bool accepted;
        int value; // of the box's field after OK
        int shape;
    } cases[] = {
        {"unchanged", "x", &GeometryParams::x, "3", "", true, 3, kShapeRoundRect},
        {"negative with blanks", "rgnRY", &GeometryParams::rgnRY, " -7 ", "", true, -7, kShapeRoundRect},
        {"explicit plus", "height", &GeometryParams::height, "+40", "", true, 40, kShapeRoundRect},
        {"zero size", "width", &GeometryParams::width, "0", "", true, 0, kShapeRoundRect},
        {"origin", "fromY", &GeometryParams::fromY, "96", "", true, 96, kShapeRoundRect},
        {"letters after the number", "y", &GeometryParams::y, "12a", "", false, 4, kShapeRoundRect},
        {"fraction", "fromX", &GeometryParams::fromX, "1.5", "", false, 1, kShapeRoundRect},
        {"empty", "rgnWidth", &GeometryParams::rgnWidth, "", "", false, 9, kShapeRoundRect},
        {"beyond the integer range", "rgnX", &GeometryParams::rgnX, "99999999999", "", false, 7,
         kShapeRoundRect},
        {"item chosen", "x", &GeometryParams::x, "3", "Ellipse", true, 3, kShapeEllipse},
        {"item typed in other case", "x", &GeometryParams::x, "3", "rectangle", true, 3, kShapeRect},
        {"text that names no item", "x", &GeometryParams::x, "3", "Circle", true, 3, kShapeRoundRect},
        {"refused box keeps the shape too", "rgnY", &GeometryParams::rgnY, "x", "Ellipse", false, 8,
         kShapeRoundRect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, because accepting the sheet writes into it.
        GeometryParams params = start;
        GeometrySheet sheet("Main Window Options", params, true, dialogColor);
        sheet.show();
        RegionPage* page = sheet.Page();
        auto* box = page->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::number(start.*c.field));
        box->setText(c.text);
        auto* shape = page->findChild<QComboBox*>("shapeList");
        EXPECT_EQ(shape->currentText(), "RoundRectangle");
        if (!c.shapeText.isEmpty())
            shape->setEditText(c.shapeText);

        ModalScript script;
        // Only a refusal brings up a message. An accepted case gets no step, and the script must
        // then have seen nothing.
        if (!c.accepted)
            script.Answer(QMessageBox::Ok);
        // Stands for OK. When a box is refused, the sheet stays open with the focus in that box,
        // ready to be corrected.
        sheet.accept();
        EXPECT_EQ(sheet.isVisible(), !c.accepted);
        EXPECT_EQ(script.seen, c.accepted ? QStringList{} : QStringList{RegionPage::kNotAnInteger});
        if (!c.accepted) {
            EXPECT_EQ(sheet.focusWidget(), box);
        }
        // Beyond the one field and the shape, nothing may differ from the start. A refusal takes
        // nothing at all: with "x" in rgnY and Ellipse in the list, rgnY stays 8 and the shape
        // stays a rounded rectangle.
        GeometryParams expected = start;
        expected.*c.field = c.value;
        expected.shape = c.shape;
        EXPECT_TRUE(params.SameNumbers(expected));
        EXPECT_EQ(params.*c.field, c.value);
        EXPECT_EQ(params.shape, c.shape);
    }
}

TEST(RegionPage, ListShowsNoChoiceForAShapeOutsideItsItems)
{
    const QColor dialogColor(227, 235, 253);
    // Values from kShapeRect to kShapeEllipse are also indexes in the list. Others must show as
    // index -1, Qt's sign for no selection, with an empty text.
    for (const int shape : {int(kShapeNone), 3, int(kShapeRect), int(kShapeEllipse)}) {
        GeometryParams params;
        params.shape = shape;
        GeometrySheet sheet("Scale Options", params, false, dialogColor);
        auto* list = sheet.Page()->findChild<QComboBox*>("shapeList");
        const bool listed = shape >= kShapeRect && shape <= kShapeEllipse;
        EXPECT_EQ(list->currentIndex(), listed ? shape : -1) << shape;
        EXPECT_EQ(list->currentText(), listed ? list->itemText(shape) : QString()) << shape;
        // The sheet was built with false as its third argument, which locks the "from" boxes.
        EXPECT_FALSE(sheet.Page()->findChild<QLineEdit*>("fromY")->isEnabled());
        // With nothing selected there is no shape to take from the list, so -1 must not end up in
        // the parameters.
        sheet.accept();
        EXPECT_EQ(params.shape, shape) << "OK without a choice keeps the shape";
    }
}
