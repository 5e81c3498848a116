// folder_locator.h - the user's special folders and error messages through Qt.
#pragma once

#include "core/settings/settings.h"

class QtFolderLocator : public FolderLocator
{
public:
    std::string DocumentsFolder() const override;
    std::string MusicFolder() const override;
    std::string ProgramMediaFolder() const override;
    void ShowError(const std::string& text) const override;
    // $XDG_DATA_HOME/chime-warden/Skins (~/.local/share/chime-warden/Skins); made when a skin is
    // first copied there.
    std::string UserSkinsFolder() const override;
    bool IsWritable(const std::string& path) const override;
};
