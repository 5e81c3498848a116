// SPDX-License-Identifier: GPL-3.0-or-later
// exit_dialog.h - the question asked before the program ends: hide, exit or return.
#pragma once

#include "ui/controls/skin_colored_dialog.h"

class QPushButton;

class ExitDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    enum class Choice { HideProgram, ExitProgram, Return };

    explicit ExitDialog(const QColor& dialogColor, QWidget* parent = nullptr);
    // What the user chose; Return when the window was closed any other way.
    Choice GetChoice() const { return m_choice; }

private:
    Choice m_choice = Choice::Return;
};
