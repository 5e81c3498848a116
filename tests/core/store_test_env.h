// SPDX-License-Identifier: GPL-3.0-or-later
// store_test_env.h - a temporary data folder, an empty settings store, the settings over them
// and a fixed clock.
#pragma once

#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Gives a test its own data folder with Settings and AlarmFiles set to it, over a profile in
// memory and a clock that stands still, and deletes the folder at the end. The constructor makes
// the folder first, then the settings, then the files. ReadBytes and WriteBytes let tests examine
// or plant raw file contents.
class StoreTestEnv
{
public:
    explicit StoreTestEnv(const DateTime& now = DateTime(2024, 3, 13, 10, 0, 0)) : clock(now)
    {
        std::random_device rd;
        const std::string name = "cw_store_" + std::to_string(rd()) + std::to_string(rd());
        folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder);
        options.emplace(profile, locator, clock, Settings::SkinsLookup::Skip);
        options->dataFolder = folder.string() + "/";
        // Built only now, because the options must already name the data folder.
        files.emplace(*options);
    }
    ~StoreTestEnv()
    {
        // With an error code a failed removal does not throw, which in a destructor would end the
        // program.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    StoreTestEnv(const StoreTestEnv&) = delete;
    StoreTestEnv& operator=(const StoreTestEnv&) = delete;

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    MemoryProfileStore profile;
    NoFolderLocator locator;
    FixedClock clock;
    // Declared after the profile, locator and clock it is built from, so it is destroyed before
    // them.
    std::optional<Settings> options;
    std::optional<AlarmFiles> files; // the files of the data folder above
    std::filesystem::path folder;
};

// A file that cannot be opened gives an empty vector, just like an empty file.
inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
