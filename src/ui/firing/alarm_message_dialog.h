// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_message_dialog.h - the alarm message window: the alarm's time and text, Stop, snooze and Edit.
#pragma once

#include "core/firing/firing_windows.h"
#include "ui/controls/skin_colored_dialog.h"

#include <string>
#include <vector>

class Alarm;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class AlarmMessageDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    // The window writes the chosen snooze straight into the record.
    AlarmMessageDialog(Alarm& record, const QColor& dialogColor, QWidget* parent = nullptr);

    // The choice a result of exec() stands for: Stop (also Enter, as the default button), Continue,
    // Edit, or Closed for the close box and Escape.
    static MessageChoice choiceOf(int result) { return static_cast<MessageChoice>(result); }
    void reject() override;

    QString Heading() const;
    QString Message() const;
    // Lines about the alarm's actions (a sound that could not be played), below the text.
    void SetNotes(const std::vector<std::string>& notes);

private:
    void closeWith(MessageChoice choice) { done(static_cast<int>(choice)); }
    void OnSnoozeChosen(int index);

    Alarm& m_record;
    QString m_text;
    QLabel* m_heading;
    QPlainTextEdit* m_message;
    QComboBox* m_snooze;
    QPushButton* m_stop;
    QPushButton* m_continue;
};
