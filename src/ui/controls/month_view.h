// SPDX-License-Identifier: GPL-3.0-or-later
// month_view.h - one month of days: selection, today, bold days, hit testing, background.
#pragma once

#include <QDate>
#include <QWidget>

#include <cstdint>

class MonthView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 7;

    explicit MonthView(QWidget* parent = nullptr);

    QDate SelectedDate() const { return m_selected; }
    // Shows the month of the date and selects it, without reporting a change.
    void SetSelectedDate(const QDate& date);
    void SetToday(const QDate& today);
    QDate Today() const { return m_today; }
    // Bit (day - 1) set: that day of the shown month is drawn bold. Other months never are.
    void SetBoldDays(uint32_t mask);
    uint32_t BoldDays() const { return m_bold; }
    void SetBackground(const QColor& color);
    QColor Background() const { return m_background; }

    // The days the program can hold; the grey days beyond them are not offered.
    static QDate FirstValidDate() { return {100, 1, 1}; }
    static QDate LastValidDate() { return {9999, 12, 31}; }

    // The day under a point of the widget; invalid over the weekday header, outside, or beyond the
    // valid days.
    QDate DateAt(const QPoint& pos) const;
    // The cell of a date in the view, empty when the date is not shown.
    QRect CellRect(const QDate& date) const;
    QDate FirstShownDate() const;

signals:
    // The user picked a day with the mouse or the keyboard.
    void selectionChanged(const QDate& date);
    void dayDoubleClicked(const QDate& date);
    void dayRightClicked(const QDate& date, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int HeaderHeight() const;
    QRect CellAt(int row, int column) const;
    void Pick(const QDate& date);

    QDate m_selected;
    // The day under the last left press: a double-click names that day, also when the press has
    // turned the calendar to another month since.
    QDate m_pressed;
    QDate m_today;
    uint32_t m_bold = 0;
    QColor m_background{248, 245, 225};
};
