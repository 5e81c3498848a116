// base_sub_page.h - a group of controls inside the Period page for one kind of recurrence.
#pragma once

#include "model/msg.h"
#include "model/ole_date_time.h"
#include "ui/dialogs/base_alarm_page.h"

class QWidget;

class CBaseSubPage : public CBaseAlarmPage
{
public:
    // The controls live in a box of their own inside the page; the page places the box.
    CBaseSubPage(QWidget* page, const COleDateTime& openDate, CMsg& record, bool isNew);
    ~CBaseSubPage() override = default;
    CBaseSubPage(const CBaseSubPage&) = delete;
    CBaseSubPage& operator=(const CBaseSubPage&) = delete;

    // Creates the controls, then loads them.
    virtual void Create() = 0;
    // Shows or hides all the controls.
    virtual void Show(bool show);
    // The dialog's date changed; what a sub-page takes from that date follows it.
    virtual void SetDialogDate(const COleDateTime& date) { m_openDate = date; }

    QWidget* Box() const { return m_box; }

protected:
    QWidget* m_page;
    QWidget* m_box;          // a child of the page
    COleDateTime m_openDate; // the dialog's date: the one it was opened with, or the one chosen since
    CMsg& m_record;
    bool m_isNew;
};
