// SPDX-License-Identifier: GPL-3.0-or-later
// message_boxes.cpp - the program's own error and warning boxes, on top of other windows.
#include "ui/app/message_boxes.h"

#include "core/model/alarm_store.h"

#include <QMessageBox>

namespace {
void ShowBox(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, ProgramCaption(), text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}
} // namespace

QString ProgramCaption()
{
    return QString::fromLatin1(AlarmStore::kCaption);
}

void ShowErrorBox(const QString& text)
{
    ShowBox(QMessageBox::Critical, text);
}

void ShowWarningBox(const QString& text)
{
    ShowBox(QMessageBox::Warning, text);
}
