// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_alarm_editor.cpp - the store's edit flow opens the alarm properties dialog.
#include "ui/dialogs/dialog_alarm_editor.h"

#include "core/settings/settings.h"
#include "ui/dialogs/alarm_dialog.h"

bool DialogAlarmEditor::EditAlarm(Alarm& record, DateTime& date, bool isNew)
{
    AlarmDialog dialog(m_actions, date, record, isNew, m_clock, m_desktop, m_dialogColor,
                       QString::fromStdString(m_options.MediaStartFolder()), m_parent);
    return dialog.exec() == QDialog::Accepted;
}
