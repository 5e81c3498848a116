// SPDX-License-Identifier: GPL-3.0-or-later
// skin_values.cpp - parsing and formatting of geometry-file values, read one key at a time.
#include "core/skin/skin_values.h"

#include "core/settings/settings.h"
#include "core/skin/ini_file.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {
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
    std::string_view s = text;
    SkipSpaces(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9')
        return false;
    std::uint32_t magnitude = 0;
    while (!s.empty() && s.front() >= '0' && s.front() <= '9') {
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(s.front() - '0');
        s.remove_prefix(1);
    }
    value = static_cast<int>(negative ? 0u - magnitude : magnitude);
    text = s;
    return true;
}

// No place, size or offset of a skin lies this far out; keeping numbers within it keeps every
// sum of a few of them within an int.
constexpr int kMaxSkinNumber = 1 << 16;

int SkinNumber(int value)
{
    return std::clamp(value, -kMaxSkinNumber, kMaxSkinNumber);
}

std::vector<SkinPoint> ParsePointList(std::string_view text, const std::vector<SkinPoint>& current)
{
    int count = 0;
    if (!ScanInt(text, count))
        return current;
    count = std::clamp(count, 0, kMaxListPoints);
    std::vector<SkinPoint> points(static_cast<std::size_t>(count));
    for (auto& p : points) {
        SkinPoint read;
        if (ScanInts(text, {&read.x, &read.y}) != 2)
            break;
        p = {SkinNumber(read.x), SkinNumber(read.y)};
    }
    return points;
}
} // namespace

int ScanInts(std::string_view& text, std::initializer_list<int*> fields)
{
    int filled = 0;
    for (int* field : fields) {
        if (!ScanInt(text, *field))
            break;
        ++filled;
    }
    return filled;
}

int ScanInts(std::string_view&& text, std::initializer_list<int*> fields)
{
    std::string_view rest = text;
    return ScanInts(rest, fields);
}

bool ScanWord(std::string_view& text, std::string& word)
{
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
    return usedAlpha ? "255 " + rgb : rgb;
}

RgbColor ParseRgb(std::string_view text, bool usedAlpha, RgbColor current)
{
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
    std::replace_if(
        digits.begin(), digits.end(), [](char c) { return c < '0' || c > '9'; }, ' ');
    return ParsePointList(digits, {});
}

std::string SkinGeometryPath()
{
    return ProcessSettings().SkinGeometryFile();
}

namespace {
// The open read batch: the file's path and its text as it was read once.
struct OpenRead
{
    std::string path;
    IniFile file;
};
std::optional<OpenRead>& Reading()
{
    static std::optional<OpenRead> reading;
    return reading;
}
} // namespace

std::string ReadSkinText(std::string_view section, std::string_view key, std::string_view def,
                         std::size_t maxChars)
{
    const std::string path = SkinGeometryPath();
    const std::optional<OpenRead>& reading = Reading();
    if (reading && reading->path == path)
        return reading->file.Get(section, key, def, maxChars);
    return ReadIniText(path, section, key, def, maxChars);
}

SkinReadBatch::SkinReadBatch()
{
    OpenRead batch{SkinGeometryPath(), {}};
    batch.file.Read(batch.path);
    Reading() = std::move(batch);
}

SkinReadBatch::~SkinReadBatch()
{
    Reading().reset();
}

namespace {
// The open batch: the file's path and its text with the values written so far.
struct PendingWrites
{
    std::string path;
    IniFile file;
    bool changed = false;
};
std::optional<PendingWrites>& Pending()
{
    static std::optional<PendingWrites> pending;
    return pending;
}
} // namespace

bool WriteSkinText(std::string_view section, std::string_view key, std::string_view value)
{
    std::optional<PendingWrites>& pending = Pending();
    const std::string path = SkinGeometryPath();
    if (!pending || pending->path != path)
        return WriteIniText(path, section, key, value);
    pending->file.Set(section, key, value);
    pending->changed = true;
    return true;
}

SkinWriteBatch::SkinWriteBatch()
{
    PendingWrites batch{SkinGeometryPath(), {}, false};
    batch.file.Read(batch.path);
    Pending() = std::move(batch);
}

SkinWriteBatch::~SkinWriteBatch()
{
    Commit();
    Pending().reset();
}

bool SkinWriteBatch::Commit()
{
    std::optional<PendingWrites>& pending = Pending();
    if (!pending || !pending->changed)
        return true;
    pending->changed = false;
    return pending->file.Write(pending->path);
}

void ReadSkinInt(std::string_view section, std::string_view key, int& value)
{
    ReadSkinInts(section, key, {&value}, kIntChars);
}

void ReadSkinInts(std::string_view section, std::string_view key, std::initializer_list<int*> fields,
                  std::size_t maxChars)
{
    std::string def;
    for (const int* field : fields)
        def += (def.empty() ? "" : " ") + std::to_string(*field);
    ScanInts(ReadSkinText(section, key, def, maxChars), fields);
    for (int* field : fields)
        *field = SkinNumber(*field);
}

bool WriteSkinInts(std::string_view section, std::string_view key, std::initializer_list<int> values)
{
    return WriteSkinText(section, key, FormatInts(values));
}

void ReadSkinRgb(std::string_view section, std::string_view key, RgbColor& color, bool usedAlpha)
{
    color = ParseRgb(ReadSkinText(section, key, FormatRgb(color, usedAlpha), kColorChars), usedAlpha, color);
}

void ReadSkinArgb(std::string_view section, std::string_view key, ArgbColor& color, bool usedAlpha)
{
    color =
        ParseArgb(ReadSkinText(section, key, FormatArgb(color, usedAlpha), kColorChars), usedAlpha, color);
}

void ReadSkinFileName(std::string_view section, std::string_view key, std::string& name)
{
    name = ReadSkinText(section, key, name, kFileNameChars);
}

void ReadSkinHandPoints(std::string_view section, std::string_view key, std::vector<SkinPoint>& points)
{
    points = ParseHandPoints(ReadSkinText(section, key, FormatPointList(points), kPointListChars), points);
}

std::vector<SkinPoint> ReadSkinAlphaPoints(std::string_view section, std::string_view key)
{
    return ParseAlphaPoints(ReadSkinText(section, key, "", kPointListChars));
}
