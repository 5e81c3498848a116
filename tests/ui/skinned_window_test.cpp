// SPDX-License-Identifier: GPL-3.0-or-later
// The skinned main window: outline, saving the layout, pictures of buttons by state, texts, drags.
#include "core/firing/busy_flag.h"
#include "core/model/clock.h"
#include "help_capture.h"
#include "support/bmp_bytes.h"
#include "support/silent_actions.h"
#include "support/temp_skin_folder.h"
#include "ui/app/main_window.h"
#include "ui/clockface/clock_face.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/skin_button.h"
#include "ui/controls/skin_colored_dialog.h"
#include "ui/controls/skin_text.h"
#include "ui/controls/skin_toggle_button.h"
#include "ui/skin/skin.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {
// The picture is built on the first call and then shared by the tests, so they get a reference
// they must not expect to change. Loaded backgrounds are compared with it pixel by pixel, and its
// last argument, 1, sets it apart from the pictures made with 2 and 3.
const QImage& BackgroundPicture()
{
    static const QImage picture = PositionPicture(620, 380, 1);
    return picture;
}

// Its size of 480 x 430 is half of the 960 x 860 picture in the twice-size test. Change one and
// the other has to follow, or the doubled picture there no longer counts as twice this one.
const QImage& ControlsPicture()
{
    static const QImage picture = PositionPicture(480, 430, 2);
    return picture;
}

class SkinnedWindow : public ::testing::Test
{
protected:
    // A new main window whose skin refusals are collected in warnings.
    void Open()
    {
        window = std::make_unique<MainWindow>(settings, silent.actions, clock, opener.Desktop());
        // The warner is set after the window is built, so warnings holds what the skin reports
        // from here on. A test that resets the window and opens a new one gets the warner again
        // through this method, and its warnings add to the earlier ones.
        window->GetSkin().SetWarner([this](const std::string& text) { warnings.push_back(text); });
    }

    // Writes the skin with both pictures and loads it into the main window (a new one at first).
    void Load(const std::string& ini, const std::string& skin = "Test")
    {
        // The tests switch skins through this call alone, so they rely on it making the named skin
        // the current one. Called again for the same name it replaces the INI text and must leave
        // the files already in the folder.
        folder.AddSkin(skin, ini);
        folder.WriteFile(skin, "BkBmp.bmp", Bmp32(BackgroundPicture()).toStdString());
        folder.WriteFile(skin, "Controls.bmp", Bmp32(ControlsPicture()).toStdString());
        // The files are in place before the first window is built, because a window starts reading
        // its pictures during construction. Later calls reuse the window, so a second Load in one
        // test is a skin change and shows what carries over.
        if (!window)
            Open();
        window->LoadAllGeometry();
    }

    // Delivers the event straight to the target before returning, wherever the real pointer is.
    // The global position is worked out from where the target stands at that moment.
    static void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton)
    {
        // Just a press reports its button as held. A move sent in the middle of a drag therefore
        // carries no held button, and the dragged widget has to remember the press itself.
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Takes the pixel one in and one down from the widget's corner. ControlsAt adds the same 1 to
    // both coordinates, so the two must be changed together.
    static QRgb Drawn(QWidget* widget) { return widget->grab().toImage().pixel(1, 1); }
    static QRgb ControlsAt(const GeometryParams& p, int column)
    {
        // The pictures of one element lie side by side, each p.width wide. With fromX 300, column
        // 0 is probed at x 301 and column 1 at 301 + p.width. For push buttons the column equals
        // the state: normal 0, hover 1, pressed 2.
        return ControlsPicture().pixel(p.fromX + column * p.width + 1, p.fromY + 1);
    }

    TempSkinSettings skin;
    // Both references point into skin, so skin has to be declared before them.
    Settings& settings = skin.settings;
    TempSkinFolder& folder = skin.folder;
    SystemClock clock;
    SilentActions silent;
    RecordingOpener opener;
    // Members are destroyed in reverse order, so the window goes before the settings, clock,
    // actions and opener it was built with. Keep it declared below them.
    std::unique_ptr<MainWindow> window;
    std::vector<std::string> warnings;
};

