// SPDX-License-Identifier: GPL-3.0-or-later
// media_file_chooser.h - the open-file chooser for sound and music files.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// Paths longer than this are refused, as the chooser's buffer holds no more.
constexpr int kMaxChosenPathLength = 1023;

// "Media Files [*.wav;*.mp3;...]" with the patterns of every audio format the player decodes.
QString MediaFilesFilter();
// Sets up a chooser for existing media files (MediaFilesFilter()) that opens in the
// given folder (the media start folder of the settings); without an existing one the system
// chooses where it opens.
void SetUpMediaChooser(QFileDialog& chooser, const QString& folder);
// Lets the user choose a media file, starting in folder. True with the path in `path` when one
// was chosen; a cancelled chooser leaves `path` as it was.
bool ChooseMediaFile(QWidget* owner, const QString& folder, QString& path);
// Runs a set-up chooser; the same contract as ChooseMediaFile.
bool RunFileChooser(QFileDialog& chooser, QString& path);
