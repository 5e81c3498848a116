// SPDX-License-Identifier: GPL-3.0-or-later
// actions_page.cpp - the file to open when the alarm rings, and the shut-down option.
#include "ui/dialogs/actions_page.h"

#include "core/firing/alarm_actions.h"
#include "ui/dialogs/media_file_chooser.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Edits two actions of an alarm: opening a file and shutting the computer down. Load copies the
// record into fields and Refresh copies the fields into the controls; Save goes the other way,
// through ReadControls, and is the one step that writes the record. Browse and Try work on the
// page's own path, so the record stays as it was until Save. The file controls are enabled only
// while the run box is ticked.
QPushButton* Button(const char* text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}
} // namespace

ActionsPage::ActionsPage(AlarmActions& actions, Alarm& record, const QColor& dialogColor, QWidget* parent)
    : SkinColoredPage(dialogColor, parent), m_actions(actions), m_record(record)
{
    setObjectName(QStringLiteral("actionsPage"));
    m_runBox = new QCheckBox(QStringLiteral("Run (open) file:"), this);
    m_runBox->setObjectName(QStringLiteral("runFileCheck"));
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("runFileEdit"));
    m_browse = Button("Browse", "runBrowseButton", this);
    m_try = Button("Try", "runTryButton", this);
    m_shutDownBox = new QCheckBox(QStringLiteral("Shut down PC"), this);
    m_shutDownBox->setObjectName(QStringLiteral("shutDownCheck"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_runBox, 0, 0);
    grid->addWidget(m_path, 0, 1);
    grid->addWidget(m_browse, 0, 2);
    grid->addWidget(m_try, 0, 3);
    grid->addWidget(m_shutDownBox, 1, 0);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    // The clicked signal comes from the user and not from setChecked, so Refresh does not trigger
    // this handler and the constructor calls UpdateEnabled itself.
    connect(m_runBox, &QCheckBox::clicked, this, [this](bool on) {
        m_runFile = on;
        UpdateEnabled();
    });
    connect(m_browse, &QPushButton::clicked, this, &ActionsPage::OnBrowse);
    connect(m_try, &QPushButton::clicked, this, &ActionsPage::OnTry);

    // The order matters: Refresh shows what Load has read, and UpdateEnabled depends on the loaded
    // run flag.
    Load();
    Refresh();
    UpdateEnabled();
}

void ActionsPage::Load()
{
    m_runFile = (m_record.flags & AlarmFlag::RunFile) != 0;
    m_shutDown = (m_record.flags & AlarmFlag::ShutDown) != 0;
    m_runPath = QString::fromStdString(m_record.runFile);
}

void ActionsPage::Save()
{
    // Typing in the path and ticking the shut-down box update no field by themselves, so the
    // controls must be read before the record is written.
    ReadControls();
    SetFlag(m_record.flags, AlarmFlag::RunFile, m_runFile);
    SetFlag(m_record.flags, AlarmFlag::ShutDown, m_shutDown);
    m_record.runFile = m_runPath.toStdString();
}

void ActionsPage::SetUpRunFileChooser(QFileDialog& chooser)
{
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    // HideNameFilterDetails drops the part in round brackets from the display; the square brackets
    // keep the pattern visible. The working pattern * also matches names without a dot.
    chooser.setNameFilter(QStringLiteral("All files [*.*] (*)"));
}

void ActionsPage::ReadControls()
{
    m_runFile = m_runBox->isChecked();
    m_runPath = m_path->text();
    m_shutDown = m_shutDownBox->isChecked();
}

void ActionsPage::Refresh()
{
    m_runBox->setChecked(m_runFile);
    m_path->setText(m_runPath);
    m_shutDownBox->setChecked(m_shutDown);
}

void ActionsPage::UpdateEnabled()
{
    m_path->setEnabled(m_runFile);
    m_browse->setEnabled(m_runFile);
    m_try->setEnabled(m_runFile);
}

void ActionsPage::OnBrowse()
{
    QFileDialog chooser(this);
    SetUpRunFileChooser(chooser);
    QString path;
    // A cancelled chooser leaves both the field and the shown path as they were.
    if (RunFileChooser(chooser, path)) {
        m_runPath = path;
        m_path->setText(path);
    }
}

void ActionsPage::OnTry()
{
    // The path is taken from the edit because it may have been typed since the last read. It is
    // passed on as it stands, even when empty.
    m_runPath = m_path->text();
    m_actions.OpenOrRun(m_runPath.toStdString());
}
