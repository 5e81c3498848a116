// SPDX-License-Identifier: GPL-3.0-or-later
// app_icon.cpp - gathers the icon's sizes from the resources.
#include "ui/app/app_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

QIcon AppIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        const QDir dir(QStringLiteral(":/icons"));
        for (const QString& name : dir.entryList(QDir::Files)) { // a name filter would build a pattern
            if (!name.endsWith(QStringLiteral(".png")))
                continue;
            // Read as what they are: a reader left to guess loads every picture plugin to ask it.
            QImageReader reader(dir.filePath(name), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull())
                result.addPixmap(QPixmap::fromImage(image));
        }
        return result;
    }();
    return icon;
}
