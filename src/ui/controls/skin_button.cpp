// SPDX-License-Identifier: GPL-3.0-or-later
// skin_button.cpp - hover with a margin and a throttle, press, and drawing from the controls picture.
#include "ui/controls/skin_button.h"

#include "core/skin/element_geometry.h"
#include "ui/skin/skin.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Switches a button between its normal, hover and pressed looks. Layout editing is offered moves,
// left presses and left releases first and ends their handling when it claims them. Entering
// lights the button; on leaving, it stays lit within a slightly wider rectangle, while an
// application-wide event filter waits for the pointer to go. SetState and paintEvent both record
// the drawn look, which spares needless repaints. The clock here counts milliseconds from its
// first use and serves to throttle moves.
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

SkinButton::SkinButton(const std::string& section, Skin& skin, const LayoutEditing& editing, QWidget* parent)
    : QAbstractButton(parent), SkinElement(section, skin, editing)
{
    setObjectName(QString::fromStdString(section));
    setMouseTracking(true);
    m_lastMoveTick = Tick();
}

void SkinButton::SetHoverCursor()
{
    GetSkin().ShowCursor(CursorRole::Button, this);
}

void SkinButton::AfterLoad()
{
    // Restarts the throttle, so moves within moveInterval after a load leave the look alone.
    m_lastMoveTick = Tick();
}

void SkinButton::paintEvent(QPaintEvent*)
{
    const Skin& skin = GetSkin();
    QPainter painter(this);
    const QRect self(0, 0, params.width, params.height);
    skin.DrawBackground(painter, self, QRect(params.x, params.y, params.width, params.height));
    // The looks lie side by side: with fromX 50 and width 30, hover is copied from x 80 and
    // pressed from x 110.
    const int look = isDown() ? Pressed : m_state; // Space holds it down too
    skin.DrawControls(painter, self,
                      QRect(params.fromX + look * params.width, params.fromY, params.width, params.height));
    m_drawnState = m_state;
    m_keyboard.PaintRing(painter, skin.FocusColor());
}

bool SkinButton::NearButton(const QPoint& pos) const
{
    // A 100 by 20 button accepts x from -5 to 104 and y from -3 to 22.
    return rect().adjusted(-5, -3, 5, 3).contains(pos);
}

void SkinButton::SetState(int state)
{
    m_state = state;
    if (m_state != m_drawnState) {
        m_drawnState = m_state;
        update();
    }
}

void SkinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (EditMove(event->globalPosition().toPoint()))
        return;
    SetHoverCursor();
    QAbstractButton::mouseMoveEvent(event);
    const qint64 now = Tick();
    // Only accepted moves advance the tick, so a steady stream still gets one through per
    // interval. The cursor and the base class are served before this test, on each move.
    if (now - m_lastMoveTick < moveInterval)
        return;
    m_lastMoveTick = now;
    SetState(NearButton(event->position().toPoint()) ? Hover : Normal);
}

void SkinButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    // Inside the button, enter and leave events suffice again.
    WatchMargin(false);
    if (!EditingLayout() && !isDown())
        SetState(Hover);
}

void SkinButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    // A held button keeps its look until the release.
    if (isDown())
        return;
    // Still within the widened rectangle: stay lit and follow the pointer over the window.
    const bool stayLit =
        !EditingLayout() && m_state == Hover && isVisible() && NearButton(mapFromGlobal(QCursor::pos()));
    if (stayLit)
        WatchMargin(true);
    else
        SetState(Normal);
}

void SkinButton::WatchMargin(bool on)
{
    // Keeps installing and removing the filter in step with the flag.
    if (on == m_watchingMargin)
        return;
    m_watchingMargin = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool SkinButton::eventFilter(QObject* watched, QEvent* event)
{
    // An application filter sees the events of all kinds of objects; this test makes the cast to
    // QWidget below valid.
    if (!m_watchingMargin || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    bool gone = false;
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // Global coordinates are mapped back because the move may belong to another widget. A move
        // in a different window ends the hover even if it is near.
        gone = widget->window() != window() || !NearButton(mapFromGlobal(move->globalPosition().toPoint()));
    } else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
        gone = widget == window(); // the pointer left the window, or the window went away
    }
    if (gone) {
        WatchMargin(false);
        SetState(Normal);
    }
    return false;
}

void SkinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        EditContextPress();
        QAbstractButton::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton && EditPress(event->globalPosition().toPoint()))
        return;
    // A press settles the look itself, so the margin watch ends first.
    WatchMargin(false);
    if (event->button() == Qt::LeftButton)
        SetState(Pressed);
    QAbstractButton::mousePressEvent(event);
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && EditRelease())
        return;
    // Set before the base class emits clicked, so its handlers already find the state Normal.
    if (event->button() == Qt::LeftButton)
        SetState(Normal);
    QAbstractButton::mouseReleaseEvent(event);
}

void SkinButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    m_state = Normal;
    m_drawnState = Normal;
    // Requested directly, not through SetState, because the focus ring must vanish even when the
    // look is unchanged.
    update();
}

void SkinButton::hideEvent(QHideEvent* event)
{
    // A hidden button must not go on filtering the application's events. The state needs no
    // repaint here, as showing the button paints it anew.
    WatchMargin(false);
    m_state = Normal;
    QAbstractButton::hideEvent(event);
}
