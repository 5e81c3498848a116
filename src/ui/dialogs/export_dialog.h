// SPDX-License-Identifier: GPL-3.0-or-later
// export_dialog.h - asks where the command file of the export goes.
#pragma once

#include "ui/controls/skin_colored_dialog.h"

class QLineEdit;

class ExportDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    static constexpr const char* kDefaultFileName = "ChimeWarden.cmd";

    // Starts with the data folder's "ChimeWarden.cmd"; the file chooser opens in that folder.
    ExportDialog(const QString& dataFolder, const QColor& dialogColor, QWidget* parent = nullptr);

    QString Path() const;
    void SetPath(const QString& path);

private:
    // The save-file chooser in the data folder; a chosen name replaces the path.
    void OnBrowse();

    QString m_dataFolder;
    QLineEdit* m_path;
};
