// alarm_editor.h - the alarm store's editor: runs the alarm properties dialog modally.
#pragma once

#include "core/model/alarm_editor.h"

class QWidget;

class DialogAlarmEditor : public AlarmEditor
{
public:
    // The dialog opens over the given window (the main window), or on its own without one.
    explicit DialogAlarmEditor(QWidget* parent = nullptr) : m_parent(parent) {}

    bool EditAlarm(Alarm& record, DateTime& date, bool isNew) override;

private:
    QWidget* m_parent;
};
