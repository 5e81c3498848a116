// SPDX-License-Identifier: GPL-3.0-or-later
// folder_listing.h - the names of a folder's entries. The standard library builds a whole path for
// each entry it lists, which over ten thousand day files costs more than reading them in; the
// platform layer lists the names alone.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class FolderListing
{
public:
    virtual ~FolderListing() = default;
    // Calls `found` with the name of each entry of `folder` but "." and "..", in no set order;
    // nothing when the folder cannot be read.
    virtual void ForEachName(const std::string& folder,
                             const std::function<void(std::string_view name)>& found) const;

    // The listing through std::filesystem.
    static const FolderListing& Standard();
};
