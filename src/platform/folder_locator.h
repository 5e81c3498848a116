// SPDX-License-Identifier: GPL-3.0-or-later
// folder_locator.h - the user's special folders through Qt; error messages go to the caller.
#pragma once

#include "core/settings/settings.h"

#include <QString>

#include <functional>

class QtFolderLocator : public FolderLocator
{
public:
    using ShowErrorFunction = std::function<void(const QString& text)>;
    // Error messages go to showError (none when it is empty).
    explicit QtFolderLocator(ShowErrorFunction showError) : m_showError(std::move(showError)) {}

    std::string DocumentsFolder() const override;
    std::string MusicFolder() const override;
    std::string ProgramMediaFolder() const override;
    void ShowError(const std::string& text) const override;
    // $XDG_DATA_HOME/chime-warden/Skins (~/.local/share/chime-warden/Skins); made when a skin is
    // first copied there.
    std::string UserSkinsFolder() const override;
    bool IsWritable(const std::string& path) const override;

private:
    ShowErrorFunction m_showError;
};
