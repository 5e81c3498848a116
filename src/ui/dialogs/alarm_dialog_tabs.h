// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_dialog_tabs.h - the alarm dialog's tabs and the three pages they own.
#pragma once

#include "core/model/alarm.h"
#include "core/model/date_time.h"

#include <QTabWidget>
#include <array>

class ActionsPage;
class AlarmActions;
class AlarmPage;
class RecurrencePage;
class SoundPage;

class AlarmDialogTabs : public QTabWidget
{
    Q_OBJECT
public:
    // Creates the pages "Period", "Sound" and "Actions" on the record; the Period page starts
    // with the dialog's date and occurrence choice; the Sound page browses from mediaFolder.
    AlarmDialogTabs(AlarmActions& actions, const DateTime& date, Alarm& record, bool isNew, int occursType,
                    const QColor& dialogColor, const QString& mediaFolder, QWidget* parent = nullptr);

    RecurrencePage* PeriodPage() const { return m_period; }
    SoundPage* SoundTab() const { return m_sound; }
    ActionsPage* ActionsTab() const { return m_actions; }
    // The pages in the order they save.
    std::array<AlarmPage*, 3> Pages() const;

    void SetOccursType(int type);
    void SetDialogDate(const DateTime& date);
    void SetPlaySound(bool on);

private:
    RecurrencePage* m_period;
    SoundPage* m_sound;
    ActionsPage* m_actions;
};
