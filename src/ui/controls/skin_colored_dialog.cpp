// SPDX-License-Identifier: GPL-3.0-or-later
// skin_colored_dialog.cpp - dialogs filled with the skin's dialog color before their controls draw.
#include "ui/controls/skin_colored_dialog.h"

#include <QPainter>

namespace {
void FillWith(QWidget* widget, const QColor& color)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), color);
}
} // namespace

SkinColoredDialog::SkinColoredDialog(const QColor& dialogColor, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_dialogColor(dialogColor)
{}

void SkinColoredDialog::paintEvent(QPaintEvent*)
{
    FillWith(this, m_dialogColor);
}

SkinColoredPage::SkinColoredPage(const QColor& dialogColor, QWidget* parent)
    : QWidget(parent), m_dialogColor(dialogColor)
{}

void SkinColoredPage::paintEvent(QPaintEvent*)
{
    FillWith(this, m_dialogColor);
}
