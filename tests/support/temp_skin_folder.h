// SPDX-License-Identifier: GPL-3.0-or-later
// temp_skin_folder.h - a working directory with Skins/<name>/ for one test, left and removed at
// the end; the skins it adds become the current skin of the settings it is given.
#pragma once

#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "core/skin/skin_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// The first section of a skin of the current version, for skins that tests write.
inline const std::string kCurrentSkinGeometry = "[Geometry]\nSkinVersion=2\nSkinSubVersion=1\n";

class TempSkinFolder
{
public:
    explicit TempSkinFolder(Settings& settings) : m_settings(settings)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cwskin-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data());
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_root);
        std::filesystem::create_directory("Skins");
    }
    ~TempSkinFolder()
    {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TempSkinFolder(const TempSkinFolder&) = delete;
    TempSkinFolder& operator=(const TempSkinFolder&) = delete;

    // Writes Skins/<skin>/<skin>.ini and makes <skin> the current skin.
    void AddSkin(const std::string& skin, const std::string& ini, bool makeCurrent = true)
    {
        std::filesystem::create_directories(Folder(skin));
        WriteFile(skin, skin + ".ini", ini);
        if (makeCurrent)
            m_settings.SetCurrentSkin(skin);
    }
    void WriteFile(const std::string& skin, const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Folder(skin) / name, std::ios::binary) << bytes;
    }
    std::string ReadIni(const std::string& skin) const
    {
        std::ifstream in(Folder(skin) / (skin + ".ini"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::path Folder(const std::string& skin) const { return m_root / "Skins" / skin; }
    const std::filesystem::path& Root() const { return m_root; }

private:
    Settings& m_settings;
    std::filesystem::path m_root;
    std::filesystem::path m_previous;
};

// Settings of their own over a memory store, a temporary skins folder, and the geometry file of
// the skin they name: what a test of skin reading needs and nothing of the program's.
struct TempSkinSettings
{
    MemoryProfileStore store;
    NoFolderLocator folders;
    SystemClock clock;
    Settings settings{store, folders, clock, Settings::SkinsLookup::Skip};
    TempSkinFolder folder{settings};
    SkinFile file{settings};
};
