// color_btn.cpp - hover with a margin and a throttle, press, and drawing from the controls picture.
#include "ui/controls/color_btn.h"

#include "ui/skin/skin.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Runs a skinned button whose look follows m_state. Mouse moves grab the mouse and switch the
// hover on or off through SetState, presses and releases change the state further, and paintEvent
// picks the matching frame. The edit handlers are asked first about moves, left presses and left
// releases, and a true result ends the event there. Tick supplies the milliseconds for the move
// throttle.
qint64 Tick()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}
} // namespace

CColorBtn::CColorBtn(const std::string& section, int id, QWidget* parent)
    : QAbstractButton(parent), CSkinElement(section), m_id(id)
{
    setObjectName(QString::fromStdString(section));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_lastMoveTick = Tick();
}

void CColorBtn::SetHoverCursor()
{
    Skin().ShowCursor(CursorRole::Button, this);
}

void CColorBtn::AfterLoad()
{
    m_lastMoveTick = Tick();
}

void CColorBtn::paintEvent(QPaintEvent*)
{
    const CSkin& skin = Skin();
    QPainter painter(this);
    const QRect self(0, 0, params.width, params.height);
    painter.drawImage(self, skin.Background(), QRect(params.x, params.y, params.width, params.height));
    // The state frames lie side by side: with a width of 30, state 2 is read from fromX + 60.
    painter.drawImage(
        self, skin.Controls(),
        QRect(params.fromX + m_state * params.width, params.fromY, params.width, params.height));
    m_drawnState = m_state;
}

bool CColorBtn::NearButton(const QPoint& pos) const
{
    // A 20 by 10 button accepts x from -5 to 24 and y from -3 to 12.
    return rect().adjusted(-5, -3, 5, 3).contains(pos);
}

void CColorBtn::SetState(int state)
{
    m_state = state;
    if (m_state != m_drawnState) {
        m_drawnState = m_state;
        update();
    }
}

void CColorBtn::mouseMoveEvent(QMouseEvent* event)
{
    if (EditMouseMove(event->globalPosition().toPoint()))
        return;
    SetHoverCursor();
    // The grab keeps moves coming once the pointer is outside the widget; without it the exit
    // could go unnoticed and the hover would stay.
    if (mouseGrabber() != this)
        grabMouse();
    QAbstractButton::mouseMoveEvent(event);
    const qint64 now = Tick();
    // The dropped move may be the one that leaves the button; the grab is still held, so a later
    // move settles it.
    if (now - m_lastMoveTick < moveInterval)
        return;
    m_lastMoveTick = now;
    if (NearButton(event->position().toPoint()))
        SetState(Hover);
    else {
        releaseMouse();
        SetState(Normal);
    }
}

void CColorBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        EditRButtonDown();
        QAbstractButton::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton && EditLButtonDown(event->globalPosition().toPoint()))
        return;
    if (!NearButton(event->position().toPoint())) {
        // The hover capture outlived the pointer: the press belongs to whatever lies under it.
        releaseMouse();
        SetState(Normal);
        QWidget* under = QApplication::widgetAt(event->globalPosition().toPoint());
        if (under && under != this) {
            QMouseEvent forwarded(event->type(), under->mapFromGlobal(event->globalPosition()),
                                  event->globalPosition(), event->button(), event->buttons(),
                                  event->modifiers());
            QApplication::sendEvent(under, &forwarded);
        }
        return;
    }
    if (event->button() == Qt::LeftButton)
        SetState(Pressed);
    QAbstractButton::mousePressEvent(event);
}

void CColorBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && EditLButtonUp())
        return;
    // Set before the base class handles the release, which can emit clicked, so a slot already
    // finds the button back to normal.
    if (event->button() == Qt::LeftButton)
        SetState(Normal);
    QAbstractButton::mouseReleaseEvent(event);
}

void CColorBtn::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    m_state = Normal;
    m_drawnState = Normal;
    update();
}

void CColorBtn::hideEvent(QHideEvent* event)
{
    // Only the button's own grab is released; another widget may be holding the mouse.
    if (mouseGrabber() == this)
        releaseMouse();
    m_state = Normal;
    QAbstractButton::hideEvent(event);
}
