// frame_dlg.cpp - dialogs filled with the skin's dialog colour before their controls draw.
#include "ui/controls/frame_dlg.h"

#include <QPainter>

namespace {
// Keeps one dialog colour for the whole process, which CFrameDlg and CFramePage both read at each
// paint.
QColor g_dialogColor(227, 235, 253);

void FillWithDialogColor(QWidget* widget)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), g_dialogColor);
}
} // namespace

QColor DialogColor()
{
    return g_dialogColor;
}

void SetDialogColor(const QColor& color)
{
    // Nothing is repainted here: a dialog already on screen keeps the old colour until its next
    // paint event.
    g_dialogColor = color;
}

CFrameDlg::CFrameDlg(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void CFrameDlg::paintEvent(QPaintEvent*)
{
    FillWithDialogColor(this);
}

CFramePage::CFramePage(QWidget* parent) : QWidget(parent) {}

void CFramePage::paintEvent(QPaintEvent*)
{
    FillWithDialogColor(this);
}
