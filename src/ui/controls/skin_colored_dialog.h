// SPDX-License-Identifier: GPL-3.0-or-later
// skin_colored_dialog.h - the base of every dialog and dialog page: paints the skin's dialog color.
#pragma once

#include <QColor>
#include <QDialog>

// The color is the skin's ("BkDialogsColor"), read at every paint so an open dialog follows a
// skin change; it must outlive the dialog.
class SkinColoredDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SkinColoredDialog(const QColor& dialogColor, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = {});

    const QColor& DialogColor() const { return m_dialogColor; }
    // The width a window needs so that the title bar shows its whole title beside the frame's
    // icon and buttons.
    static int TitleWidth(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Widens the dialog to its title before it shows.
    void showEvent(QShowEvent* event) override;

private:
    const QColor& m_dialogColor;
};

// A page of a tabbed dialog with the same painting.
class SkinColoredPage : public QWidget
{
    Q_OBJECT
public:
    explicit SkinColoredPage(const QColor& dialogColor, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QColor& m_dialogColor;
};
