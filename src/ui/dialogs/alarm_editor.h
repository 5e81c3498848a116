// alarm_editor.h - the alarm store's editor: runs the alarm properties dialog modally.
#pragma once

#include "model/alarm_editor.h"

class QWidget;

class CAlarmEditor : public IAlarmEditor
{
public:
    // The dialog opens over the given window (the main window), or on its own without one.
    explicit CAlarmEditor(QWidget* parent = nullptr) : m_parent(parent) {}

    bool EditAlarm(CMsg& record, COleDateTime& date, bool isNew) override;

private:
    QWidget* m_parent;
};
