// SPDX-License-Identifier: GPL-3.0-or-later
// media_file_chooser.cpp - choosing sound files, starting where the settings say.
#include "ui/dialogs/media_file_chooser.h"

#include <QDir>
#include <QFileDialog>

QString MediaFilesFilter()
{
    // Every format the player decodes here; the desktop's own sounds are .oga.
    const QStringList kinds{QStringLiteral("wav"), QStringLiteral("mp3"),  QStringLiteral("ogg"),
                            QStringLiteral("oga"), QStringLiteral("flac"), QStringLiteral("opus")};
    QStringList shown, patterns;
    for (const QString& kind : kinds) {
        shown << QStringLiteral("*.") + kind;
        patterns << QStringLiteral("*.") + kind << QStringLiteral("*.") + kind.toUpper();
    }
    return QStringLiteral("Media Files [%1] (%2)")
        .arg(shown.join(QLatin1Char(';')), patterns.join(QLatin1Char(' ')));
}

void SetUpMediaChooser(QFileDialog& chooser, const QString& folder)
{
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    // The file system here tells case apart; a sound named LOUD.WAV is still a sound.
    chooser.setNameFilter(MediaFilesFilter());
    if (!folder.isEmpty() && QDir(folder).exists())
        chooser.setDirectory(folder);
}

bool RunFileChooser(QFileDialog& chooser, QString& path)
{
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    const QString chosen = QDir::toNativeSeparators(chooser.selectedFiles().constFirst());
    if (chosen.isEmpty() || chosen.size() > kMaxChosenPathLength)
        return false;
    path = chosen;
    return true;
}

bool ChooseMediaFile(QWidget* owner, const QString& folder, QString& path)
{
    QFileDialog chooser(owner);
    SetUpMediaChooser(chooser, folder);
    return RunFileChooser(chooser, path);
}
