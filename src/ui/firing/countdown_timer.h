// SPDX-License-Identifier: GPL-3.0-or-later
// countdown_timer.h - the countdown timer of the main window: a pointer dragged along a track to up to two
// hours, digits with the time set or left, and the timer sound and message at the end.
#pragma once

#include "core/firing/countdown.h"
#include "ui/skin/line_height_font.h"
#include "ui/skin/skin_element.h"

#include <QFont>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <optional>

class AlarmActions;
class Settings;

class CountdownTimer : public QWidget, public SkinElement
{
    Q_OBJECT
public:
    // The built-in places of the pointer's top and of the digits (horizontal centre and top of
    // the text); a skin may give others with the track ("PointerTrack", "DigitsPlace").
    static constexpr int kPointerY = 25;
    static constexpr int kTickMs = 1000;
    static constexpr int kHiddenTickMs = 60 * kTickMs; // the longest wait while hidden
    static constexpr int kDigitsX = 435;
    static constexpr int kDigitsY = 12;

    // A child window at the built-in placement, shown. The countdown runs by the clock, which
    // must outlive the timer; the timer sound plays through actions as the settings (which must
    // outlive the timer too) say.
    CountdownTimer(AlarmActions& actions, const Settings& settings, const Clock& clock, Skin& skin,
                   const LayoutEditing& editing, QWidget* parent = nullptr);

    const Countdown& State() const { return m_countdown; }
    // Where the pointer is drawn and can be pressed, in the timer's coordinates.
    QRect PointerRect() const;
    // The piece of the skin's controls picture the pointer is drawn from, at rest.
    QRect PointerPicture() const { return m_pointerPicture; }
    RgbColor DigitsColor() const { return m_digitsColor; }
    // Whether the timer of a running countdown is set.
    bool Ticking() const { return m_ticker.isActive(); }
    // The wait the one-second timer was last set to, in milliseconds.
    int TickWaitMs() const { return m_ticker.interval(); }
    // One second of the countdown (the window timer's work).
    void Tick();

    void SetHoverCursor() override;
    QWidget* GetElementWindow() override { return this; }
    void BeforeLoad() override;

protected:
    void LoadExtra(const SkinFile& file) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    AlarmActions& m_actions;
    // What changes when the pointer moves or the time passes: the pointer and the digits.
    QRegion RedrawRegion() const;
    void Start();
    // Sets the timer for the next tick of a running countdown: each second while the digits
    // show, otherwise at the end (within a minute, so that a machine that slept catches up).
    void ScheduleTick();
    // The sound, the message until OK, then silence.
    void Expire();
    void PlaceDigits(QPoint at);
    // The digits' own rectangle, widened to the text should the font draw it wider; worked out
    // when first asked for, by when the font is made.
    QRect DigitsRect() const;

    const Settings& m_settings;
    const Clock& m_clock;
    Countdown m_countdown{m_clock};
    QRect m_pointerPicture{270, 0, 15, 18};
    RgbColor m_digitsColor = MakeRgb(0, 0, 100);
    LazyLineHeightFont m_digitsFont{kSkinTextFamily, 14, QFont::DemiBold}; // made at the first paint
    int m_pointerY = kPointerY;
    QPoint m_digitsAt{kDigitsX, kDigitsY};
    mutable std::optional<QRect> m_digitsRect;
    QTimer m_ticker;
};
