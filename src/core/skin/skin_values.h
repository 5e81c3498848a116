// SPDX-License-Identifier: GPL-3.0-or-later
// skin_values.h - the value syntaxes of a skin's geometry file: parsing, formatting, reading, writing.
//
// Every value is read by itself from the geometry file of the current skin, whose path is built
// anew for each read. The default text of a read is formatted from the value the program holds,
// and parsing changes only the fields the text supplies: "10 20" for a rectangle changes x and y.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Longest values read, in characters.
inline constexpr std::size_t kIntChars = 31;
inline constexpr std::size_t kElementValueChars = 1023; // "FromPoint", "Window", "Region"
inline constexpr std::size_t kPointChars = 255;
inline constexpr std::size_t kSpriteRectChars = 127; // "SmallPoint", "BigPoint", "TimerPointer"
inline constexpr std::size_t kColorChars = 127;
inline constexpr std::size_t kFileNameChars = 127;
inline constexpr std::size_t kWordChars = 31;
inline constexpr std::size_t kPointListChars = 8191;
// More pairs than this cannot fit in a point list of kPointListChars characters.
inline constexpr int kMaxListPoints = 4096;

struct SkinPoint
{
    int x = 0;
    int y = 0;
    bool operator==(const SkinPoint&) const = default;
};

// red + green * 256 + blue * 65536
using RgbColor = std::uint32_t;
// alpha << 24 | red << 16 | green << 8 | blue
using ArgbColor = std::uint32_t;

constexpr RgbColor MakeRgb(int r, int g, int b)
{
    return static_cast<RgbColor>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
constexpr int RgbRed(RgbColor c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int RgbGreen(RgbColor c)
{
    return static_cast<int>(c >> 8 & 0xFF);
}
constexpr int RgbBlue(RgbColor c)
{
    return static_cast<int>(c >> 16 & 0xFF);
}
constexpr ArgbColor MakeArgb(int a, int r, int g, int b)
{
    return static_cast<ArgbColor>(a & 0xFF) << 24 | static_cast<ArgbColor>(r & 0xFF) << 16 |
           static_cast<ArgbColor>(g & 0xFF) << 8 | static_cast<ArgbColor>(b & 0xFF);
}
constexpr int ArgbAlpha(ArgbColor c)
{
    return static_cast<int>(c >> 24 & 0xFF);
}
constexpr int ArgbRed(ArgbColor c)
{
    return static_cast<int>(c >> 16 & 0xFF);
}
constexpr int ArgbGreen(ArgbColor c)
{
    return static_cast<int>(c >> 8 & 0xFF);
}
constexpr int ArgbBlue(ArgbColor c)
{
    return static_cast<int>(c & 0xFF);
}

// Reads decimal integers into the fields in turn, as "%d %d ..." would; stops at the first
// text that is not a number and returns how many fields it filled.
int ScanInts(std::string_view& text, std::initializer_list<int*> fields);
int ScanInts(std::string_view&& text, std::initializer_list<int*> fields);
// Reads one blank-delimited word; false when the text has none.
bool ScanWord(std::string_view& text, std::string& word);
// "%d %d ...": the numbers separated by single blanks.
std::string FormatInts(std::initializer_list<int> values);

// Colors: "r g b", or "a r g b" when the skin uses alpha. Only the low 8 bits of a component count.
std::string FormatRgb(RgbColor color, bool usedAlpha);
RgbColor ParseRgb(std::string_view text, bool usedAlpha, RgbColor current);
std::string FormatArgb(ArgbColor color, bool usedAlpha);
// Without alpha in the skin the color read is opaque.
ArgbColor ParseArgb(std::string_view text, bool usedAlpha, ArgbColor current);

// Point lists: the count, then pairs of x and y. A missing pair reads as (0, 0); a text
// without a count keeps the current list.
std::string FormatPointList(const std::vector<SkinPoint>& points);
std::vector<SkinPoint> ParseHandPoints(std::string_view text, const std::vector<SkinPoint>& current);
// Every character but a digit counts as a blank, so signs and commas are ignored.
std::vector<SkinPoint> ParseAlphaPoints(std::string_view text);

// The geometry file of the current skin: "Skins/<skin>/<skin>.ini".
std::string SkinGeometryPath();
std::string ReadSkinText(std::string_view section, std::string_view key, std::string_view def,
                         std::size_t maxChars);
// Writes one value into the geometry file at once, or into the batch that is open.
bool WriteSkinText(std::string_view section, std::string_view key, std::string_view value);

// While one lives, the values written into the current skin's geometry file are collected, and
// they go to the file together in one replacement when it ends: an interrupted save leaves the
// old file or the new one, never a layout half of each. Values read meanwhile come from the file.
class SkinWriteBatch
{
public:
    SkinWriteBatch();
    ~SkinWriteBatch();
    SkinWriteBatch(const SkinWriteBatch&) = delete;
    SkinWriteBatch& operator=(const SkinWriteBatch&) = delete;

    // Writes the collected values now; false when the file could not be written.
    bool Commit();
};

// While one lives, values are read from one reading of the current skin's geometry file rather
// than from the file again for every value: a whole skin's load reads the file once.
class SkinReadBatch
{
public:
    SkinReadBatch();
    ~SkinReadBatch();
    SkinReadBatch(const SkinReadBatch&) = delete;
    SkinReadBatch& operator=(const SkinReadBatch&) = delete;
};

void ReadSkinInt(std::string_view section, std::string_view key, int& value);
// A point, rectangle or any run of integers, with the fields' current values as the default.
void ReadSkinInts(std::string_view section, std::string_view key, std::initializer_list<int*> fields,
                  std::size_t maxChars);
bool WriteSkinInts(std::string_view section, std::string_view key, std::initializer_list<int> values);
// Colors follow "UsedAlpfa" of the skin they are read from (usedAlpha).
void ReadSkinRgb(std::string_view section, std::string_view key, RgbColor& color, bool usedAlpha);
void ReadSkinArgb(std::string_view section, std::string_view key, ArgbColor& color, bool usedAlpha);
void ReadSkinFileName(std::string_view section, std::string_view key, std::string& name);
void ReadSkinHandPoints(std::string_view section, std::string_view key, std::vector<SkinPoint>& points);
std::vector<SkinPoint> ReadSkinAlphaPoints(std::string_view section, std::string_view key);
