// SPDX-License-Identifier: GPL-3.0-or-later
// folder_listing.cpp - a folder's names through std::filesystem.
#include "core/model/folder_listing.h"

#include <filesystem>

void FolderListing::ForEachName(const std::string& folder,
                                const std::function<void(std::string_view name)>& found) const
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // The name is what follows the last separator: taking it apart as a path costs more.
        const std::string& path = it->path().native();
        found(
            std::string_view(path).substr(path.find_last_of(std::filesystem::path::preferred_separator) + 1));
    }
}

const FolderListing& FolderListing::Standard()
{
    static const FolderListing standard;
    return standard;
}
