// SPDX-License-Identifier: GPL-3.0-or-later
// Private-profile files: lookups with defaults and limits, and writes that touch one line.
#include "core/skin/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// One lookup in a text. The loop passes "def" as the default in every row, so an expected "def"
// means not found, while an empty string means found but empty.
struct ReadCase
{
    const char* what;
    const char* text;
    const char* section;
    const char* key;
    std::size_t maxChars;
    const char* expected;
};

TEST(IniFile, ReadsValuesWithThePlatformRules)
{
    // Blanks around "SkinVersion =  2  " must be dropped from both key and value. The text mixes
    // LF and CRLF lines and repeats a section name in other case, so one sample serves nearly all
    // rows.
    const char* sample = "; skin\n"
                         "[Geometry]\n"
                         "  SkinVersion =  2  \n"
                         ";HasTransparency=1\n"
                         "BkBmp=\"my back.bmp\"\n"
                         "Empty=\n"
                         "Long=abcdefghijklmnopqrstuvwxyz0123456789\n"
                         "Dup=first\n"
                         "Dup=second\n"
                         "[HideBtn]\r\n"
                         "Window=1 2 3 4\r\n"
                         "[geometry]\n"
                         "Extra=later section of the same name\n";
    // "Long" has 26 letters and 10 digits; a limit of 31 keeps the letters and 01234. The limit
    // counts characters without a terminator and applies to the default too: "def" at 2 gives
    // "de".
    const ReadCase cases[] = {
        {"names ignore case", sample, "GEOMETRY", "skinversion", 31, "2"},
        {"missing key", sample, "Geometry", "UsedAlpfa", 31, "def"},
        {"missing section", sample, "Nothing", "SkinVersion", 31, "def"},
        {"commented key", sample, "Geometry", "HasTransparency", 31, "def"},
        {"quotes dropped", sample, "Geometry", "BkBmp", 127, "my back.bmp"},
        {"empty value is not the default", sample, "Geometry", "Empty", 31, ""},
        {"cut to the limit", sample, "Geometry", "Long", 31, "abcdefghijklmnopqrstuvwxyz01234"},
        {"first key wins", sample, "Geometry", "Dup", 31, "first"},
        {"first section wins", sample, "Geometry", "Extra", 31, "def"},
        {"keys stay in their section", sample, "HideBtn", "SkinVersion", 31, "def"},
        {"CRLF lines", sample, "hidebtn", "WINDOW", 1023, "1 2 3 4"},
        {"default cut too", "", "A", "B", 2, "de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IniFile(c.text).Get(c.section, c.key, "def", c.maxChars), c.expected);
    }
}

// Three letters of two bytes each: a limit of 2 must keep four bytes. Counting bytes would leave
// just the first letter.
TEST(IniFile, CutsUtf8TextByCharacters)
{
    EXPECT_EQ(IniFile("[S]\nK=\xC3\xA4\xC3\xB6\xC3\xBC\n").Get("S", "K", "", 2), "\xC3\xA4\xC3\xB6");
}

// Both texts are complete files and are compared byte for byte, so comments, blank lines, indents
// and line ends are part of what is expected.
struct WriteCase
{
    const char* what;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST(IniFile, WritesOneKeyAndKeepsEveryOtherLine)
{
    // In the first row " x = 1 " becomes "x=9": the line is rebuilt without its blanks but keeps
    // the file's spelling of the key, although "X" was asked for. A new key goes above the blank
    // lines that end a section, and a new section gets a blank line before it, after an unfinished
    // last line is closed. Line breaks within a value turn into blanks, so "1\n[B]\nx=2" stays on
    // one line.
    const WriteCase cases[] = {
        {"changes the key in place", "; c\n[A]\n x = 1 \n y=2\n\n[B]\nx=3\n", "a", "X", "9",
         "; c\n[A]\nx=9\n y=2\n\n[B]\nx=3\n"},
        {"adds a key after the section's last line", "[A]\nx=1\n; note\n\n[B]\ny=2\n", "A", "z", "5",
         "[A]\nx=1\n; note\nz=5\n\n[B]\ny=2\n"},
        {"adds a key to an empty section", "[A]\n[B]\n", "A", "k", "v", "[A]\nk=v\n[B]\n"},
        {"adds a missing section at the end", "[A]\nx=1", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
        {"keeps CRLF", "[A]\r\nx=1\r\n", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"starts an empty text", "", "A", "k", "v", "[A]\nk=v\n"},
        {"a value cannot add lines", "[A]\n", "A", "k", "1\n[B]\nx=2", "[A]\nk=1 [B] x=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IniFile file(c.before);
        file.Set(c.section, c.key, c.value);
        EXPECT_EQ(file.Text(), c.after);
    }
}

TEST(IniFile, MissingFileGivesDefaultsAndIsCreatedByAWrite)
{
    const auto path = (std::filesystem::temp_directory_path() / "cw-ini-test.ini").string();
    // A file left by an aborted run would make the first read find a value. Removing a file that
    // is not there is no error.
    std::filesystem::remove(path);
    EXPECT_EQ(ReadIniText(path, "S", "K", "fallback", 31), "fallback");
    // An assertion, because the read that follows makes no sense without the written file.
    ASSERT_TRUE(WriteIniText(path, "S", "K", "written"));
    EXPECT_EQ(ReadIniText(path, "s", "k", "fallback", 31), "written");
    std::filesystem::remove(path);
    // A write creates the file but not its folder, and reports the failure through its result.
    EXPECT_FALSE(WriteIniText("/nonexistent-folder/x.ini", "S", "K", "v"));
}
