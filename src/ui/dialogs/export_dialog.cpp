// SPDX-License-Identifier: GPL-3.0-or-later
// export_dialog.cpp - asks where the command file of the export goes.
#include "ui/dialogs/export_dialog.h"

#include "ui/dialogs/media_file_chooser.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Collects the path for the export in a line edit, where it can be typed or filled in by the
// Browse chooser. The dialog writes no file itself; its user reads Path() once exec() reports
// acceptance.
ExportDialog::ExportDialog(const QString& dataFolder, const QColor& dialogColor, QWidget* parent)
    : SkinColoredDialog(dialogColor, parent), m_dataFolder(dataFolder)
{
    setWindowTitle(QStringLiteral("Export"));
    // The name is appended without a separator, so the data folder has to end with one: "/data/"
    // gives "/data/ChimeWarden.cmd".
    m_path = new QLineEdit(m_dataFolder + QLatin1String(kDefaultFileName), this);
    m_path->setObjectName(QStringLiteral("pathEdit"));
    m_path->setMinimumWidth(320);
    auto* browse = new QPushButton(QStringLiteral("Browse"), this);
    browse->setObjectName(QStringLiteral("browseButton"));
    // Otherwise Browse would take Enter while it has the focus, in place of OK.
    browse->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pathRow);
    layout->addWidget(buttons);

    connect(browse, &QPushButton::clicked, this, &ExportDialog::OnBrowse);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString ExportDialog::Path() const
{
    return m_path->text();
}

void ExportDialog::SetPath(const QString& path)
{
    m_path->setText(path);
}

void ExportDialog::OnBrowse()
{
    QFileDialog chooser(this, QString(), m_dataFolder, QStringLiteral("Command files [*.cmd] (*.cmd)"));
    chooser.setObjectName(QStringLiteral("exportChooser"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    // An existing file is accepted here without a question about overwriting it.
    chooser.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    chooser.selectFile(QLatin1String(kDefaultFileName));
    // RunFileChooser writes to path only when it returns true, so a cancelled chooser or a path
    // over kMaxChosenPathLength leaves the typed text alone.
    QString path = m_path->text();
    if (RunFileChooser(chooser, path))
        m_path->setText(path);
}
