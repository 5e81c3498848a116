// SPDX-License-Identifier: GPL-3.0-or-later
// directory_listing.cpp - opendir and readdir: a name per entry, with no path built for it.
#include "platform/directory_listing.h"

#include <dirent.h>

#include <cstring>
#include <memory>

void DirectoryListing::ForEachName(const std::string& folder,
                                   const std::function<void(std::string_view name)>& found) const
{
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.empty() ? "." : folder.c_str()), &closedir);
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir.get())) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        found(name);
    }
}
