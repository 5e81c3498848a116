// timer_dlg.h - the message at the end of a countdown: how many minutes have passed, and OK.
#pragma once

#include "ui/controls/frame_dlg.h"

class QLabel;

class CTimerDlg : public CFrameDlg
{
    Q_OBJECT
public:
    explicit CTimerDlg(const QString& message, QWidget* parent = nullptr);

    QString Message() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_message;
};
