// frame_dlg.h - the base of every dialog and dialog page: paints the skin's dialog color.
#pragma once

#include <QColor>
#include <QDialog>

// The skin's dialog color ("BkDialogsColor"); RGB 227, 235, 253 until a skin sets one.
QColor DialogColor();
void SetDialogColor(const QColor& color);

class SkinColoredDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SkinColoredDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A page of a tabbed dialog with the same painting.
class SkinColoredPage : public QWidget
{
    Q_OBJECT
public:
    explicit SkinColoredPage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
