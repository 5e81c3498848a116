// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_controls.cpp - named buttons, a drop-down's text without a choice, the help key.
#include "ui/dialogs/dialog_controls.h"

#include "ui/app/help_viewer.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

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
