// static_text.cpp - background piece, centred text in the skin's colour, window drag.
#include "ui/controls/static_text.h"

#include "ui/skin/skin.h"

#include <QMouseEvent>
#include <QPainter>

// Shows text over its piece of the skin's background and serves as a handle for moving the
// top-level window. Presses, moves and releases are offered to the layout-editing calls before the
// drag sees them. While no drag is active, a move just sets the hover cursor, which needs the
// mouse tracking switched on here.
CStaticText::CStaticText(const std::string& section, QWidget* parent) : QWidget(parent), CSkinElement(section)
{
    setObjectName(QString::fromStdString(section));
    setMouseTracking(true);
    m_font.setFamily(QStringLiteral("Arial"));
    m_font.setPixelSize(14); // a 16-pixel cell height
    m_font.setWeight(QFont::DemiBold);
}

void CStaticText::SetText(const QString& text)
{
    m_text = text;
    update();
}

void CStaticText::SetShowText(bool show)
{
    m_showText = show;
    update();
}

void CStaticText::SetTextColour(ArgbColour colour)
{
    m_textColour = colour;
    update();
}

void CStaticText::SetHoverCursor()
{
    Skin().ShowCursor(CursorRole::Main, this);
}

void CStaticText::LoadExtra()
{
    ReadSkinArgb(name, "TextColor", m_textColour);
}

void CStaticText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The piece is copied unscaled from the element's own position, so it continues the picture
    // around the widget.
    painter.drawImage(QPoint(0, 0), Skin().Background(),
                      QRect(params.x, params.y, params.width, params.height));
    // The background is painted before this test, so hiding the text wipes what was drawn earlier.
    if (!m_showText)
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_font);
    painter.setPen(QColor::fromRgba(m_textColour));
    // Text higher or wider than this rectangle is not cut at its edges, though the widget's own
    // bounds still limit it.
    painter.drawText(QRect(0, 2, width(), height()), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     m_text);
}

void CStaticText::mousePressEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        EditRButtonDown();
        return;
    }
    // A left press that layout editing takes must not reach Begin, or the window would move along
    // with the edited element.
    if (event->button() != Qt::LeftButton || EditLButtonDown(global))
        return;
    m_drag.Begin(window(), global);
    Skin().ShowCursor(CursorRole::MoveMain, this);
}

void CStaticText::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (EditMouseMove(global))
        return;
    if (m_drag.Active())
        m_drag.Move(global);
    else
        SetHoverCursor();
}

void CStaticText::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || EditLButtonUp())
        return;
    // The drag ends before the cursor is set back from the move shape to the hover shape.
    m_drag.End();
    SetHoverCursor();
}
