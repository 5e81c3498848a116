// qf_calendar.cpp - one month under a hidden title band, bold days from the alarm files.
#include "ui/controls/qf_calendar.h"

#include "ui/skin/skin.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>

CQFCalendar::CQFCalendar(QWidget* parent)
    : QWidget(parent), CSkinElement("Calendar"), m_view(new CMonthView(this)), m_menu(new QMenu(this))
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    m_view->setFont(font);
    m_view->installEventFilter(this);
    m_view->SetBackground(QColor(RgbRed(m_background), RgbGreen(m_background), RgbBlue(m_background)));

    QAction* newAlarm =
        m_menu->addAction(QStringLiteral("&New Alarm"), this, &CQFCalendar::newAlarmOnClickedDate);
    m_menu->setDefaultAction(newAlarm);
    m_menu->addAction(QStringLiteral("&Open List"), this, &CQFCalendar::listClickedDate);

    connect(m_view, &CMonthView::selectionChanged, this, &CQFCalendar::dateSelected);
    connect(m_view, &CMonthView::dayDoubleClicked, this, &CQFCalendar::newAlarmOnDate);
    connect(m_view, &CMonthView::dayRightClicked, this, &CQFCalendar::OnRightClick);
}

void CQFCalendar::SetHoverCursor()
{
    // On the calendar itself, so that the view shows whatever cursor the calendar has, also the
    // editing cursor.
    Skin().ShowCursor(CursorRole::Button, this);
}

void CQFCalendar::LoadExtra()
{
    ReadSkinRgb(name, "BkColor", m_background);
    m_view->SetBackground(QColor(RgbRed(m_background), RgbGreen(m_background), RgbBlue(m_background)));
}

void CQFCalendar::AfterLoad()
{
    // The title band stays cut off whatever size the skin gives.
    setMask(QRegion(0, kTitleBand, width(), std::max(0, height() - kTitleBand)));
}

void CQFCalendar::resizeEvent(QResizeEvent* event)
{
    m_view->setGeometry(0, kTitleBand, width(), std::max(0, height() - kTitleBand));
    AfterLoad();
    QWidget::resizeEvent(event);
}

bool CQFCalendar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view)
        return false;
    // The layout editor sees the mouse first; while it drags the calendar nothing else does.
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (EditMouseMove(mouse->globalPosition().toPoint()))
            return true;
        SetHoverCursor();
        return dragging;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        SetHoverCursor();
        if (mouse->button() == Qt::LeftButton)
            EditLButtonDown(mouse->globalPosition().toPoint());
        else if (mouse->button() == Qt::RightButton)
            EditRButtonDown();
        return false; // clicking a day selects it in every mode
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        SetHoverCursor();
        if (mouse->button() == Qt::LeftButton)
            EditLButtonUp();
        return false;
    }
    default:
        return false;
    }
}

void CQFCalendar::OnRightClick(const QDate& date, const QPoint& globalPos)
{
    m_clickedDate = date;
    // Aligned by its right edge to the pointer.
    const QSize size = m_menu->sizeHint();
    m_menu->popup(globalPos - QPoint(size.width(), 0));
}

QDate CQFCalendar::takeClickedDate()
{
    const QDate date = m_clickedDate;
    m_clickedDate = QDate();
    return date;
}

void CQFCalendar::newAlarmOnClickedDate()
{
    if (const QDate date = takeClickedDate(); date.isValid())
        emit newAlarmOnDate(date);
}

void CQFCalendar::listClickedDate()
{
    if (const QDate date = takeClickedDate(); date.isValid())
        emit listForDate(date);
}
