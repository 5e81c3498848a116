// SPDX-License-Identifier: GPL-3.0-or-later
// exit_dialog.cpp - "Chime Warden: Exit warning" with its three buttons.
#include "ui/app/exit_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Lays out the warning text above a row of three buttons and turns a click into a stored choice
// and a dialog result. Each button's handler writes m_choice before done() ends the dialog, so the
// caller can read GetChoice() as soon as exec() returns. A window closed without a button leaves
// m_choice at its initial Return.
ExitDialog::ExitDialog(const QColor& dialogColor, QWidget* parent) : SkinColoredDialog(dialogColor, parent)
{
    setWindowTitle(QStringLiteral("Chime Warden: Exit warning"));
    auto* text =
        new QLabel(QStringLiteral("Usually you do not need exit this program.\n After exiting your alarm "
                                  "message loop will be terminated.\n Hide this program to continue "
                                  "its correct work."),
                   this);
    text->setObjectName(QStringLiteral("text"));
    auto* hide = new QPushButton(QStringLiteral("Hide Program"), this);
    hide->setObjectName(QStringLiteral("hideProgram"));
    // Enter hides the program, the choice that keeps the alarms running.
    hide->setDefault(true);
    auto* exit = new QPushButton(QStringLiteral("Exit Program"), this);
    exit->setObjectName(QStringLiteral("exitProgram"));
    auto* back = new QPushButton(QStringLiteral("Return"), this);
    back->setObjectName(QStringLiteral("return"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hide);
    buttons->addWidget(exit);
    buttons->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);

    const auto choose = [this](Choice choice) {
        return [this, choice] {
            m_choice = choice;
            // Hide and exit both give Accepted, so the result code cannot tell them apart; callers
            // must ask GetChoice().
            done(choice == Choice::Return ? Rejected : Accepted);
        };
    };
    connect(hide, &QPushButton::clicked, this, choose(Choice::HideProgram));
    connect(exit, &QPushButton::clicked, this, choose(Choice::ExitProgram));
    connect(back, &QPushButton::clicked, this, choose(Choice::Return));
}
