// help_capture.cpp - catches the help pages the program opens instead of starting a browser.
#include "help_capture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

HelpCapture::HelpCapture() : m_oldDirectory(QDir::currentPath())
{
    QDir::setCurrent(QStringLiteral(CW_DATA_DIR));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
}

HelpCapture::~HelpCapture()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDir::setCurrent(m_oldDirectory);
}

void HelpCapture::Open(const QUrl& url)
{
    opened << QFileInfo(url.toLocalFile()).fileName();
}
