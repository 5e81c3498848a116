// main.cpp - Chime Warden Plus: starts the application.
#include "ui/app/almanac_dlg.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillfen"));
    QApplication::setApplicationName(QStringLiteral("Chime Warden Plus"));
    CAlmanacDlg window;
    window.show();
    return QApplication::exec();
}
