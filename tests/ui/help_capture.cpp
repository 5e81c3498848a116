// help_capture.cpp - catches the help pages the program opens instead of starting a browser.
#include "help_capture.h"

#include "platform/desktop_opener.h"

#include <QDir>
#include <QFile>
#include <QTest>

HelpCapture::HelpCapture() : m_oldDirectory(QDir::currentPath())
{
    QDir::setCurrent(QStringLiteral(CW_DATA_DIR));
    const QString script = m_dir.filePath(QStringLiteral("opener"));
    QFile file(script);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("#!/bin/sh\nbasename \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    SetDesktopOpener({script});
}

HelpCapture::~HelpCapture()
{
    static_cast<void>(QTest::qWaitFor([] { return DesktopOpenersRunning() == 0; }, 10000));
    SetDesktopOpener({});
    QDir::setCurrent(m_oldDirectory);
}

QStringList HelpCapture::Opened() const
{
    static_cast<void>(QTest::qWaitFor([] { return DesktopOpenersRunning() == 0; }, 10000));
    QFile log(m_dir.filePath(QStringLiteral("opened")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
