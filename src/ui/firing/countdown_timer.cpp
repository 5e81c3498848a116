// SPDX-License-Identifier: GPL-3.0-or-later
// countdown_timer.cpp - the countdown timer: painting from the skin, the pointer drag, the one-second tick
// and the end of a countdown.
#include "ui/firing/countdown_timer.h"

#include "core/firing/alarm_actions.h"
#include "core/settings/settings.h"
#include "core/skin/element_table.h"
#include "ui/firing/timer_message_dialog.h"
#include "ui/skin/line_height_font.h"
#include "ui/skin/skin.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr QRect kBuiltInPointer(270, 0, 15, 18);
constexpr RgbColor kBuiltInDigitsColor = MakeRgb(0, 0, 100);
} // namespace

CountdownTimer::CountdownTimer(AlarmActions& actions, const Settings& settings, const Clock& clock,
                               Skin& skin, const LayoutEditing& editing, QWidget* parent)
    : QWidget(parent), SkinElement("Timer", skin, editing), m_actions(actions), m_settings(settings),
      m_clock(clock)
{
    setObjectName(QStringLiteral("Timer"));
    setWindowTitle(QStringLiteral("QFTimer"));
    setMouseTracking(true);

    m_ticker.setInterval(kTickMs);
    m_ticker.setTimerType(Qt::PreciseTimer); // the end waits for no coarse timer
    connect(&m_ticker, &QTimer::timeout, this, &CountdownTimer::Tick);

    SetBuiltInDefaults(*this);
    params = defaults;
    Apply();
    show();
}

void CountdownTimer::PlaceDigits(QPoint at)
{
    m_digitsAt = at;
    m_digitsRect.reset();
}

QRect CountdownTimer::DigitsRect() const
{
    if (!m_digitsRect) {
        const QPoint at = m_digitsAt;
        const QFontMetrics metrics(m_digitsFont.Font());
        const int textWidth = metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 4;
        m_digitsRect = QRect(QPoint(at.x() - 25, at.y()), QPoint(at.x() + 25, at.y() + 20)) |
                       QRect(at.x() - textWidth / 2, at.y(), textWidth, metrics.height());
    }
    return *m_digitsRect;
}

QRect CountdownTimer::PointerRect() const
{
    return {m_countdown.PointerX(), m_pointerY, m_pointerPicture.width(), m_pointerPicture.height()};
}

QRegion CountdownTimer::RedrawRegion() const
{
    return QRegion(PointerRect()) + DigitsRect();
}

void CountdownTimer::SetHoverCursor()
{
    GetSkin().ShowCursor(CursorRole::Button, this);
}

void CountdownTimer::BeforeLoad()
{
    // A skin without the keys gets the built-in pointer and color, not the last skin's.
    m_pointerPicture = kBuiltInPointer;
    m_digitsColor = kBuiltInDigitsColor;
    m_countdown.SetTrack(Countdown::kTrackStart, Countdown::kTrackEnd);
    m_pointerY = kPointerY;
    PlaceDigits({kDigitsX, kDigitsY});
}

void CountdownTimer::LoadExtra(const SkinFile& file)
{
    int x = m_pointerPicture.x(), y = m_pointerPicture.y();
    int width = m_pointerPicture.width(), height = m_pointerPicture.height();
    file.ReadInts(name, "TimerPointer", {&x, &y, &width, &height}, kSpriteRectChars);
    m_pointerPicture = QRect(x, y, width, height);
    file.ReadRgb(name, "DigitsColor", m_digitsColor, GetSkin().UsedAlpha());

    // A track of the skin's own: where the pointer stands at 0 and at 120 minutes, and its top.
    int start = Countdown::kTrackStart, end = Countdown::kTrackEnd, top = kPointerY;
    file.ReadInts(name, "PointerTrack", {&start, &end, &top}, kPointChars);
    if (m_countdown.SetTrack(start, end))
        m_pointerY = top;
    QPoint digits = m_digitsAt;
    file.ReadInts(name, "DigitsPlace", {&digits.rx(), &digits.ry()}, kPointChars);
    PlaceDigits(digits);
}

