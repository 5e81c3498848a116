// SPDX-License-Identifier: GPL-3.0-or-later
// skin_text.h - a skinned text over the background, which also drags the whole main window.
#pragma once

#include "ui/skin/line_height_font.h"
#include "ui/skin/skin_element.h"
#include "ui/skin/window_drag.h"

#include <QFont>
#include <QString>
#include <QWidget>

class SkinText : public QWidget, public SkinElement
{
    Q_OBJECT
public:
    // A drag on the text moves the window and holds busy meanwhile.
    SkinText(const std::string& section, BusyState& busy, Skin& skin, const LayoutEditing& editing,
             QWidget* parent);

    const QString& Text() const { return m_text; }
    const QFont& Font() const { return m_font.Font(); }
    // Stores the text and redraws.
    void SetText(const QString& text);
    // Whether the text is drawn (the piece of background always is).
    void SetShowText(bool show);
    bool ShowText() const { return m_showText; }
    ArgbColor TextColor() const { return m_textColor; }
    void SetTextColor(ArgbColor color);

    void SetHoverCursor() override;
    QWidget* GetElementWindow() override { return this; }

protected:
    void LoadExtra(const SkinFile& file) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_text;
    LazyLineHeightFont m_font{kSkinTextFamily, 16, QFont::DemiBold}; // made at the first paint
    ArgbColor m_textColor = MakeArgb(255, 255, 0, 0);
    bool m_showText = true;
    WindowDrag m_drag;
};
