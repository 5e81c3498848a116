// SPDX-License-Identifier: GPL-3.0-or-later
// power_off_dialog.cpp - the last ten seconds before a power-off, with a way to cancel it.
#include "ui/firing/power_off_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shows a modal countdown that ends either accepted, when the seconds run out, or rejected, when
// the user cancels. The timer is only prepared here; showEvent starts it, so no time is lost
// before the window is visible. OnTick lowers the count and accepts at zero, while the button,
// Escape and the close box reject. Both ways pass through done, and Cancelled reads the result it
// leaves.
PowerOffDialog::PowerOffDialog(int seconds, const QColor& dialogColor, QWidget* parent, int tickMs)
    : SkinColoredDialog(dialogColor, parent,
                        Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_seconds(seconds)
{
    setWindowTitle(QStringLiteral("Chime Warden Shut Down "));
    setModal(true);

    auto* notice = new QLabel(
        QStringLiteral("The Shut Down property of the Alarm is switched on. The computer will be shut down."),
        this);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    m_secondsBox = new QLineEdit(QString::number(seconds), this);
    m_secondsBox->setObjectName(QStringLiteral("secondsBox"));
    m_secondsBox->setReadOnly(true);
    // Without focus here, the keyboard stays with the Cancel button.
    m_secondsBox->setFocusPolicy(Qt::NoFocus);
    m_secondsBox->setFixedWidth(32);
    auto* remain = new QLabel(QStringLiteral("seconds remain."), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel Shuting Down"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setDefault(true);

    auto* count = new QHBoxLayout;
    count->addStretch(1);
    count->addWidget(m_secondsBox);
    count->addWidget(remain);
    count->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel, 2);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addLayout(count);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    m_timer.setInterval(tickMs);
    connect(&m_timer, &QTimer::timeout, this, &PowerOffDialog::OnTick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PowerOffDialog::showEvent(QShowEvent* event)
{
    SkinColoredDialog::showEvent(event);
    // A window can be shown more than once, for instance when restored after being minimised.
    // Starting a running QTimer begins its interval again, which would lengthen the current
    // second.
    if (!m_timer.isActive())
        m_timer.start();
}

void PowerOffDialog::done(int result)
{
    // Stopped before the result is set: a tick after a cancel could otherwise reach zero and turn
    // the rejected result into an accepted one.
    m_timer.stop();
    SkinColoredDialog::done(result);
}

void PowerOffDialog::OnTick()
{
    --m_seconds;
    m_secondsBox->setText(QString::number(m_seconds));
    // From 10 the first tick shows 9 and the tenth closes the window. A start at 0 or below closes
    // on the first tick.
    if (m_seconds <= 0)
        accept();
}
