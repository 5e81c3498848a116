// SPDX-License-Identifier: GPL-3.0-or-later
// message_boxes.cpp - the program's own error and warning boxes, on top of other windows.
#include "ui/app/message_boxes.h"

#include <QMessageBox>

namespace {
void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, QStringLiteral("Chime Warden Plus"), text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}
} // namespace

void ShowErrorBox(const QString& text)
{
    ShowBox(QMessageBox::Critical, text);
}

void ShowWarningBox(const QString& text)
{
    ShowBox(QMessageBox::Warning, text);
}
