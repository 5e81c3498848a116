// SPDX-License-Identifier: GPL-3.0-or-later
// app_icon.cpp - gathers the icon's sizes from the resources.
#include "ui/app/app_icon.h"

#include <QDir>

QIcon AppIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        const QDir dir(QStringLiteral(":/icons"));
        for (const QString& name :
             dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.svg")}, QDir::Files))
            result.addFile(dir.filePath(name));
        return result;
    }();
    return icon;
}