// section -> keys, in file order, of an INI text
std::map<std::string, std::vector<std::string>> KeysBySection(const std::string& text)
{
    // A section enters the map with its first key, so a header without keys leaves no entry. Names
    // are kept in a vector, duplicates included, which lets a caller notice a key written twice.
    std::map<std::string, std::vector<std::string>> keys;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        // For "[HideBtn]" the bracket is found at 8, so 7 characters from position 1 give
        // "HideBtn". Other lines count as keys if they have an equals sign and do not start with a
        // semicolon, and the name ends at the first equals sign.
        if (!line.empty() && line[0] == '[')
            section = line.substr(1, line.find(']') - 1);
        else if (line.find('=') != std::string::npos && line[0] != ';')
            keys[section].push_back(line.substr(0, line.find('=')));
    }
    return keys;
}
} // namespace

// The cases share one window, so each load must build the outline afresh: (600, 300) is inside in
// the first case and has to be outside once the main window's region is EmptyShape. Emptying that
// region also uncovers what the other elements add on their own, which the larger shape would
// otherwise hide.
TEST_F(SkinnedWindow, OutlineIsTheUnionOfTheElementRegions)
{
    struct Case
    {
        // The INI text of the skin, a point on the window, and whether the window's mask should
        // contain it.
        const char* ini;
        QPoint point;
        bool inside;
    } cases[] = {
        {"", QPoint(600, 300), true},
        {"", QPoint(0, 0), false},
        {"[Main Window]\nRegion=EmptyShape\n", QPoint(0, 0), true}, // the 1 x 1 pixel at the origin
        {"[Main Window]\nRegion=EmptyShape\n", QPoint(1, 1), false},
        {"[Main Window]\nRegion=EmptyShape\n", QPoint(600, 300), false},
        {"[Main Window]\nRegion=EmptyShape\n", QPoint(133, 133), true}, // clock face ellipse
        {"[Main Window]\nRegion=EmptyShape\n", QPoint(512, 110), true}, // NewButton's halo
        {"[Main Window]\nRegion=EmptyShape\n", QPoint(396, 63), true},  // HideButton's halo
        {"[Main Window]\nRegion=EmptyShape\n[HideBtn]\nRegion=EmptyShape\n", QPoint(396, 63), false},
        {"[Main Window]\nRegion=Ellipse 0 0 620 380\n", QPoint(310, 190), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ini << " at " << c.point.x() << "," << c.point.y());
        Load(c.ini);
        EXPECT_EQ(window->mask().contains(c.point), c.inside);
    }
}

