// SPDX-License-Identifier: GPL-3.0-or-later
// directory_listing.h - a folder's names read straight from the system's directory stream.
#pragma once

#include "core/model/folder_listing.h"

class DirectoryListing : public FolderListing
{
public:
    void ForEachName(const std::string& folder,
                     const std::function<void(std::string_view name)>& found) const override;
};
