// main.cpp - Chime Warden Plus: starts the application.
#include "platform/folder_locator.h"
#include "settings/options.h"
#include "ui/app/almanac_dlg.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quillfen"));
    QApplication::setApplicationName(QStringLiteral("Chime Warden Plus"));
    QtFolderLocator folders;
    COptions options(folders);
    SetOptions(&options);
    CAlmanacDlg window;
    window.LoadAllGeometry();
    window.show();
    const int result = QApplication::exec();
    SetOptions(nullptr);
    return result;
}
