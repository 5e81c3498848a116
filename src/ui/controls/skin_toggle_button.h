// SPDX-License-Identifier: GPL-3.0-or-later
// skin_toggle_button.h - a skinned two-look button (off, on) whose state its owner sets. With the
// keyboard focus it shows a ring in the skin's focus color, and Space, Return and Enter press it.
#pragma once

#include "ui/controls/keyboard_focus.h"
#include "ui/skin/skin_element.h"

#include <QAbstractButton>

class SkinToggleButton : public QAbstractButton, public SkinElement
{
    Q_OBJECT
public:
    SkinToggleButton(const std::string& section, Skin& skin, const LayoutEditing& editing, QWidget* parent);

    bool IsOn() const { return m_on; }
    // Sets the look and redraws.
    void SetOn(bool on);

    void SetHoverCursor() override;
    QWidget* GetElementWindow() override { return this; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_on = false;
    KeyboardFocus m_keyboard{this};
};
