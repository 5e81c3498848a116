// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_firing_windows.h - the heartbeat's windows, shown as the real message and countdown dialogs.
#pragma once

#include "core/firing/firing_windows.h"

#include <QColor>

class AlarmActions;

class DialogFiringWindows : public FiringWindows
{
public:
    // The windows are painted in the given color, which must outlive this object; the alarm
    // message shows the notes of the actions, when given.
    explicit DialogFiringWindows(const QColor& dialogColor, AlarmActions* actions = nullptr)
        : m_dialogColor(dialogColor), m_actions(actions)
    {}

    MessageChoice ShowAlarmMessage(Alarm& alarm) override;
    CountdownEnd ShutDownCountdown(int seconds) override;

private:
    const QColor& m_dialogColor;
    AlarmActions* m_actions;
};
