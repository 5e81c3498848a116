// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_page.cpp - the pages' way back to their dialog's OK button.
#include "ui/dialogs/alarm_page.h"

#include <QDialog>
#include <QPushButton>

void FocusDialogOk(QWidget* widget)
{
    QWidget* parent = widget;
    for (int step = 0; parent && step < 10; ++step, parent = parent->parentWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(parent)) {
            if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton")))
                ok->setFocus();
            return;
        }
    }
}