TEST_F(SkinnedWindow, SaveAllGeometryWritesThreeKeysPerSectionAndKeepsTheRest)
{
    const std::string original = "; our test skin\n"
                                 "[Geometry]\nSkinVersion=2\nHasTransparency=0\n\n"
                                 "[Timer]\nDigitsColor=1 2 3\nWindow=1 2 3 4\n\n"
                                 "[Scale Hands]\nHourPoints=3 0 0 1 1 2 2 \n\n"
                                 "[MonthYearTxt]\n; a comment\nTextColor=0 0 255\n";
    Load(original);
    // Only the button's x is changed, from 399 to 409. The region expected below still starts at
    // 394, 5 left of the old place, so saving writes the region as it is held and does not derive
    // it from the moved button.
    window->Button("HideBtn")->params.x += 10;
    window->SaveAllGeometry();
    const std::string saved = folder.ReadIni("Test");

    // Walks both texts together: for each original line the saved text is read on until the same
    // line turns up. New lines may come in between, but a line that is lost, altered or moved
    // before its predecessor runs the saved text to its end and fails. Blank lines, comments and
    // the trailing space of HourPoints count too.
    std::istringstream before(original), after(saved);
    std::string kept, line;
    while (std::getline(before, kept)) {
        if (kept.rfind("Window=", 0) == 0)
            continue; // the one placement key the file had is rewritten
        do {
            ASSERT_TRUE(std::getline(after, line)) << "lost: " << kept;
        } while (line != kept);
    }
    const auto keys = KeysBySection(saved);
    const std::set<std::string> placement = {"FromPoint", "Window", "Region"};
    int sections = 0;
    for (const auto& [section, names] : keys) {
        if (section == "Geometry" || section == "Scale Hands")
            continue;
        // Counts the sections that stand for a placed element, the main window among them.
        // Geometry and Scale Hands hold no placement and are passed over above.
        ++sections;
        // A multiset keeps repeated names, so a placement key added beside the old one, such as a
        // second Window in Timer, counts as 2 and fails.
        std::multiset<std::string> written(names.begin(), names.end());
        for (const auto& key : placement)
            EXPECT_EQ(written.count(key), 1u) << section << " " << key;
        // Timer has DigitsColor and MonthYearTxt has TextColor besides the three placement keys,
        // which makes 4. The comment line in MonthYearTxt is not a key.
        EXPECT_EQ(names.size(), section == "Timer" || section == "MonthYearTxt" ? 4u : 3u) << section;
    }
    EXPECT_EQ(sections, 21);
    EXPECT_EQ(keys.at("Scale Hands").size(), 1u);
    // The searched text runs from the section header through all three keys, so it also fixes
    // their order and that nothing stands between them.
    EXPECT_NE(
        saved.find("[HideBtn]\nFromPoint=0 96\nWindow=409 66 151 17\nRegion=RoundRect 394 61 161 27 3 3\n"),
        std::string::npos);
    EXPECT_NE(saved.find(
                  "[Main Window]\nFromPoint=0 0\nWindow=0 0 620 380\nRegion=RoundRect 89 58 531 322 40 40\n"),
              std::string::npos);
}

TEST_F(SkinnedWindow, PushButtonShowsThePictureOfItsState)
{
    Load("");
    SkinButton* button = window->Button("HelpBtn");
    // With no interval, moves sent one right after the other are all handled. Otherwise those that
    // come too soon would be ignored and the state would lag behind the table.
    button->moveInterval = 0;
    const GeometryParams& p = button->params;
    EXPECT_EQ(Drawn(button), ControlsAt(p, 0));

    const int w = p.width, h = p.height;
    // Hover reaches a little past the button: 3 rows above it, and below it up to y = h + 2.
    // Sideways 4 pixels out still count and 6 do not, while the exact edge between them is left
    // open. These moves go straight to the button, so the margin gives hover even from the normal
    // state, unlike with the real pointer in the hover test below.
    struct Move
    {
        QPoint pos;
        int state;
    } moves[] = {
        {{w / 2, h / 2}, SkinButton::Hover},  {{-4, h / 2}, SkinButton::Hover},
        {{-6, h / 2}, SkinButton::Normal},    {{w + 4, h / 2}, SkinButton::Hover},
        {{w + 6, h / 2}, SkinButton::Normal}, {{w / 2, -3}, SkinButton::Hover},
        {{w / 2, -4}, SkinButton::Normal},    {{w / 2, h + 2}, SkinButton::Hover},
        {{w / 2, h + 3}, SkinButton::Normal},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.pos.x() << "," << m.pos.y());
        Send(button, QEvent::MouseMove, {w * 3, h * 3}); // far away: back to normal
        Send(button, QEvent::MouseMove, m.pos);
        EXPECT_EQ(button->State(), m.state);
        EXPECT_EQ(Drawn(button), ControlsAt(p, m.state));
    }

    // The spy and the capture must exist before the press, or the click and the opened page would
    // go unrecorded.
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    HelpCapture help(opener); // the click opens the help
    Send(button, QEvent::MouseButtonPress, {w / 2, h / 2}, Qt::LeftButton);
    EXPECT_EQ(button->State(), SkinButton::Pressed);
    EXPECT_EQ(Drawn(button), ControlsAt(p, 2));
    Send(button, QEvent::MouseButtonRelease, {w / 2, h / 2}, Qt::LeftButton);
    // The release leaves the button normal although the pointer is still over its middle.
    EXPECT_EQ(button->State(), SkinButton::Normal);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(help.Opened(), QStringList{"index.htm"});
}

