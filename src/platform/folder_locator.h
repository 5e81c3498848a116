// folder_locator.h - the user's special folders and error messages through Qt.
#pragma once

#include "settings/options.h"

class QtFolderLocator : public IFolderLocator
{
public:
    std::string DocumentsFolder() const override;
    std::string MusicFolder() const override;
    std::string ProgramMediaFolder() const override;
    void ShowError(const std::string& text) const override;
};
