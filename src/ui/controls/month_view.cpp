// SPDX-License-Identifier: GPL-3.0-or-later
// month_view.cpp - a compact month grid drawn with the widget's font and the skin's color.
#include "ui/controls/month_view.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

// Shows 42 days around the month of m_selected, so selecting a day of another month turns the
// page. FirstShownDate fixes the top left day and CellAt the geometry; painting, DateAt and
// CellRect share both, which keeps the clicked day equal to the drawn one. Mouse and keyboard
// choices go through Pick, which emits selectionChanged, while the setters only store a value and
// ask for a repaint.
MonthView::MonthView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    m_today = QDate::currentDate();
    m_selected = m_today;
}

void MonthView::SetSelectedDate(const QDate& date)
{
    if (!date.isValid() || date == m_selected)
        return;
    m_selected = date;
    update();
}

void MonthView::SetToday(const QDate& today)
{
    if (today == m_today)
        return;
    m_today = today;
    update();
}

void MonthView::SetBoldDays(uint32_t mask)
{
    if (mask == m_bold)
        return;
    m_bold = mask;
    update();
}

void MonthView::SetBackground(const QColor& color)
{
    m_background = color;
    update();
}

QDate MonthView::FirstShownDate() const
{
    const QDate first(m_selected.year(), m_selected.month(), 1);
    const int weekStart = QLocale::system().firstDayOfWeek();
    // Days carried over from the month before. For a month starting on Wednesday (3), a week
    // starting on Monday (1) gives 2 and one starting on Sunday (7) gives 3; adding 7 keeps the
    // remainder from going negative.
    int lead = (first.dayOfWeek() - weekStart + 7) % 7;
    // Even with 7 leading days a 31-day month needs 38 cells, so it fits in the 42.
    if (lead == 0)
        lead = 7; // always show a few days of the month before
    return first.addDays(-lead);
}

int MonthView::HeaderHeight() const
{
    // The weekday header takes one of seven equal bands, the six rows of days the rest.
    return height() / (kRows + 1);
}

QRect MonthView::CellAt(int row, int column) const
{
    const int header = HeaderHeight();
    // Multiplying before dividing spreads the leftover pixels over the cells. At width 100 the
    // columns start at 0, 14, 28, 42, 57, 71 and 85, and each ends where the next begins, without
    // gaps or overlap.
    const int top = header + (height() - header) * row / kRows;
    const int bottom = header + (height() - header) * (row + 1) / kRows;
    const int left = width() * column / kColumns;
    const int right = width() * (column + 1) / kColumns;
    // A QRect built from two points includes both corners, hence the - 1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QDate MonthView::DateAt(const QPoint& pos) const
{
    if (!rect().contains(pos) || pos.y() < HeaderHeight())
        return {};
    // Searching the real cells, rather than dividing the position, keeps the hit test exact
    // despite their uneven sizes.
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (CellAt(row, column).contains(pos)) {
                const QDate date = FirstShownDate().addDays(row * kColumns + column);
                return date >= FirstValidDate() && date <= LastValidDate() ? date : QDate();
            }
    return {};
}

QRect MonthView::CellRect(const QDate& date) const
{
    const qint64 index = FirstShownDate().daysTo(date);
    if (index < 0 || index >= kRows * kColumns)
        return {};
    // Day index 9 lands in row 1, column 2.
    return CellAt(static_cast<int>(index / kColumns), static_cast<int>(index % kColumns));
}

void MonthView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_background);
    // On a dark background (a dark skin's) the days are written light.
    const bool dark = m_background.lightness() < 110;
    const QColor ink = dark ? QColor(228, 232, 242) : palette().color(QPalette::WindowText);
    const QColor dim = dark ? QColor(112, 120, 138) : QColor(150, 150, 150);
    const QColor accent = dark ? QColor(96, 146, 236) : QColor(60, 110, 200);

    // Weekday header and the line under it.
    const QLocale locale = QLocale::system();
    const int weekStart = locale.firstDayOfWeek();
    const int header = HeaderHeight();
    painter.setPen(accent);
    for (int column = 0; column < kColumns; ++column) {
        // Qt numbers weekdays from 1 (Monday) to 7 (Sunday). With a week starting on 7, column 0
        // gives 7 and column 1 wraps to 1.
        const int day = (weekStart - 1 + column) % 7 + 1;
        const QRect cell(width() * column / kColumns, 0, width() / kColumns, header);
        painter.drawText(cell, Qt::AlignCenter, locale.dayName(day, QLocale::ShortFormat).left(2));
    }
    painter.drawLine(2, header - 1, width() - 3, header - 1);

    QFont normal = font();
    QFont bold = font();
    bold.setBold(true);
    QDate date = FirstShownDate();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column, date = date.addDays(1)) {
            const QRect cell = CellAt(row, column);
            if (date < FirstValidDate() || date > LastValidDate())
                continue;
            // Comparing the month alone is enough, since 42 days cannot reach the same month of
            // another year.
            const bool inMonth = date.month() == m_selected.month();
            // The mask has no month of its own, so without the inMonth test the grey days would
            // take the bold bits of equal day numbers.
            const bool isBold = inMonth && (m_bold >> (date.day() - 1) & 1u);
            if (date == m_selected) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(accent);
                painter.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 3, 3);
            }
            // Drawn after the selection's fill, so that today's outline stays visible when today
            // is selected.
            if (date == m_today) {
                painter.setPen(QPen(dark ? QColor(255, 120, 100) : QColor(200, 40, 40), 1.2));
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 3, 3);
            }
            painter.setFont(isBold ? bold : normal);
            painter.setPen(date == m_selected ? QColor(Qt::white) : inMonth ? ink : dim);
            painter.drawText(cell, Qt::AlignCenter, QString::number(date.day()));
        }
    }
}

void MonthView::Pick(const QDate& date)
{
    // Also stops the arrow keys at either end of the valid range: the step is dropped and the
    // selection stays.
    if (!date.isValid() || date < FirstValidDate() || date > LastValidDate())
        return;
    m_selected = date;
    update();
    // Emitted even when the day was already selected, unlike SetSelectedDate, which returns early
    // then.
    emit selectionChanged(date);
}

void MonthView::mousePressEvent(QMouseEvent* event)
{
    const QDate date = DateAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        // Read before Pick, which may turn the page and put another day under the same point. A
        // press on the header stores an invalid date and so clears the earlier one.
        m_pressed = date;
        // A right press, by contrast, reports its day without selecting it.
        Pick(date);
    } else if (event->button() == Qt::RightButton && date.isValid())
        emit dayRightClicked(date, event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

void MonthView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The second click lands in the grid the first one may have turned to the next or previous
    // month; the day meant is the one the first click picked.
    const QDate date = m_pressed.isValid() ? m_pressed : DateAt(event->position().toPoint());
    // One press serves one double-click.
    m_pressed = QDate();
    if (date.isValid())
        emit dayDoubleClicked(date);
}

void MonthView::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Left    ? -1
                     : event->key() == Qt::Key_Right ? 1
                     : event->key() == Qt::Key_Up    ? -7
                     : event->key() == Qt::Key_Down  ? 7
                                                     : 0;
    // Other keys go to the base class, which leaves them for the parent.
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Up and Down move by a week, one row. Down from 31 January selects 7 February and so shows
    // February.
    Pick(m_selected.addDays(step));
}
