// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_controls.cpp - named buttons, a drop-down's text without a choice, the help key, Try.
#include "ui/dialogs/dialog_controls.h"

#include "core/firing/alarm_actions.h"
#include "ui/app/help_viewer.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

// Builds small widgets and runs small actions for the dialogs, keeping no state between calls. The
// label made by TryProblemLabel is meant for TrySoundFile, which hides it before each attempt and
// shows it only from the failure callback.
QPushButton* DialogButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void SetTextWithoutChoice(QComboBox* box, const QString& text)
{
    QPalette palette = box->palette();
    // Qt draws placeholder text paler than an entry, so it gets the colour of normal text here.
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::Text));
    box->setPalette(palette);
    box->setPlaceholderText(text);
}

bool HandleHelpKey(const QKeyEvent* event, const char* topic, DesktopOpener& desktop)
{
    if (event->key() != Qt::Key_F1)
        return false;
    OpenHelp(desktop, QLatin1String(topic));
    return true;
}

QLabel* TryProblemLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("tryProblemText"));
    label->setWordWrap(true);
    label->hide();
    return label;
}

void TrySoundFile(AlarmActions& actions, const std::string& file, bool repeat, QLabel* problem)
{
    problem->hide();
    // The callback can outlive the label, for instance when the dialog closes first. QPointer then
    // reads as null and the message is dropped.
    actions.TrySoundFile(file, repeat, [label = QPointer<QLabel>(problem)](const std::string& failed) {
        if (!label)
            return;
        label->setText(
            QStringLiteral("The sound %1 could not be played.").arg(QString::fromStdString(failed)));
        label->show();
    });
}
