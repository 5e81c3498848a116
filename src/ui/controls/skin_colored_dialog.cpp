// SPDX-License-Identifier: GPL-3.0-or-later
// skin_colored_dialog.cpp - dialogs filled with the skin's dialog color before their controls draw.
#include "ui/controls/skin_colored_dialog.h"

#include <QApplication>
#include <QFontMetrics>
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

int SkinColoredDialog::TitleWidth(const QString& title)
{
    // Title bars draw their text in a bold face of the desktop's font; the frame's icon and
    // buttons take about as much again as three lines of text are high.
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height() + 24;
}

void SkinColoredDialog::showEvent(QShowEvent* event)
{
    if (isWindow() && !windowTitle().isEmpty()) {
        const int needed = TitleWidth(windowTitle());
        if (minimumWidth() < needed && maximumWidth() >= needed)
            setMinimumWidth(needed);
        if (width() < needed)
            resize(needed, height());
    }
    QDialog::showEvent(event);
}

SkinColoredPage::SkinColoredPage(const QColor& dialogColor, QWidget* parent)
    : QWidget(parent), m_dialogColor(dialogColor)
{}

void SkinColoredPage::paintEvent(QPaintEvent*)
{
    FillWith(this, m_dialogColor);
}
