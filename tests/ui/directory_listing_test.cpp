// SPDX-License-Identifier: GPL-3.0-or-later
// The system's directory listing names what the standard library's does, and the day files the
// index finds through it.
#include "core/model/alarm_file_index.h"
#include "core/store_test_env.h"
#include "platform/directory_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {
// A multiset ignores the order in which names are reported but keeps repeats, so a name listed
// twice makes the comparison fail.
std::multiset<std::string> Names(const FolderListing& listing, const std::string& folder)
{
    std::multiset<std::string> names;
    listing.ForEachName(folder, [&](std::string_view name) { names.emplace(name); });
    return names;
}
} // namespace

TEST(DirectoryListing, NamesWhatTheStandardListingNames)
{
    StoreTestEnv env;
    const std::filesystem::path folder = env.folder;
    // The names cover mixed case, a space, a leading dot and bytes that are not valid UTF-8, which
    // must come through unchanged.
    for (const char* name : {"BA_2024_03_13.alm", "ba_2024_03_14.ALM", "Templates.alm", "with space.txt",
                             "\xff\xfe odd bytes", ".hidden"})
        std::ofstream(folder / name) << "x";
    std::filesystem::create_directory(folder / "BA_2024_03_15.alm");
    // The link's target is never created, so a listing that followed links could lose this name.
    std::filesystem::create_symlink(folder / "gone", folder / "BA_2024_03_16.alm");

    const DirectoryListing system;
    // The same folder is listed with and without a trailing slash.
    for (const std::string& at : {folder.string(), folder.string() + "/"}) {
        const auto names = Names(system, at);
        EXPECT_EQ(names, Names(FolderListing::Standard(), at)) << at;
        EXPECT_EQ(names.count("BA_2024_03_15.alm"), 1u);
        EXPECT_EQ(names.count("."), 0u);
        EXPECT_EQ(names.count(".."), 0u);
    }
    EXPECT_TRUE(Names(system, (folder / "missing").string()).empty());
    EXPECT_TRUE(Names(system, (folder / "with space.txt").string()).empty()); // not a folder

    // Each listing gets its own index, and the paths are sorted because directory order is
    // unspecified.
    const auto scanned = [&](const FolderListing& listing) {
        AlarmFileIndex index(*env.options, env.clock, listing);
        index.ScanFiles();
        std::vector<std::string> paths = index.FilePaths();
        std::sort(paths.begin(), paths.end());
        return paths;
    };
    const std::vector<std::string> paths = scanned(system);
    EXPECT_EQ(paths, scanned(FolderListing::Standard()));
    // ba_2024_03_14.ALM counts despite its case, while Templates.alm and the other three names do
    // not.
    EXPECT_EQ(paths.size(), 4u); // the two files, the folder and the dangling link of day names
}
