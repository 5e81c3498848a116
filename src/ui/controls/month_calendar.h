// SPDX-License-Identifier: GPL-3.0-or-later
// month_calendar.h - the main window's month calendar: skinned color, bold alarm days, its menu.
#pragma once

#include "ui/controls/month_view.h"
#include "ui/skin/skin_element.h"

#include <QDate>
#include <QWidget>

class QMenu;

class MonthCalendar : public QWidget, public SkinElement
{
    Q_OBJECT
public:
    // Height of the calendar's own title band, which the window never shows.
    static constexpr int kTitleBand = 33;

    MonthCalendar(Skin& skin, const LayoutEditing& editing, QWidget* parent);

    MonthView* View() const { return m_view; }
    void SetSelectedDate(const QDate& date) { m_view->SetSelectedDate(date); }
    void SetToday(const QDate& today) { m_view->SetToday(today); }
    // Days of the shown month with alarm files (bit day - 1); only the shown month can be bold.
    void SetBoldDays(uint32_t mask) { m_view->SetBoldDays(mask); }
    RgbColor Background() const { return m_background; }
    // The day of the last right click, invalid when there is none.
    QDate ClickedDate() const { return m_clickedDate; }
    QMenu* Menu() const { return m_menu; }

    void SetHoverCursor() override;
    QWidget* GetElementWindow() override { return this; }
    void EditProperties() override {} // the calendar has no properties sheet
    void AfterLoad() override;

signals:
    void dateSelected(const QDate& date);
    void newAlarmOnDate(const QDate& date);
    void listForDate(const QDate& date);

protected:
    void LoadExtra(const SkinFile& file) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnRightClick(const QDate& date, const QPoint& globalPos);
    // The menu's entries act on the day of the right click, once.
    QDate takeClickedDate();
    void newAlarmOnClickedDate();
    void listClickedDate();

    MonthView* m_view;
    QMenu* m_menu;
    RgbColor m_background = MakeRgb(248, 245, 225);
    QDate m_clickedDate;
};
