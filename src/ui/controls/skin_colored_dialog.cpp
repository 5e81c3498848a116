// frame_dlg.cpp - dialogs filled with the skin's dialog color before their controls draw.
#include "ui/controls/skin_colored_dialog.h"

#include <QPainter>

namespace {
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
    g_dialogColor = color;
}

SkinColoredDialog::SkinColoredDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void SkinColoredDialog::paintEvent(QPaintEvent*)
{
    FillWithDialogColor(this);
}

SkinColoredPage::SkinColoredPage(QWidget* parent) : QWidget(parent) {}

void SkinColoredPage::paintEvent(QPaintEvent*)
{
    FillWithDialogColor(this);
}
