// SPDX-License-Identifier: GPL-3.0-or-later
// skin_text.cpp - background piece, centred text in the skin's color, window drag.
#include "ui/controls/skin_text.h"

#include "ui/skin/line_height_font.h"
#include "ui/skin/skin.h"

#include <QMouseEvent>
#include <QPainter>

// Draws a text over its piece of the skin background and lets the user drag the whole window by
// it. The setters only store a value and ask for a repaint; paintEvent then reads text, color and
// visibility together. The mouse handlers offer an event to the layout editing first and touch the
// window drag only when the editing did not take it.
SkinText::SkinText(const std::string& section, BusyState& busy, Skin& skin, const LayoutEditing& editing,
                   QWidget* parent)
    : QWidget(parent), SkinElement(section, skin, editing), m_drag(busy, skin)
{
    setObjectName(QString::fromStdString(section));
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent could not set
    // the hover cursor.
    setMouseTracking(true);
}

void SkinText::SetText(const QString& text)
{
    m_text = text;
    update();
}

void SkinText::SetShowText(bool show)
{
    m_showText = show;
    update();
}

void SkinText::SetTextColor(ArgbColor color)
{
    m_textColor = color;
    update();
}

void SkinText::SetHoverCursor()
{
    GetSkin().ShowCursor(CursorRole::Main, this);
}

void SkinText::LoadExtra(const SkinFile& file)
{
    file.ReadArgb(name, "TextColor", m_textColor, GetSkin().UsedAlpha());
}

void SkinText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    GetSkin().DrawBackground(painter, QRect(0, 0, params.width, params.height),
                             QRect(params.x, params.y, params.width, params.height));
    if (!m_showText)
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font.Font());
    painter.setPen(QColor::fromRgba(m_textColor));
    // The rectangle starts 2 pixels down but keeps the full height, so it ends 2 pixels below the
    // widget. TextDontClip lets a text larger than the rectangle run past it; the widget's own
    // edges still cut it.
    painter.drawText(QRect(0, 2, width(), height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     m_text);
}

void SkinText::mousePressEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        EditContextPress();
        return;
    }
    // EditPress is asked only for the left button; when it returns true, no window drag begins.
    if (event->button() != Qt::LeftButton || EditPress(global))
        return;
    m_drag.Begin(window(), global);
    GetSkin().ShowCursor(CursorRole::MoveMain, this);
}

void SkinText::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (EditMove(global))
        return;
    if (m_drag.Active())
        m_drag.Move(global);
    else
        SetHoverCursor();
}

void SkinText::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || EditRelease())
        return;
    m_drag.End();
    SetHoverCursor();
}
