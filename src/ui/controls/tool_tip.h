// SPDX-License-Identifier: GPL-3.0-or-later
// tool_tip.h - a tooltip for the whole area of one owner window, with a text its owner changes.
#pragma once

#include <QLabel>
#include <QPointer>

class ToolTip : public QLabel
{
    Q_OBJECT
public:
    ToolTip();

    // Watches the owner's pointer; the tip shows when the pointer rests on the owner.
    void Create(QWidget* owner);
    // Registers the text for the owner's whole window; shown as it is (no '&' processing),
    // wrapped at 300 pixels.
    void SetText(const QString& text);
    // Removes the owner's tip (and hides it).
    void RemoveText();
    const QString& TipText() const { return m_text; }

    static constexpr int kMaxWidth = 300;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowAt(const QPoint& globalPos);
    // Sizes the tip to its text and places it by the point, on the owner's screen.
    void Place(const QPoint& globalPos);

    QPointer<QWidget> m_owner;
    QString m_text;
    QPoint m_anchor; // the pointer position the tip was shown for
};
