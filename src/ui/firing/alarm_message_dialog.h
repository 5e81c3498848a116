// messenger_dlg.h - the alarm message window: the alarm's time and text, Stop, snooze and Edit.
#pragma once

#include "ui/controls/skin_colored_dialog.h"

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
    explicit AlarmMessageDialog(Alarm& record, QWidget* parent = nullptr);

    // exec() gives a MessageChoice: Stop, Continue, Edit, or Closed for the close box and Escape.
    void reject() override;

    QString Heading() const;
    QString Message() const;

private:
    void OnSnoozeChosen(int index);

    Alarm& m_record;
    QLabel* m_heading;
    QPlainTextEdit* m_message;
    QComboBox* m_snooze;
    QPushButton* m_stop;
    QPushButton* m_continue;
};
