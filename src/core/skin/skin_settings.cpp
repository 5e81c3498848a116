// SPDX-License-Identifier: GPL-3.0-or-later
// skin_settings.cpp - reading section "Geometry" with the version check, and skin file paths.
#include "core/skin/skin_settings.h"

#include "core/settings/settings.h"
#include "core/skin/skin_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {
// Loads a skin's shared values in a fixed sequence and resolves the file names it gives. The
// version check comes first because it may switch the current skin, and each later read follows
// that choice. The usedAlpha flag is read before the colors whose parsing depends on it, and the
// alpha region comes last because most of its steps can end the load early. SkinFilePath uses none
// of this state.
bool SameWord(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
} // namespace

const char* CursorKey(CursorRole role)
{
    // The role's value is the index, so the order must match CursorRole. The spellings are the
    // keys looked up in skin files.
    static constexpr const char* keys[kCursorRoleCount] = {
        "MainCursur",   "MainConstructorCursor", "MoveMainCursor", "ElemConstructorCursor",
        "ButtonCursor", "ScaleCursor",           "TimerCursor",    "MoveTimerCursor"};
    return keys[static_cast<int>(role)];
}

void SkinSettings::Load(Settings& options, const SkinFile& file,
                        const std::function<void(const std::string&)>& warn)
{
    // ReadInt takes the current value as its default, so without this reset a skin lacking the
    // keys would inherit the previous skin's version.
    skinVersion = 1;
    skinSubVersion = 1;
    file.ReadInt(kGeometrySection, "SkinVersion", skinVersion);
    file.ReadInt(kGeometrySection, "SkinSubVersion", skinSubVersion);
    if (skinVersion > options.supportedSkinVersion || skinSubVersion > options.supportedSkinSubVersion) {
        if (warn)
            warn(kSkinTooNewMessage);
        options.SetCurrentSkin(kFallbackSkin);
    }

    hasTransparency = 0;
    usedAlpha = 0;
    file.ReadInt(kGeometrySection, "HasTransparency", hasTransparency);
    file.ReadInt(kGeometrySection, "UsedAlpfa", usedAlpha);

    bkBmp = kDefaultBkBmp;
    controlsBmp = kDefaultControlsBmp;
    file.ReadFileName(kGeometrySection, "BkBmp", bkBmp);
    file.ReadFileName(kGeometrySection, "ControlsBmp", controlsBmp);
    for (int i = 0; i < kCursorRoleCount; ++i) {
        const char* key = CursorKey(static_cast<CursorRole>(i));
        cursorFiles[static_cast<std::size_t>(i)] = std::string(key) + ".cur";
        file.ReadFileName(kGeometrySection, key, cursorFiles[static_cast<std::size_t>(i)]);
    }

    file.ReadRgb(kGeometrySection, "BkDialogsColor", dialogColor, usedAlpha == 1);
    // Cleared first, so a skin without the key does not keep the previous skin's focus color; the
    // empty default marks the key as missing.
    focusColor.reset();
    const std::string focus = file.ReadText(kGeometrySection, "FocusColor", "", kColorChars);
    if (!focus.empty())
        focusColor = ParseRgb(focus, usedAlpha == 1, dialogColor);

    // Stays Unchanged on both early returns below: no transparency, or a type word that is neither
    // Polygon nor Ellipse.
    alphaShape = AlphaShape::Unchanged;
    if (hasTransparency == 0)
        return;
    alphaRegionType = file.ReadText(kGeometrySection, "AlphaRgnType", alphaRegionType, kWordChars);
    const bool polygon = SameWord(alphaRegionType, "Polygon");
    if (!polygon && !SameWord(alphaRegionType, "Ellipse"))
        return;
    alphaRegionPoints = file.ReadAlphaPoints(kGeometrySection, "AlphaRgnPoints");
    // One point read with "Ellipse" gives None, while the same point with "Polygon" is accepted.
    const std::size_t needed = polygon ? 1 : 2;
    if (alphaRegionPoints.size() < needed)
        alphaShape = AlphaShape::None;
    else
        alphaShape = polygon ? AlphaShape::Polygon : AlphaShape::Ellipse;
}

std::optional<std::string> SkinFilePath(const std::string& skinFolder, const std::string& fileName)
{
    namespace fs = std::filesystem;
    std::string name = fileName;
    std::replace(name.begin(), name.end(), '\\', '/');
    // Runs after the backslashes are replaced, so "\a.bmp" is caught as "/a.bmp". The colon test
    // catches "C:a.bmp", which a POSIX path would treat as relative.
    if (name.empty() || name.front() == '/' || (name.size() >= 2 && name[1] == ':'))
        return std::nullopt;
    const fs::path relative(name);
    // Compares whole path parts: "a..b.bmp" passes, but "x/../y.bmp" is refused although it would
    // stay inside.
    if (std::any_of(relative.begin(), relative.end(), [](const fs::path& part) { return part == ".."; }))
        return std::nullopt;
    const fs::path folder(skinFolder);
    const fs::path full = folder / relative;
    std::error_code error;
    // Resolves symbolic links in the part of the path that exists, so a link leading out of the
    // folder is noticed below; a file not there yet is no error.
    const fs::path realFolder = fs::weakly_canonical(folder, error);
    const fs::path realFull = error ? fs::path() : fs::weakly_canonical(full, error);
    if (error)
        return std::nullopt;
    const fs::path inside = realFull.lexically_relative(realFolder);
    if (inside.empty() || *inside.begin() == ".." || inside == ".")
        return std::nullopt;
    return full.string();
}