void CountdownTimer::paintEvent(QPaintEvent*)
{
    const Skin& skin = GetSkin();
    QPainter painter(this);
    skin.DrawControls(painter, rect(), QRect(params.fromX, params.fromY, width(), height()));
    // The pressed pointer is the picture right of the one at rest.
    const QRect pointer =
        m_pointerPicture.translated(m_countdown.Dragging() ? m_pointerPicture.width() : 0, 0);
    skin.DrawControls(painter, QRect(PointerRect().topLeft(), pointer.size()), pointer);

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_digitsFont.Font());
    painter.setPen(QColor(RgbRed(m_digitsColor), RgbGreen(m_digitsColor), RgbBlue(m_digitsColor)));
    // A box centred on the digits' x, so that the text's centre falls on it.
    painter.drawText(QRect(0, m_digitsAt.y(), 2 * m_digitsAt.x(), height()), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(m_countdown.Digits()));
}

void CountdownTimer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        EditContextPress();
        return;
    }
    if (event->button() != Qt::LeftButton || EditPress(event->globalPosition().toPoint()))
        return;
    const QPoint at = event->position().toPoint();
    if (!PointerRect().contains(at))
        return;
    // The widget keeps the mouse until the button goes up, wherever the pointer goes.
    GetSkin().ShowCursor(CursorRole::MoveTimer, this);
    m_countdown.BeginDrag(at.x());
    m_ticker.stop();
    update(RedrawRegion());
}

void CountdownTimer::mouseMoveEvent(QMouseEvent* event)
{
    if (EditMove(event->globalPosition().toPoint()))
        return;
    if (!m_countdown.Dragging()) {
        SetHoverCursor();
        return;
    }
    GetSkin().ShowCursor(CursorRole::MoveTimer, this);
    QRegion dirty = RedrawRegion();
    m_countdown.DragTo(event->position().toPoint().x());
    dirty += RedrawRegion();
    repaint(dirty);
}

void CountdownTimer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || EditRelease())
        return;
    Start();
}

void CountdownTimer::Start()
{
    QRegion dirty = RedrawRegion();
    if (m_countdown.Release())
        ScheduleTick(); // a countdown that ran is replaced
    else
        m_ticker.stop();
    update(dirty + RedrawRegion());
}

void CountdownTimer::Tick()
{
    QRegion dirty = RedrawRegion();
    const bool ended = m_countdown.Tick();
    if (ended)
        m_ticker.stop();
    else
        ScheduleTick();
    if (isVisible())
        repaint(dirty + RedrawRegion());
    if (ended)
        Expire();
}

void CountdownTimer::ScheduleTick()
{
    if (!m_countdown.Running()) {
        m_ticker.stop();
        return;
    }
    int waitMs = kTickMs;
    if (!isVisible()) {
        const long secondsToEnd = m_countdown.SecondsToEnd();
        waitMs = static_cast<int>(std::clamp<long>(secondsToEnd * kTickMs, kTickMs, kHiddenTickMs));
    }
    m_ticker.start(waitMs);
}

void CountdownTimer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_countdown.Running())
        Tick(); // the digits catch up at once, and tick each second again
}

void CountdownTimer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    ScheduleTick();
}

void CountdownTimer::Expire()
{
    // Not under the busy flag: alarms keep ringing while the message is open.
    const Settings& options = m_settings;
    m_actions.ForgetNotes();
    if (options.soundOn)
        m_actions.PlaySoundFile(options.timerSound, false, options.timerSoundRepeat != 0);
    const std::string message = m_countdown.ExpiryMessage(m_clock.Now());
    TimerMessageDialog dialog(QString::fromStdString(message), GetSkin().DialogColor(), window());
    dialog.SetNotes(m_actions.Notes());
    m_actions.SetNotesListener([&] { dialog.SetNotes(m_actions.Notes()); });
    dialog.exec();
    m_actions.SetNotesListener({});
    m_actions.StopPlayback();
}
