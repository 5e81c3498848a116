// SPDX-License-Identifier: GPL-3.0-or-later
// skin_geometry_fuzz.cpp - any text as a skin's geometry file: the skin-wide values, every
// element's placement and region, the alpha region and the clock hands load without fault.
#include "fuzz_check.h"

#include "core/clockface/hand.h"
#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "core/skin/element_geometry.h"
#include "core/skin/element_table.h"
#include "core/skin/skin_file.h"
#include "core/skin/skin_settings.h"
#include "core/skin/skin_values.h"
#include "ui/skin/skin_region.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
constexpr const char* kSkin = "Fuzz";

void UseRegion(const QRegion& region)
{
    (void)region.boundingRect();
    (void)region.rectCount();
}

// Settings of the fuzzer's own, naming its skin in the working folder, and that skin's file.
struct FuzzSkin
{
    MemoryProfileStore store;
    NoFolderLocator folders;
    SystemClock clock;
    Settings settings{store, folders, clock, Settings::SkinsLookup::Skip};
    SkinFile file{settings};
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string folder = (fs::temp_directory_path() / "cw-skin-fuzz-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        std::abort();
    fs::current_path(folder);
    fs::create_directories(fs::path("Skins") / kSkin);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FuzzSkin fuzzSkin; // made in the working folder chosen above
    Settings& settings = fuzzSkin.settings;
    SkinFile& file = fuzzSkin.file;
    settings.SetCurrentSkin(kSkin);
    std::ofstream(settings.SkinGeometryFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const SkinReadBatch reading(file); // the file once, not once per value
    SkinSettings skin;
    skin.Load(settings, file, [](const std::string&) {});
    if (skin.alphaShape == AlphaShape::Polygon || skin.alphaShape == AlphaShape::Ellipse)
        UseRegion(AlphaShapeRegion(skin.alphaShape, skin.alphaRegionPoints));
    for (const std::string& cursor : skin.cursorFiles)
        (void)SkinFilePath(settings.SkinFolder(), cursor);
    (void)SkinFilePath(settings.SkinFolder(), skin.bkBmp);

    int centreX = 0, centreY = 0;
    for (const ElementPlacement& placement : BuiltInElements()) {
        ElementGeometry element(placement.name);
        SetBuiltInDefaults(element);
        element.Load(file);
        if (const auto region = ElementRegion(element.params))
            UseRegion(*region);
        if (placement.name == "Clock Scale")
            centreX = element.params.width / 2, centreY = element.params.height / 2;
    }

    for (Hand& hand : BuiltInHands()) {
        file.ReadHandPoints("Scale Hands", hand.name + "TopPoints", hand.top);
        file.ReadHandPoints("Scale Hands", hand.name + "BottomPoints", hand.bottom);
        file.ReadInts("Scale Hands", hand.name + "CenterPoint", {&hand.pivot.x, &hand.pivot.y}, kPointChars);
        for (const double angle : HandAngles(10, 10, 30))
            (void)TurnHand(hand, angle, centreX, centreY);
    }
    return 0;
}
