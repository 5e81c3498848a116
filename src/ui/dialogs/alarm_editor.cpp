// alarm_editor.cpp - the store's edit flow opens the alarm properties dialog.
#include "ui/dialogs/alarm_editor.h"

#include "ui/dialogs/edit_alarm_dlg.h"

bool CAlarmEditor::EditAlarm(CMsg& record, COleDateTime& date, bool isNew)
{
    CEditAlarmDlg dialog(date, record, isNew, m_parent);
    return dialog.exec() == QDialog::Accepted;
}
