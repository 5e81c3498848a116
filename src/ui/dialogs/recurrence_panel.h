// SPDX-License-Identifier: GPL-3.0-or-later
// recurrence_panel.h - a group of controls inside the Period page for one kind of recurrence.
#pragma once

#include "core/model/alarm.h"
#include "core/model/date_time.h"
#include "ui/dialogs/alarm_page.h"

class QWidget;

class RecurrencePanel : public AlarmPage
{
public:
    // The controls live in a box of their own inside the page; the page places the box.
    RecurrencePanel(QWidget* page, const DateTime& openDate, Alarm& record, bool isNew);
    ~RecurrencePanel() override = default;
    RecurrencePanel(const RecurrencePanel&) = delete;
    RecurrencePanel& operator=(const RecurrencePanel&) = delete;

    // Creates the controls, then loads them.
    virtual void Create() = 0;
    // Shows or hides all the controls.
    virtual void Show(bool show);
    // The dialog's date changed; what a sub-page takes from that date follows it.
    virtual void SetDialogDate(const DateTime& date) { m_openDate = date; }

    QWidget* Box() const { return m_box; }

protected:
    QWidget* m_page;
    QWidget* m_box;      // a child of the page
    DateTime m_openDate; // the dialog's date: the one it was opened with, or the one chosen since
    Alarm& m_record;
    bool m_isNew;
};
