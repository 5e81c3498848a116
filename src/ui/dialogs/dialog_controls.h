// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_controls.h - small pieces shared by the list and options dialogs: named buttons, the
// text a drop-down box shows while no entry is chosen, and the help key.
#pragma once

class QComboBox;
class DesktopOpener;
class QKeyEvent;
class QPushButton;
class QString;
class QWidget;

// A push button with an object name that does not take Enter for itself (OK does).
QPushButton* DialogButton(const QString& text, const QString& name, QWidget* parent);
// The box shows the text, looking like an entry, whenever no entry is chosen.
void SetTextWithoutChoice(QComboBox* box, const QString& text);
// Opens the topic's help page when the key is F1; true when the key was handled.
bool HandleHelpKey(const QKeyEvent* event, const char* topic, DesktopOpener& desktop);
