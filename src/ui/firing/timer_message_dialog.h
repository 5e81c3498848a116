// SPDX-License-Identifier: GPL-3.0-or-later
// timer_message_dialog.h - the message at the end of a countdown: how many minutes have passed, and OK.
#pragma once

#include "ui/controls/skin_colored_dialog.h"

#include <string>
#include <vector>

class QLabel;

class TimerMessageDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    TimerMessageDialog(const QString& message, const QColor& dialogColor, QWidget* parent = nullptr);

    QString Message() const;
    // Lines about the timer's sound (one that could not be played), below the message.
    void SetNotes(const std::vector<std::string>& notes);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_message;
    QString m_text;
};
