// edit_alarm_tab_ctrl.h - the alarm dialog's tabs and the three pages they own.
#pragma once

#include "model/msg.h"
#include "model/ole_date_time.h"

#include <QTabWidget>
#include <array>

class CActionsPage;
class CBaseAlarmPage;
class CPeriodPage;
class CSoundPage;

class CEditAlarmTabCtrl : public QTabWidget
{
    Q_OBJECT
public:
    // Creates the pages "Period", "Sound" and "Actions" on the record; the Period page starts
    // with the dialog's date and occurrence choice.
    CEditAlarmTabCtrl(const COleDateTime& date, CMsg& record, bool isNew, int occursType,
                      QWidget* parent = nullptr);

    CPeriodPage* PeriodPage() const { return m_period; }
    CSoundPage* SoundPage() const { return m_sound; }
    CActionsPage* ActionsPage() const { return m_actions; }
    // The pages in the order they save.
    std::array<CBaseAlarmPage*, 3> Pages() const;

    void SetOccursType(int type);
    void SetDialogDate(const COleDateTime& date);
    void SetPlaySound(bool on);

private:
    CPeriodPage* m_period;
    CSoundPage* m_sound;
    CActionsPage* m_actions;
};
