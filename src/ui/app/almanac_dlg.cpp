// almanac_dlg.cpp - the main window.
#include "ui/app/almanac_dlg.h"

CAlmanacDlg::CAlmanacDlg(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Chime Warden"));
    resize(620, 380);
}
