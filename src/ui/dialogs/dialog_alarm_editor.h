// alarm_editor.h - the alarm store's editor: runs the alarm properties dialog modally.
#pragma once

#include "core/model/alarm_editor.h"
#include "core/model/clock.h"

class QWidget;

class DialogAlarmEditor : public AlarmEditor
{
public:
    // The dialog opens over the given window (the main window), or on its own without one, and
    // takes today and now from the clock.
    explicit DialogAlarmEditor(const Clock& clock, QWidget* parent = nullptr)
        : m_clock(clock), m_parent(parent)
    {}

    bool EditAlarm(Alarm& record, DateTime& date, bool isNew) override;

private:
    const Clock& m_clock;
    QWidget* m_parent;
};
