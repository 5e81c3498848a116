// almanac_dlg.h - the main window: clock face, calendar, timer, texts and buttons.
#pragma once

#include <QWidget>

class CAlmanacDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CAlmanacDlg(QWidget* parent = nullptr);
};
