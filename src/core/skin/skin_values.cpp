// SPDX-License-Identifier: GPL-3.0-or-later
// skin_values.cpp - parsing and formatting of geometry-file values, read one key at a time.
#include "core/skin/skin_values.h"

#include <algorithm>
#include <limits>

namespace {
// Turns the text of single geometry-file values into numbers, words, colors and point lists, and
// back. Parsing rests on ScanInt, which consumes one number from the front of a string_view;
// ScanInts repeats it over a run of fields, and the color and list parsers build on that. A field
// is written only once its number has been scanned, so the color parsers load the fields with the
// current color first and keep those components the text does not reach. Nothing is remembered
// between calls.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

void SkipSpaces(std::string_view& text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
}

// One "%d": optional sign and at least one digit. Larger values wrap like a 32-bit integer.
bool ScanInt(std::string_view& text, int& value)
{
    // Works on a copy, so a failed scan leaves the caller's text where it was, blanks and sign
    // included.
    std::string_view s = text;
    SkipSpaces(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9')
        return false;
    // Unsigned, because overflow of a signed int would be undefined; 4294967297 comes out as 1.
    std::uint32_t magnitude = 0;
    while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(s.front() - '0');
        s.remove_prefix(1);
    }
    value = static_cast<int>(negative ? 0u - magnitude : magnitude);
    text = s;
    return true;
}

std::vector<SkinPoint> ParsePointList(std::string_view text, const std::vector<SkinPoint>& current)
{
    int count = 0;
    if (!ScanInt(text, count))
        return current;
    // Clamped before the list is allocated, so a huge count cannot demand huge memory and a
    // negative one gives an empty list.
    count = std::clamp(count, 0, kMaxListPoints);
    std::vector<SkinPoint> points(static_cast<std::size_t>(count));
    for (auto& p : points) {
        // Scanned into a local so that half a pair is dropped whole: "2 5 6 7" gives (5, 6) and
        // (0, 0), not (7, 0).
        SkinPoint read;
        if (ScanInts(text, {&read.x, &read.y}) != 2)
            break;
        p = {SkinNumber(read.x), SkinNumber(read.y)};
    }
    return points;
}
} // namespace

int SkinNumber(int value)
{
    return std::clamp(value, -kMaxSkinNumber, kMaxSkinNumber);
}

int ScanInts(std::string_view& text, std::initializer_list<int*> fields)
{
    int filled = 0;
    for (int* field : fields) {
        // Fields after the first failure keep their values, and text stays in front of what could
        // not be read.
        if (!ScanInt(text, *field))
            break;
        ++filled;
    }
    return filled;
}

int ScanInts(std::string_view&& text, std::initializer_list<int*> fields)
{
    // For callers with a temporary view: the position reached is thrown away, and only the count
    // and the fields come back.
    std::string_view rest = text;
    return ScanInts(rest, fields);
}

bool ScanWord(std::string_view& text, std::string& word)
{
    // Leading blanks are consumed even when no word follows and the result is false.
    SkipSpaces(text);
    std::size_t n = 0;
    while (n < text.size() && !IsSpace(text[n]))
        ++n;
    if (n == 0)
        return false;
    word.assign(text.substr(0, n));
    text.remove_prefix(n);
    return true;
}

std::string FormatInts(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(v);
    }
    return out;
}

std::string FormatRgb(RgbColor color, bool usedAlpha)
{
    const std::string rgb = FormatInts({RgbRed(color), RgbGreen(color), RgbBlue(color)});
    // An RgbColor holds no alpha, so 255 fills the first place; ParseRgb with the same flag skips
    // it again.
    return usedAlpha ? "255 " + rgb : rgb;
}

RgbColor ParseRgb(std::string_view text, bool usedAlpha, RgbColor current)
{
    // a only takes up the leading number of an alpha skin. With alpha, "255 1 2 3" gives (1, 2,
    // 3); without it the same text gives (255, 1, 2).
    int a = 255, r = RgbRed(current), g = RgbGreen(current), b = RgbBlue(current);
    if (usedAlpha)
        ScanInts(text, {&a, &r, &g, &b});
    else
        ScanInts(text, {&r, &g, &b});
    return MakeRgb(r, g, b);
}

std::string FormatArgb(ArgbColor color, bool usedAlpha)
{
    const std::string rgb = FormatInts({ArgbRed(color), ArgbGreen(color), ArgbBlue(color)});
    return usedAlpha ? std::to_string(ArgbAlpha(color)) + " " + rgb : rgb;
}

ArgbColor ParseArgb(std::string_view text, bool usedAlpha, ArgbColor current)
{
    int a = ArgbAlpha(current), r = ArgbRed(current), g = ArgbGreen(current), b = ArgbBlue(current);
    if (usedAlpha)
        ScanInts(text, {&a, &r, &g, &b});
    else {
        ScanInts(text, {&r, &g, &b});
        a = 255;
    }
    return MakeArgb(a, r, g, b);
}

std::string FormatPointList(const std::vector<SkinPoint>& points)
{
    // Each number is followed by a blank, the last one too: (1, 2) and (3, 4) become "2 1 2 3 4 ".
    std::string out = std::to_string(points.size()) + " ";
    for (const auto& p : points)
        out += std::to_string(p.x) + " " + std::to_string(p.y) + " ";
    return out;
}

std::vector<SkinPoint> ParseHandPoints(std::string_view text, const std::vector<SkinPoint>& current)
{
    return ParsePointList(text, current);
}

std::vector<SkinPoint> ParseAlphaPoints(std::string_view text)
{
    std::string digits(text);
    // "2:10,20;-30,40" is read as "2 10 20  30 40", so -30 becomes 30. A decimal point splits a
    // number as well: "1.5" reads as 1 and 5.
    std::replace_if(
        digits.begin(), digits.end(), [](char c) { return c < '0' || c > '9'; }, ' ');
    // With an empty current list, a text without any digit gives no points rather than those of an
    // earlier skin.
    return ParsePointList(digits, {});
}
