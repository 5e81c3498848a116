// SPDX-License-Identifier: GPL-3.0-or-later
// Files and settings that cannot be what they claim: a folder where a skin file should be, a
// skin name that leads out of the skins folder.
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "core/skin/ini_file.h"
#include "store_test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(UnreadableInput, AFolderInPlaceOfAnIniFileReadsAsMissing)
{
    StoreTestEnv env;
    const std::string folder = env.Path("Crash.ini");
    std::filesystem::create_directory(folder);
    IniFile file(std::string("[a]\nk=v\n"));
    EXPECT_FALSE(file.Read(folder));
    EXPECT_EQ(file.Text(), "");
    EXPECT_EQ(ReadIniText(folder, "a", "k", "default", 31), "default");
    EXPECT_FALSE(WriteIniText(folder, "a", "k", "v"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(UnreadableInput, ASkinNameThatLeadsOutOfTheSkinsFolderIsNotTaken)
{
    StoreTestEnv env;
    const struct
    {
        std::string stored;
        std::string taken;
    } cases[] = {{"Night", "Night"}, {"../../etc", "Toaster"},
                 {"a/b", "Toaster"}, {"..", "Toaster"},
                 {".", "Toaster"},   {"back\\slash", "Toaster"},
                 {"", ""},           {std::string("\0\0", 2), "Toaster"}};
    for (const auto& c : cases) {
        env.options->skinName = "Toaster";
        env.profile.WriteString("Options", "sCurSking", c.stored);
        env.options->Load();
        EXPECT_EQ(env.options->skinName, c.taken) << c.stored;
    }
}

} // namespace
