// SPDX-License-Identifier: GPL-3.0-or-later
// timer_message_dialog.cpp - the message at the end of a countdown, modal and on top of all windows.
#include "ui/firing/timer_message_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the end-of-countdown message with an OK button, staying above other windows. The original
// message is kept in m_text apart from the label, so that SetNotes can rebuild the label's text
// each time it is called. Each show event also raises and activates the window.
TimerMessageDialog::TimerMessageDialog(const QString& message, const QColor& dialogColor, QWidget* parent)
    : SkinColoredDialog(dialogColor, parent,
                        Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_text(message)
{
    setWindowTitle(QStringLiteral("Chime Warden: Timer Message"));
    setModal(true);

    m_message = new QLabel(message, this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setAlignment(Qt::AlignCenter);
    // Characters such as < in a message or note appear as typed instead of being read as rich
    // text.
    m_message->setTextFormat(Qt::PlainText);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok, 2);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message, 1);
    layout->addLayout(buttons);
    setMinimumSize(224, 102);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

// Gives the text on display, with notes included once SetNotes has added them.
QString TimerMessageDialog::Message() const
{
    return m_message->text();
}

void TimerMessageDialog::SetNotes(const std::vector<std::string>& notes)
{
    // Starting from m_text makes each call replace the earlier notes, and an empty list brings
    // back the bare message.
    QString text = m_text;
    for (const std::string& note : notes)
        text += QStringLiteral("\n\n") + QString::fromStdString(note);
    // A long note wraps instead of widening the window; the bare message keeps its own line
    // breaks.
    m_message->setWordWrap(!notes.empty());
    m_message->setText(text);
}

void TimerMessageDialog::showEvent(QShowEvent* event)
{
    SkinColoredDialog::showEvent(event);
    // It comes up in front of whatever the user is doing.
    raise();
    activateWindow();
}
