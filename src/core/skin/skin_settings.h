// SPDX-License-Identifier: GPL-3.0-or-later
// skin_settings.h - the skin-wide values of section "Geometry" and the safe paths of skin files.
#pragma once

#include "core/skin/skin_values.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Settings;
class SkinFile;

inline constexpr const char* kGeometrySection = "Geometry";
inline constexpr const char* kFallbackSkin = "Toaster";
inline constexpr const char* kSkinTooNewMessage =
    "This version of the product do not support this version of the skin. \nPlease update your product.";

// The eight cursor roles, in the order their keys are read.
enum class CursorRole { Main, MainConstructor, MoveMain, ElemConstructor, Button, Scale, Timer, MoveTimer };
inline constexpr int kCursorRoleCount = 8;
// "MainCursur", "MainConstructorCursor", ... : the key of a role; its default file is key + ".cur".
const char* CursorKey(CursorRole role);

// What the last read of the alpha region asks for.
enum class AlphaShape { Unchanged, None, Polygon, Ellipse };

struct SkinSettings
{
    int skinVersion = 1;
    int skinSubVersion = 1;
    int hasTransparency = 0;
    int usedAlpha = 0;
    static constexpr const char* kDefaultBkBmp = "BkBmp.bmp";
    static constexpr const char* kDefaultControlsBmp = "Controls.bmp";
    std::string bkBmp = kDefaultBkBmp;
    std::string controlsBmp = kDefaultControlsBmp;
    std::array<std::string, kCursorRoleCount> cursorFiles;
    RgbColor dialogColor = MakeRgb(227, 235, 253);
    // "FocusColor": the keyboard focus ring of the skinned controls; none given, the program
    // derives one from the dialog color.
    std::optional<RgbColor> focusColor;
    std::string alphaRegionType = "Null";
    AlphaShape alphaShape = AlphaShape::Unchanged;
    std::vector<SkinPoint> alphaRegionPoints;

    // Reads section "Geometry" of the current skin from file, which follows the skin that options
    // name. A skin newer than the program supports is refused: warn gets the message and
    // "Toaster" becomes the current skin of options for this and every later read. Keys a skin lacks keep the
    // values of the skin before it (dialog color, alpha region type); the picture and cursor names start from
    // their defaults on every load.
    void Load(Settings& options, const SkinFile& file, const std::function<void(const std::string&)>& warn);
};

// The skin folder of the current skin (skinFolder) joined with a file name that the skin gives. An absolute
// name, one that climbs out with "..", or one that resolves outside the folder gives nothing, so
// a skin cannot make the program read files elsewhere. Backslashes count as separators.
std::optional<std::string> SkinFilePath(const std::string& skinFolder, const std::string& fileName);
