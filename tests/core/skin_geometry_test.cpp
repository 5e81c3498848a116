// SPDX-License-Identifier: GPL-3.0-or-later
// Skin loading: element placements from partial values, the version check, skin-wide values, file paths.
#include "core/settings/settings.h"
#include "core/skin/element_geometry.h"
#include "core/skin/element_table.h"
#include "core/skin/skin_settings.h"
#include "core/skin/skin_values.h"
#include "support/temp_skin_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Writes small skins into temporary folders, loads them and compares the resulting fields with
// tables of expected values. The tests share TempSkinSettings: its folder receives the ini texts,
// its settings name the current skin and its file reads whichever skin that is, so the skin added
// last is the one the loads see. Single elements go through ElementGeometry and ExpectPlacement,
// while skin-wide values go through SkinSettings and Warnings. The last two tests check file names
// and the reading of a skin in one batch.
struct LoadCase
{
    // Names the row in the trace of a failure and takes no part in the comparison.
    const char* what;
    const char* section;
    int x, y, width, height;
    // -1 stands for a region number the skin did not supply: "Ellipse 10 10" leaves rgnWidth and
    // rgnHeight at -1.
    int shape, rgnX, rgnY, rgnWidth, rgnHeight;
};

// EXPECT rather than ASSERT, so that one failing row reports each field that differs.
void ExpectPlacement(const GeometryParams& p, const LoadCase& c)
{
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.shape, c.shape);
    EXPECT_EQ(p.rgnX, c.rgnX);
    EXPECT_EQ(p.rgnY, c.rgnY);
    EXPECT_EQ(p.rgnWidth, c.rgnWidth);
    EXPECT_EQ(p.rgnHeight, c.rgnHeight);
}

// Loads the current skin's values into values and gives the warnings the load gave.
std::vector<std::string> Warnings(TempSkinSettings& skin, SkinSettings& values)
{
    std::vector<std::string> warnings;
    // The callback holds a reference to the local vector, so it may be called only while Load
    // runs.
    values.Load(skin.settings, skin.file, [&](const std::string& text) { warnings.push_back(text); });
    return warnings;
}

// Test bodies are classes derived from this one, so they can use folder, settings and file
// directly and pass *this to Warnings despite the protected base. Each test gets a new fixture and
// with it a new skin folder.
class SkinGeometry : public ::testing::Test, protected TempSkinSettings
{
};
} // namespace

