// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_controls.h - small pieces shared by the dialogs: named buttons, the text a drop-down box
// shows while no entry is chosen, the help key, and the Try of a sound file.
#pragma once

#include <string>

class AlarmActions;
class QComboBox;
class DesktopOpener;
class QLabel;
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
// The hidden line under a Try button that says when the file tried cannot be played.
QLabel* TryProblemLabel(QWidget* parent);
// Plays the file as Try does; when it cannot be played the label (if still there) says so.
void TrySoundFile(AlarmActions& actions, const std::string& file, bool repeat, QLabel* problem);
