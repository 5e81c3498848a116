// SPDX-License-Identifier: GPL-3.0-or-later
// power_off_dialog.h - the last ten seconds before a power-off, with a way to cancel it.
#pragma once

#include "ui/controls/skin_colored_dialog.h"

#include <QTimer>

class QLineEdit;

class PowerOffDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    // Counts down from seconds, one each tickMs, and closes accepted at 0.
    PowerOffDialog(int seconds, const QColor& dialogColor, QWidget* parent = nullptr, int tickMs = 1000);

    int SecondsLeft() const { return m_seconds; }
    // exec() then tells: true when the user cancelled the power-off.
    bool Cancelled() const { return result() == QDialog::Rejected; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnTick();

    int m_seconds;
    QLineEdit* m_secondsBox;
    QTimer m_timer;
};
