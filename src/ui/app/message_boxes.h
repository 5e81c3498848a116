// SPDX-License-Identifier: GPL-3.0-or-later
// message_boxes.h - the program's own error and warning boxes, on top of other windows.
#pragma once

#include <QString>

// "Chime Warden Plus": the title of the program's message boxes.
QString ProgramCaption();
// "Chime Warden Plus" with the error icon.
void ShowErrorBox(const QString& text);
// "Chime Warden Plus" with the warning icon.
void ShowWarningBox(const QString& text);
