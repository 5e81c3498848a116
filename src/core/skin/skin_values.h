// SPDX-License-Identifier: GPL-3.0-or-later
// skin_values.h - the value syntaxes of a skin's geometry file: parsing and formatting.
//
// Parsing changes only the fields the text supplies: "10 20" for a rectangle changes x and y.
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

// No place, size or offset of a skin lies this far out; keeping numbers within it keeps every
// sum of a few of them within an int.
inline constexpr int kMaxSkinNumber = 1 << 16;
// The value cut to +-kMaxSkinNumber.
int SkinNumber(int value);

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
