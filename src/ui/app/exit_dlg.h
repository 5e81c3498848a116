// exit_dlg.h - the question asked before the program ends: hide, exit or return.
#pragma once

#include "ui/controls/frame_dlg.h"

class QPushButton;

class CExitDlg : public CFrameDlg
{
    Q_OBJECT
public:
    enum class Choice { HideProgram, ExitProgram, Return };

    explicit CExitDlg(QWidget* parent = nullptr);
    // What the user chose; Return when the window was closed any other way.
    Choice GetChoice() const { return m_choice; }

private:
    Choice m_choice = Choice::Return;
};