// An absent key takes the built-in numbers, but a key that is present starts from the construction
// values and is filled number by number. "Window=10 20" therefore ends as 10 20 10 10, and an
// empty "Region=" still counts as present and gives no shape and -1 throughout.
TEST_F(SkinGeometry, PartialValuesChangeOnlyTheFieldsTheySupply)
{
    // NewBtn has keys in other letter case and spaces round the equals sign, so its row also shows
    // that neither hinders the lookup.
    folder.AddSkin("Test", "[HideBtn]\nWindow=10 20\nRegion=Ellipse 10 10\n"
                           "[OptionsBtn]\nRegion=Rectangle 1 2 3 4 0 0\n"
                           "[ListBtn]\nRegion=\n"
                           "[NewBtn]\nwindow = 1 2 3 4 5\nREGION=Rect 7 8 9 10 11 12 13\n");
    const LoadCase cases[] = {
        // construction values stay where the text stops, not the built-in placement
        {"two-number window, word and two numbers", "HideBtn", 10, 20, 10, 10, kShapeEllipse, 10, 10, -1, -1},
        {"Rectangle is no shape name", "OptionsBtn", 516, 207, 69, 19, kShapeNone, 1, 2, 3, 4},
        {"empty region has no word", "ListBtn", 516, 145, 69, 19, kShapeNone, -1, -1, -1, -1},
        {"extra numbers ignored", "NewBtn", 1, 2, 3, 4, kShapeRect, 7, 8, 9, 10},
        {"missing section gives the built-in values", "HelpBtn", 516, 176, 69, 19, kShapeRoundRect, 511, 171,
         79, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ElementGeometry element(c.section);
        // The defaults have to be in place before Load, which falls back on them for absent keys.
        SetBuiltInDefaults(element);
        element.Load(file);
        ExpectPlacement(element.params, c);
    }
}

TEST_F(SkinGeometry, RestoreDefaultsAndSaveRoundTrip)
{
    folder.AddSkin("Test", "[Calendar]\nFromPoint=1 2\nWindow=5 6 7 8\nRegion=RoundRect 1 2 3 4 5 6\n");
    ElementGeometry calendar("Calendar");
    SetBuiltInDefaults(calendar);
    calendar.Load(file);
    calendar.params.shape = 7; // not a shape: written as "EmptyShape"
    calendar.Save(file);
    // The bad shape number costs only the word; the six region numbers are written unchanged.
    EXPECT_NE(folder.ReadIni("Test").find("Region=EmptyShape 1 2 3 4 5 6"), std::string::npos);

    // A second object without built-in defaults, so that the values checked come from the saved
    // file. The unknown word reads back as kShapeNone, not as 7.
    ElementGeometry again("Calendar");
    again.Load(file);
    EXPECT_EQ(again.params.fromX, 1);
    EXPECT_EQ(again.params.height, 8);
    EXPECT_EQ(again.params.shape, kShapeNone);

    // The defaults are set after the load, so RestoreDefaults has loaded values to overwrite.
    again.defaults = BuiltInPlacement("Calendar");
    again.RestoreDefaults();
    EXPECT_TRUE(again.params.SameNumbers(BuiltInPlacement("Calendar")));
    EXPECT_EQ(again.params.rgnY, 80 + 33 - 10);
    EXPECT_EQ(again.params.rgnRX, 5);
}

// The two version numbers are checked separately, 2 being the highest main number accepted and 1
// the highest sub-number. Hence 1.2 is refused although 2.1 is accepted, and a skin that states no
// version passes.
TEST_F(SkinGeometry, NewerSkinsAreRefusedAndToasterIsReadInstead)
{
    struct Case
    {
        const char* geometry;
        bool refused;
    } cases[] = {
        {"SkinVersion=2\nSkinSubVersion=2\n", true},  {"SkinVersion=3\nSkinSubVersion=0\n", true},
        {"SkinVersion=1\nSkinSubVersion=2\n", true},  {"SkinVersion=2\nSkinSubVersion=1\n", false},
        {"SkinVersion=1\nSkinSubVersion=1\n", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.geometry);
        // A refusal changes skinName to Toaster, so each row needs its own settings and folder.
        TempSkinSettings skin;
        // HasTransparency is 2 here and 1 in the other skin, so the loaded value tells which file
        // was read.
        skin.folder.AddSkin("Toaster", "[Geometry]\nHasTransparency=2\n[HideBtn]\nWindow=1 1 1 1\n");
        skin.folder.AddSkin("New", std::string("[Geometry]\n") + c.geometry + "HasTransparency=1\n");
        SkinSettings values;
        const auto warnings = Warnings(skin, values);
        EXPECT_EQ(warnings.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(skin.settings.skinName, c.refused ? "Toaster" : "New");
        EXPECT_EQ(values.hasTransparency, c.refused ? 2 : 1);
        if (c.refused) {
            // The text is compared letter by letter, its line break included, so a change of the
            // wording has to be made here too.
            EXPECT_EQ(warnings[0], "This version of the product do not support this version of the skin. "
                                   "\nPlease update your product.");
            ElementGeometry hide("HideBtn");
            hide.Load(skin.file);
            EXPECT_EQ(hide.params.x, 1) << "element loads follow the fall-back skin";
        }
    }
}

// One SkinSettings object goes through three loads on purpose: what the later loads leave standing
// shows which values are reset and which carry over.
TEST_F(SkinGeometry, SkinWideValuesResetOrCarryOverAsTheSkinSays)
{
    folder.AddSkin("Alpha", "[Geometry]\nHasTransparency=1\nUsedAlpfa=1\nBkDialogsColor=0 10 20 30\n"
                            "BkBmp=Back.bmp\nButtonCursor=hand.cur\nAlphaRgnType=polygon\n"
                            "AlphaRgnPoints=3, 10,10 50,10 30,40\n");
    SkinSettings s;
    Warnings(*this, s);
    // UsedAlpfa=1 makes the first of the four numbers the alpha, so the colour starts at 10.
    EXPECT_EQ(s.dialogColor, MakeRgb(10, 20, 30));
    EXPECT_EQ(s.bkBmp, "Back.bmp");
    EXPECT_EQ(s.cursorFiles[static_cast<int>(CursorRole::Button)], "hand.cur");
    EXPECT_EQ(s.cursorFiles[static_cast<int>(CursorRole::Main)], "MainCursur.cur");
    EXPECT_EQ(s.alphaShape, AlphaShape::Polygon);
    // The leading 3 is the number of points, not a coordinate.
    EXPECT_EQ(s.alphaRegionPoints, (std::vector<SkinPoint>{{10, 10}, {50, 10}, {30, 40}}));

    folder.AddSkin("Plain", "[Geometry]\nBkDialogsColor=0 10 20 30\n");
    Warnings(*this, s);
    EXPECT_EQ(s.dialogColor, MakeRgb(0, 10, 20)) << "without UsedAlpfa the first number is red";
    // Plain has none of these keys, so the values Alpha set return to their defaults.
    EXPECT_EQ(s.hasTransparency, 0);
    EXPECT_EQ(s.usedAlpha, 0);
    EXPECT_EQ(s.bkBmp, "BkBmp.bmp");
    EXPECT_EQ(s.alphaShape, AlphaShape::Unchanged) << "no transparency: the alpha region is not read";

    folder.AddSkin("Bare", "");
    Warnings(*this, s);
    EXPECT_EQ(s.dialogColor, MakeRgb(0, 10, 20)) << "a skin without the key keeps the colour before it";
    // The region type still holds the text read from Alpha, because neither later skin has
    // transparency and so neither reads the region.
    EXPECT_EQ(s.alphaRegionType, "polygon");
}

// One point is too few for an ellipse, and a polygon without points gives None as well. ELLIPSE
// gives None rather than Unchanged, which shows that the word was recognised in capitals; Null is
// no shape word and leaves Unchanged.
TEST_F(SkinGeometry, AlphaRegionNeedsEnoughPoints)
{
    struct Case
    {
        const char* keys;
        AlphaShape shape;
    } cases[] = {
        {"AlphaRgnType=Ellipse\nAlphaRgnPoints=2 0 0 40 30\n", AlphaShape::Ellipse},
        {"AlphaRgnType=ELLIPSE\nAlphaRgnPoints=1 5 5\n", AlphaShape::None},
        {"AlphaRgnType=Polygon\nAlphaRgnPoints=0\n", AlphaShape::None},
        {"AlphaRgnType=Polygon\n", AlphaShape::None},
        {"AlphaRgnType=Null\nAlphaRgnPoints=1 5 5\n", AlphaShape::Unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        TempSkinSettings skin;
        // Transparency has to be on, or the region would not be read and the expected shapes could
        // not appear.
        skin.folder.AddSkin("T", std::string("[Geometry]\nHasTransparency=2\n") + c.keys);
        SkinSettings values;
        Warnings(skin, values);
        EXPECT_EQ(values.alphaShape, c.shape);
    }
}

TEST_F(SkinGeometry, SkinFileNamesStayInsideTheSkinFolder)
{
    folder.AddSkin("T", "");
    std::filesystem::create_directory(folder.Folder("T") / "cursors");
    // As text, escape/passwd climbs nowhere; only following the link on the disk shows that it
    // leaves the skin folder.
    std::filesystem::create_directory_symlink("/etc", folder.Folder("T") / "escape");
    struct Case
    {
        const char* name;
        bool allowed;
    } cases[] = {
        {"BkBmp.bmp", true},    {"cursors/a.cur", true},  {"cursors\\a.cur", true},  {"", false},
        {"/etc/passwd", false}, {"\\etc\\passwd", false}, {"../Other/a.bmp", false}, {"a/../../x.bmp", false},
        {"..\\x.bmp", false},   {"C:\\x.bmp", false},     {"escape/passwd", false},  {".", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = SkinFilePath(settings.SkinFolder(), c.name);
        // cursors/a.cur is never created, so a missing file is no reason to refuse a name.
        EXPECT_EQ(path.has_value(), c.allowed);
        if (path) {
            // With start position 0, rfind can match only at the very beginning, which makes this
            // a prefix test.
            EXPECT_EQ(path->rfind("Skins/T/", 0), 0u);
        }
    }
}

TEST_F(SkinGeometry, AReadBatchReadsTheFileOnceAndOnlyForItsSkin)
{
    folder.AddSkin("Other", "[HideBtn]\nWindow=7 7 7 7\n", false);
    folder.AddSkin("T", "[HideBtn]\nWindow=1 2 3 4\n");
    {
        // The batch lasts until the end of this block, and the reads below depend on that scope.
        const SkinReadBatch reading(file);
        folder.WriteFile("T", "T.ini", "[HideBtn]\nWindow=9 9 9 9\n");
        EXPECT_EQ(file.ReadText("HideBtn", "Window", "", 64), "1 2 3 4"); // as read when it began
        EXPECT_EQ(file.ReadText("hidebtn", "Missing", "def", 64), "def");
        settings.SetCurrentSkin("Other");
        EXPECT_EQ(file.ReadText("HideBtn", "Window", "", 64), "7 7 7 7"); // another skin: its file
        // Back to T, so that the read after the block differs from the first one only in that the
        // batch is gone.
        settings.SetCurrentSkin("T");
    }
    EXPECT_EQ(file.ReadText("HideBtn", "Window", "", 64), "9 9 9 9"); // the file again after it
}
