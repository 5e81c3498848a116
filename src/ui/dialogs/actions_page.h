// SPDX-License-Identifier: GPL-3.0-or-later
// actions_page.h - the "Actions" page: a file or program to open, and shutting the computer down.
#pragma once

#include "core/model/alarm.h"
#include "ui/controls/skin_colored_dialog.h"
#include "ui/dialogs/alarm_page.h"

class AlarmActions;

class QCheckBox;
class QFileDialog;
class QLineEdit;
class QPushButton;

class ActionsPage : public SkinColoredPage, public AlarmPage
{
    Q_OBJECT
public:
    ActionsPage(AlarmActions& actions, Alarm& record, const QColor& dialogColor, QWidget* parent = nullptr);

    void Load() override;
    // Writes the run and shut-down bits and the path (kept even when running is switched off).
    void Save() override;

    // Sets up the chooser of Browse: any existing file.
    static void SetUpRunFileChooser(QFileDialog& chooser);

private:
    void ReadControls();
    void Refresh();
    void UpdateEnabled();
    void OnBrowse();
    void OnTry();

    AlarmActions& m_actions;
    Alarm& m_record;
    bool m_runFile = false;
    QString m_runPath;
    bool m_shutDown = false;

    QCheckBox* m_runBox = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_try = nullptr;
    QCheckBox* m_shutDownBox = nullptr;
};