TEST_F(SkinnedWindow, TwiceSizePicturesServeScaledScreensAndOtherwiseThePictureIsScaled)
{
    // Made with 3 where the plain controls picture has 2, so the pixels tell which of the two was
    // drawn.
    const QImage doubled = PositionPicture(960, 860, 3);
    const struct
    {
        const char* name;
        std::optional<QImage> twice; // "Controls@2x.bmp", when the skin has one
        int ratio;
        bool fromTwice;
        bool outside = false; // the skin's file is a link to a picture outside the skin's folder
    } cases[] = {
        {"twice-size picture on a doubled screen", doubled, 2, true},
        {"twice-size picture on a plain screen", doubled, 1, false},
        {"no twice-size picture", std::nullopt, 2, false},
        {"twice-size picture of the wrong size", PositionPicture(480, 430, 3), 2, false},
        {"twice-size picture outside the skin", doubled, 2, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // On the first pass the skin has not been added yet, so its folder is made here for the
        // files below.
        std::filesystem::create_directories(folder.Folder("Test"));
        // The cases share one folder, so the picture of the case before has to go. For a link this
        // removes the link and not the picture it points to, and a missing file is no error.
        std::filesystem::remove(folder.Folder("Test") / "Controls@2x.bmp");
        if (c.twice && c.outside) {
            std::ofstream(folder.Root() / "Outside.bmp", std::ios::binary) << Bmp32(*c.twice).toStdString();
            std::filesystem::create_symlink(folder.Root() / "Outside.bmp",
                                            folder.Folder("Test") / "Controls@2x.bmp");
        } else if (c.twice) {
            folder.WriteFile("Test", "Controls@2x.bmp", Bmp32(*c.twice).toStdString());
        }
        Load("");
        SkinButton* button = window->Button("HelpBtn");
        const GeometryParams& p = button->params;
        // The picture has ratio times as many pixels each way as the button, and the device pixel
        // ratio tells the painter so. Rendering into it thus stands in for a screen of that scale
        // without needing one.
        QImage image(button->size() * c.ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(c.ratio);
        image.fill(Qt::black);
        button->render(&image);
        // Device pixels at odd and even places: each its own with the twice-size picture,
        // a logical pixel's copy without.
        for (const QPoint at : {QPoint(2, 2), QPoint(3, 2), QPoint(5, 7), QPoint(8, 9)}) {
            // At (3, 2) on a doubled screen the twice-size picture gives its own pixel at 2 *
            // fromX + 3, 2 * fromY + 2. Without it the plain pixel at fromX + 1, fromY + 1 is
            // expected, since 3 / 2 is 1, the same one as for (2, 2). At ratio 1 the division
            // changes nothing.
            const QRgb expected =
                c.fromTwice ? doubled.pixel(2 * p.fromX + at.x(), 2 * p.fromY + at.y())
                            : ControlsPicture().pixel(p.fromX + at.x() / c.ratio, p.fromY + at.y() / c.ratio);
            // Compared as colour names, which leave out the alpha and read well in a failure
            // message.
            EXPECT_EQ(QColor(image.pixel(at)).name().toStdString(), QColor(expected).name().toStdString())
                << at.x() << "," << at.y();
        }
    }
}

TEST_F(SkinnedWindow, ShippedSkinsSwitchWithTheirOwnLayoutsAndReadableCalendars)
{
    for (const char* name : {"Toaster", "Nightfall"})
        std::filesystem::create_directory_symlink(std::filesystem::path(CW_DATA_DIR) / "Skins" / name,
                                                  folder.Root() / "Skins" / name);
    // The window starts with Toaster, so that the first case, Nightfall, is a real switch and the
    // second one switches back.
    settings.SetCurrentSkin("Toaster");
    Open();
    window->LoadAllGeometry();
    const struct
    {
        const char* skin;
        QSize size;
        QPoint face;
        bool darkCalendar;
    } cases[] = {{"Nightfall", {640, 372}, {374, 0}, true}, {"Toaster", {620, 380}, {0, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skin);
        settings.SetCurrentSkin(c.skin); // as the options dialog does when one is chosen
        window->LoadAllGeometry();
        EXPECT_TRUE(warnings.empty());
        EXPECT_EQ(window->size(), c.size);
        EXPECT_EQ(window->Scale()->pos(), c.face);
        // The days stand out from the calendar's background, dark or light.
        const QImage calendar = window->Calendar()->grab().toImage();
        // Only the lower half of the calendar is counted.
        const QRect days(0, calendar.height() / 2, calendar.width(), calendar.height() / 2);
        int light = 0, dark = 0;
        for (int y = days.top(); y <= days.bottom(); ++y)
            for (int x = days.left(); x <= days.right(); ++x)
                (qGray(calendar.pixel(x, y)) > 128 ? light : dark)++;
        const int ink = c.darkCalendar ? light : dark;
        const int paper = c.darkCalendar ? dark : light;
        // The two bounds keep the ink between a fortieth and a third of the paper. With 4000 paper
        // pixels, 101 to 1333 ink pixels pass: fewer means the days hardly show, more that the
        // background is no longer clearly the dark or light one expected.
        EXPECT_GT(paper, ink * 3);
        EXPECT_GT(ink * 40, paper) << "days hardly show: " << ink << " of " << ink + paper;
    }
}

TEST_F(SkinnedWindow, HoverFollowsThePointerOverTheWindowWithoutGrabbingIt)
{
    Load("");
    window->move(100, 100);
    window->show();
    SkinButton* button = window->Button("HelpBtn");
    button->moveInterval = 0;
    const int w = button->params.width, h = button->params.height;
    // Moves the real pointer and lets the resulting events run, so Qt itself decides which widget
    // hears of the move. Send would skip that choice, which is what this test is about.
    const auto pointerAt = [&](QPoint pos) { // as the window system moves the real pointer
        QCursor::setPos(button->mapToGlobal(pos));
        QApplication::processEvents();
    };
    // The order of the rows matters, as each starts from the state the one before left. The point
    // (w + 4, h / 2) is listed twice: reached from outside it stays normal, reached from the
    // middle of the button it keeps hover.
    const struct
    {
        QPoint pos;
        int state;
    } moves[] = {
        {{-40, h / 2}, SkinButton::Normal}, // into the window beside the button
        {{w / 2, h / 2}, SkinButton::Hover},    {{-4, h / 2}, SkinButton::Hover},
        {{-6, h / 2}, SkinButton::Normal},      {{w / 2, h / 2}, SkinButton::Hover},
        {{w / 2, h + 2}, SkinButton::Hover},    {{w / 2, h + 3}, SkinButton::Normal},
        {{w + 4, h / 2}, SkinButton::Normal}, // the margin counts only when coming from the button
        {{w / 2, h / 2}, SkinButton::Hover},    {{w + 4, h / 2}, SkinButton::Hover},
        {{w + 900, h / 2}, SkinButton::Normal}, // off the window
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << m.pos.x() << "," << m.pos.y());
        pointerAt(m.pos);
        EXPECT_EQ(button->State(), m.state);
        // A widget could follow the pointer beyond its edge by grabbing the mouse, but then it
        // would also receive clicks meant for others. This is checked after each move, also in the
        // margin where hover lasts.
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "a click elsewhere must reach its target";
    }
}

TEST_F(SkinnedWindow, PointerMovesCloserThanTheIntervalAreIgnored)
{
    Load("");
    SkinButton* button = window->Button("NewBtn");
    button->moveInterval = 60 * 60 * 1000; // the load has just noted the time
    // The point lies on the button and would give hover if the interval had passed. An hour is
    // long enough that a slow run cannot reach it.
    Send(button, QEvent::MouseMove, {5, 5});
    EXPECT_EQ(button->State(), SkinButton::Normal);
}

TEST_F(SkinnedWindow, RadioButtonShowsItsOnPictureOneWidthToTheRight)
{
    Load("[AmBtn]\nFromPoint=300 300\n");
    SkinToggleButton* am = window->RadioButton("AmBtn");
    const GeometryParams& p = am->params;
    // Shows that FromPoint from the INI reached the params, on which the expected pixels below
    // depend.
    EXPECT_EQ(p.fromX, 300);
    am->SetOn(true);
    EXPECT_EQ(Drawn(am), ControlsAt(p, 1));
    am->SetOn(false);
    EXPECT_EQ(Drawn(am), ControlsAt(p, 0));
    EXPECT_TRUE(window->RadioButton("24Btn")->IsOn());
}

TEST_F(SkinnedWindow, TextColorComesFromTheSkinAndCarriesOver)
{
    Open();
    SkinText* text = window->Text("MonthYearTxt");
    // Asked before any skin is loaded, so this is the window's own starting colour. MakeArgb takes
    // the alpha first.
    EXPECT_EQ(text->TextColor(), MakeArgb(255, 255, 0, 0)) << "opaque red until a skin gives one";
    Load("[MonthYearTxt]\nTextColor=0 0 255\n", "Blue");
    EXPECT_EQ(text->TextColor(), MakeArgb(255, 0, 0, 255));
    Load("", "Plain");
    EXPECT_EQ(text->TextColor(), MakeArgb(255, 0, 0, 255)) << "a skin without the key keeps the colour";

    text->SetText(QStringLiteral("MMMM"));
    const QImage drawn = text->grab().toImage();
    // Smoothed edges of the letters mix blue with the background, so a single pixel of pure blue
    // anywhere is enough.
    bool blue = false;
    for (int y = 0; y < drawn.height() && !blue; ++y)
        for (int x = 0; x < drawn.width() && !blue; ++x)
            blue = drawn.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_TRUE(blue);
    // The corner, free of letters, shows the window's background at the text's own place, so the
    // text is drawn over the picture and not on a filled box.
    EXPECT_EQ(drawn.pixel(0, 0), BackgroundPicture().pixel(text->params.x, text->params.y));
}

TEST_F(SkinnedWindow, DraggingATextMovesTheWholeWindowByThePointerDistance)
{
    Load("");
    window->move(100, 100);
    window->show();
    SkinText* text = window->Text("PastTxt");
    // The press raises the busy depth to 1 and the release takes it back, so the window counts as
    // busy for as long as the drag lasts.
    Send(text, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    EXPECT_EQ(window->Busy().Depth(), 1);
    Send(text, QEvent::MouseMove, {40, 30});
    Send(text, QEvent::MouseButtonRelease, {40, 30}, Qt::LeftButton);
    EXPECT_FALSE(window->Busy().Busy());
    // From (10, 10) to (40, 30) the pointer goes 30 right and 20 down, which takes the window from
    // (100, 100) to (130, 120).
    EXPECT_EQ(window->pos(), QPoint(130, 120));
}

TEST_F(SkinnedWindow, SkinFileNamesCannotLeaveTheSkinFolder)
{
    // Differs from the background Load writes as BkBmp.bmp, so finding it in the skin shows that
    // the named file was really taken.
    const QImage other = PositionPicture(620, 380, 3);
    folder.AddSkin("Other", "");
    folder.WriteFile("Other", "Back.bmp", Bmp32(other).toStdString());
    // Test is first added by Load further down, so its folder is made by hand for the picture.
    std::filesystem::create_directory(folder.Root() / "Skins" / "Test");
    folder.WriteFile("Test", "Back.bmp", Bmp32(other).toStdString());
    const std::string absolute = (folder.Folder("Other") / "Back.bmp").string();
    // The refused names point to a picture that exists and could be loaded, so it is the name that
    // decides. They come after the accepted one in the same window, so a refusal must not leave
    // the earlier picture in place either.
    struct Case
    {
        std::string name;
        bool loaded;
    } cases[] = {
        {"Back.bmp", true},
        {"../Other/Back.bmp", false},
        {"..\\Other\\Back.bmp", false},
        {absolute, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("[Geometry]\nBkBmp=" + c.name + "\n");
        EXPECT_EQ(window->GetSkin().Background() ==
                      other.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  c.loaded);
    }
}

// The window starts reading its pictures while it is built; when the skin names other files or
// another skin by the time it is loaded, those are what shows.
TEST_F(SkinnedWindow, PicturesReadAheadGiveWayToTheOnesTheSkinNamesWhenLoaded)
{
    // Images of different formats compare unequal, so an expected picture is brought into the
    // format the skin keeps.
    const auto premultiplied = [](const QImage& picture) {
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage other = PositionPicture(620, 380, 3);
    folder.AddSkin("Test", "");
    folder.WriteFile("Test", "BkBmp.bmp", Bmp32(BackgroundPicture()).toStdString());
    folder.WriteFile("Test", "Controls.bmp", Bmp32(ControlsPicture()).toStdString());
    folder.WriteFile("Test", "Back.bmp", Bmp32(other).toStdString());
    Open();
    // The INI changes between building and loading: the background now comes from another file,
    // while the controls picture is still the one named at the start.
    folder.AddSkin("Test", "[Geometry]\nBkBmp=Back.bmp\n");
    window->LoadAllGeometry();
    EXPECT_EQ(window->GetSkin().Background(), premultiplied(other));
    EXPECT_EQ(window->GetSkin().Controls(), premultiplied(ControlsPicture()));

    // Reading ahead belongs to construction, so each part of the test needs a new window.
    window.reset();
    folder.AddSkin("Test", "");
    Open();
    folder.AddSkin("Bare", ""); // another skin, without pictures: the built-in ones
    window->LoadAllGeometry();
    EXPECT_EQ(window->GetSkin().Background(), premultiplied(QImage(QStringLiteral(":/skin/BkBmp.png"))));

    window.reset();
    folder.AddSkin("Test", "");
    Open();
    window->LoadAllGeometry(); // what was read ahead
    EXPECT_EQ(window->GetSkin().Background(), premultiplied(BackgroundPicture()));
    EXPECT_TRUE(warnings.empty());
}

// Put away in the tray the window holds no pictures of its skin, nor the face its own: they are
// the most of its memory, and they are read and drawn again as the window next paints.
TEST_F(SkinnedWindow, PicturesAreLetGoWhileHiddenAndReadAgainWhenDrawn)
{
    folder.AddSkin("Test", "");
    folder.WriteFile("Test", "BkBmp.bmp", Bmp32(BackgroundPicture()).toStdString());
    folder.WriteFile("Test", "Controls.bmp", Bmp32(ControlsPicture()).toStdString());
    Open();
    window->Init(true); // started hidden, as at login
    const Skin& skin = window->GetSkin();
    EXPECT_FALSE(skin.HoldsPictures());
    SkinButton* button = window->Button("HelpBtn");
    const GeometryParams& p = button->params;
    // Grabbing paints a widget even while its window is hidden, which is enough to make the skin
    // read its pictures again.
    EXPECT_EQ(Drawn(button), ControlsAt(p, 0)); // drawing reads them
    EXPECT_TRUE(skin.HoldsPictures());
    EXPECT_EQ(skin.Background(), BackgroundPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied));

    window->show();
    ClockFace* face = window->findChild<ClockFace*>();
    ASSERT_NE(face, nullptr);
    const QRgb faceCentre = face->grab().toImage().pixel(10, face->height() / 2);
    window->hide();
    EXPECT_FALSE(skin.HoldsPictures());
    EXPECT_EQ(Drawn(button), ControlsAt(p, 0));
    EXPECT_EQ(skin.Controls(), ControlsPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    window->show();
    EXPECT_EQ(face->grab().toImage().pixel(10, face->height() / 2),
              faceCentre); // the dial's edge, drawn anew

    // A skin chosen while the window is put away (Options from the tray) shows its own pictures.
    window->hide();
    const QImage other = PositionPicture(620, 380, 3);
    folder.AddSkin("Other", "");
    folder.WriteFile("Other", "BkBmp.bmp", Bmp32(other).toStdString());
    window->LoadAllGeometry();
    // Has to be asked before the next line, because Background must bring the picture back to
    // return it.
    EXPECT_FALSE(skin.HoldsPictures());
    EXPECT_EQ(skin.Background(), other.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(warnings.empty());
}

// Shown too, the window lets go of its pictures a while after they were last used; the face keeps
// what it drew from them, so that its seconds go on without them, and the next drawing reads them
// again.
TEST_F(SkinnedWindow, PicturesUnusedForAWhileAreLetGoAlsoWhileShown)
{
    Load("");
    Skin& skin = window->GetSkin();
    // A short hold, so that the waits below end long before their limit of 5000 ms.
    skin.SetPictureHold(50);
    window->show();
    QCoreApplication::processEvents();
    ClockFace* face = window->findChild<ClockFace*>();
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(face->testAttribute(Qt::WA_OpaquePaintEvent)); // the window is not painted under it
    const QRgb dialEdge = face->grab().toImage().pixel(10, face->height() / 2); // no hand comes here
    EXPECT_TRUE(skin.HoldsPictures());
    // The wait keeps handling events, which a plain sleep would not, and returns as soon as the
    // pictures are gone or with false at the limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !skin.HoldsPictures(); }, 5000));

    face->repaint(); // as each second does
    EXPECT_EQ(face->grab().toImage().pixel(10, face->height() / 2), dialEdge);
    // Checked after both drawings of the face: had either needed the skin's pictures, they would
    // be held again by now.
    EXPECT_FALSE(skin.HoldsPictures());

    SkinButton* button = window->Button("HelpBtn");
    // Unlike the face, the button draws from the skin's controls picture and so brings it back.
    // The wait that follows shows that the hold works a second time.
    EXPECT_EQ(Drawn(button), ControlsAt(button->params, 0));
    EXPECT_TRUE(skin.HoldsPictures());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !skin.HoldsPictures(); }, 5000));
}

TEST_F(SkinnedWindow, MissingFilesAreReplacedByBuiltInOnesNotByTheSkinBefore)
{
    // Loads a skin with its own pictures first, so that there is something that could wrongly be
    // left over.
    Load("");
    EXPECT_EQ(window->GetSkin().Controls(),
              ControlsPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    folder.AddSkin("Bare", "");
    window->LoadAllGeometry();
    const QImage builtIn(QStringLiteral(":/skin/Controls.png"));
    // Without this a missing resource could go unnoticed, since two null images compare equal.
    ASSERT_FALSE(builtIn.isNull());
    EXPECT_EQ(window->GetSkin().Controls(), builtIn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Both pictures are kept premultiplied, the format the painter draws without converting.
    EXPECT_EQ(
        window->GetSkin().Background(),
        QImage(QStringLiteral(":/skin/BkBmp.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(warnings.empty());
    // Relies on the roles being numbered from 0 without gaps. A bitmap cursor is one made from a
    // picture and not a standard shape of the system.
    for (int role = 0; role < kCursorRoleCount; ++role) {
        SCOPED_TRACE(CursorKey(static_cast<CursorRole>(role)));
        EXPECT_EQ(window->GetSkin().Cursor(static_cast<CursorRole>(role)).shape(), Qt::BitmapCursor)
            << "the built-in cursor";
    }
}

TEST_F(SkinnedWindow, DialogsPaintTheSkinsDialogColorAndFollowASkinChange)
{
    Load("[Geometry]\nBkDialogsColor=12 34 56\n");
    // The dialog gets its colour source once, here, and is not told of the second load. It must
    // still paint the new colour, so what DialogColor hands out has to follow the skin and not be
    // a fixed value.
    SkinColoredDialog dialog(window->GetSkin().DialogColor());
    dialog.resize(20, 20);
    EXPECT_EQ(dialog.grab().toImage().pixel(10, 10), qRgb(12, 34, 56));
    Load("[Geometry]\nBkDialogsColor=200 100 50\n", "Other");
    EXPECT_EQ(dialog.grab().toImage().pixel(10, 10), qRgb(200, 100, 50));
}
