// SPDX-License-Identifier: GPL-3.0-or-later
// tool_tip.cpp - a top-most plain-text tip window shown on the owner's tooltip request.
#include "ui/controls/tool_tip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

// Shows a plain-text tip for one owner by filtering the owner's events. A tooltip request sizes,
// places and shows the window, and leaving, pressing or hiding the owner hides it. The last
// pointer position is kept so that a text change can lay out a visible tip again. The owner is
// held by a QPointer, which turns null when the owner is destroyed.
ToolTip::ToolTip() : QLabel(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CQFToolTip"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setMargin(3);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setGeometry(0, 0, 100, 100);
}

void ToolTip::Create(QWidget* owner)
{
    if (m_owner)
        m_owner->removeEventFilter(this);
    m_owner = owner;
    if (m_owner)
        m_owner->installEventFilter(this);
}

void ToolTip::SetText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setText(text);
    // A tip on screen takes the size of its new text at once.
    if (isVisible())
        Place(m_anchor);
}

void ToolTip::RemoveText()
{
    // The empty text also stops later tooltip requests from showing the tip until SetText gives a
    // new one.
    m_text.clear();
    hide();
}

void ToolTip::ShowAt(const QPoint& globalPos)
{
    Place(globalPos);
    show();
    raise();
}

void ToolTip::Place(const QPoint& globalPos)
{
    m_anchor = globalPos;
    // Margin and frame count on both sides: margin 3 and a frame 1 wide give 8, which leaves 292
    // of the 300 pixels for the text.
    const int frame = 2 * (margin() + frameWidth());
    const QRect bounds =
        fontMetrics().boundingRect(QRect(0, 0, kMaxWidth - frame, 10000), Qt::TextWordWrap, m_text);
    resize(bounds.width() + frame, bounds.height() + frame);
    QPoint at = globalPos + QPoint(2, 18);
    if (const QScreen* screen = m_owner ? m_owner->screen() : nullptr) {
        const QRect area = screen->availableGeometry();
        // This needs the new size set by resize above. With the area's right edge at 1919 and a
        // tip 200 wide, x stops at 1719.
        at.setX(std::min(at.x(), area.right() - width()));
        // A tip that would pass the bottom goes above the pointer instead: pointer y 1000 and
        // height 40 give y 956.
        if (at.y() + height() > area.bottom())
            at.setY(globalPos.y() - height() - 4);
    }
    move(at);
}

bool ToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_owner)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip:
        if (!m_text.isEmpty())
            ShowAt(static_cast<QHelpEvent*>(event)->globalPos());
        // The request counts as handled even without a text, so the owner does not process it
        // further.
        return true;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        hide();
        break;
    default:
        break;
    }
    return false;
}
