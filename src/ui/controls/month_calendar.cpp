// SPDX-License-Identifier: GPL-3.0-or-later
// month_calendar.cpp - one month under a hidden title band, bold days from the alarm files.
#include "ui/controls/month_calendar.h"

#include "ui/skin/line_height_font.h"
#include "ui/skin/skin.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

MonthCalendar::MonthCalendar(Skin& skin, const LayoutEditing& editing, QWidget* parent)
    : QWidget(parent), SkinElement("Calendar", skin, editing), m_view(new MonthView(this)),
      m_menu(new QMenu(this))
{
    QFont font = SkinFont(kSkinTextFamily);
    font.setPixelSize(14);
    m_view->setFont(font);
    m_view->installEventFilter(this);
    m_view->SetBackground(QColor(RgbRed(m_background), RgbGreen(m_background), RgbBlue(m_background)));

    QAction* newAlarm =
        m_menu->addAction(QStringLiteral("&New Alarm"), this, &MonthCalendar::newAlarmOnClickedDate);
    m_menu->setDefaultAction(newAlarm);
    m_menu->addAction(QStringLiteral("&Open List"), this, &MonthCalendar::listClickedDate);

    connect(m_view, &MonthView::selectionChanged, this, &MonthCalendar::dateSelected);
    connect(m_view, &MonthView::dayDoubleClicked, this, &MonthCalendar::newAlarmOnDate);
    connect(m_view, &MonthView::dayRightClicked, this, &MonthCalendar::OnRightClick);
}

void MonthCalendar::SetHoverCursor()
{
    // On the calendar itself, so that the view shows whatever cursor the calendar has, also the
    // editing cursor.
    GetSkin().ShowCursor(CursorRole::Button, this);
}

void MonthCalendar::LoadExtra(const SkinFile& file)
{
    file.ReadRgb(name, "BkColor", m_background, GetSkin().UsedAlpha());
    m_view->SetBackground(QColor(RgbRed(m_background), RgbGreen(m_background), RgbBlue(m_background)));
}

void MonthCalendar::AfterLoad()
{
    // The title band stays cut off whatever size the skin gives.
    setMask(QRegion(0, kTitleBand, width(), std::max(0, height() - kTitleBand)));
}

void MonthCalendar::resizeEvent(QResizeEvent* event)
{
    m_view->setGeometry(0, kTitleBand, width(), std::max(0, height() - kTitleBand));
    AfterLoad();
    QWidget::resizeEvent(event);
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view)
        return false;
    // The layout editor sees the mouse first; while it drags the calendar nothing else does.
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (EditMove(mouse->globalPosition().toPoint()))
            return true;
        SetHoverCursor();
        return dragging;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        SetHoverCursor();
        if (mouse->button() == Qt::LeftButton)
            EditPress(mouse->globalPosition().toPoint());
        else if (mouse->button() == Qt::RightButton)
            EditContextPress();
        return false; // clicking a day selects it in every mode
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        SetHoverCursor();
        if (mouse->button() == Qt::LeftButton)
            EditRelease();
        return false;
    }
    default:
        return false;
    }
}

void MonthCalendar::OnRightClick(const QDate& date, const QPoint& globalPos)
{
    m_clickedDate = date;
    // Aligned by its right edge to the pointer.
    const QSize size = m_menu->sizeHint();
    m_menu->popup(globalPos - QPoint(size.width(), 0));
}

QDate MonthCalendar::takeClickedDate()
{
    const QDate date = m_clickedDate;
    m_clickedDate = QDate();
    return date;
}

void MonthCalendar::newAlarmOnClickedDate()
{
    if (const QDate date = takeClickedDate(); date.isValid())
        emit newAlarmOnDate(date);
}

void MonthCalendar::listClickedDate()
{
    if (const QDate date = takeClickedDate(); date.isValid())
        emit listForDate(date);
}
