// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_alarm_editor.h - the alarm store's editor: runs the alarm properties dialog modally.
#pragma once

#include "core/model/alarm_editor.h"
#include "core/model/clock.h"

class AlarmActions;
class DesktopOpener;
class QColor;
class Settings;
class QWidget;

class DialogAlarmEditor : public AlarmEditor
{
public:
    // The dialog opens over the given window (the main window), or on its own without one, and
    // takes today and now from the clock and opens help with the desktop opener; it is painted in
    // dialogColor, which must outlive this. Each dialog browses for sounds from the media start
    // folder the settings name when it opens.
    DialogAlarmEditor(AlarmActions& actions, const Settings& options, const Clock& clock,
                      DesktopOpener& desktop, const QColor& dialogColor, QWidget* parent = nullptr)
        : m_actions(actions), m_options(options), m_clock(clock), m_desktop(desktop),
          m_dialogColor(dialogColor), m_parent(parent)
    {}

    bool EditAlarm(Alarm& record, DateTime& date, bool isNew) override;

private:
    AlarmActions& m_actions;
    const Settings& m_options;
    const Clock& m_clock;
    DesktopOpener& m_desktop;
    const QColor& m_dialogColor;
    QWidget* m_parent;
};
