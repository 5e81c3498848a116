// messenger_dlg.h - the alarm message window: the alarm's time and text, Stop, snooze and Edit.
#pragma once

#include "ui/controls/frame_dlg.h"

class CMsg;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class CMessengerDlg : public CFrameDlg
{
    Q_OBJECT
public:
    // The window writes the chosen snooze straight into the record.
    explicit CMessengerDlg(CMsg& record, QWidget* parent = nullptr);

    // exec() gives a MessageChoice: Stop, Continue, Edit, or Closed for the close box and Escape.
    void reject() override;

    QString Heading() const;
    QString Message() const;

private:
    void OnSnoozeChosen(int index);

    CMsg& m_record;
    QLabel* m_heading;
    QPlainTextEdit* m_message;
    QComboBox* m_snooze;
    QPushButton* m_stop;
    QPushButton* m_continue;
};
