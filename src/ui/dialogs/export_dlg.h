// export_dlg.h - asks where the command file of the export goes.
#pragma once

#include "ui/controls/frame_dlg.h"

class QLineEdit;

class CExportDlg : public CFrameDlg
{
    Q_OBJECT
public:
    static constexpr const char* kDefaultFileName = "ChimeWarden.cmd";

    // Starts with the data folder's "ChimeWarden.cmd".
    explicit CExportDlg(QWidget* parent = nullptr);

    QString Path() const;
    void SetPath(const QString& path);

private:
    // The save-file chooser in the data folder; a chosen name replaces the path.
    void OnBrowse();

    QLineEdit* m_path;
};
