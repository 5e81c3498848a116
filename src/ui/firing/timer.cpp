// timer.cpp - the countdown timer: painting from the skin, the pointer drag, the one-second tick
// and the end of a countdown.
#include "ui/firing/timer.h"

#include "firing/alarm_actions.h"
#include "settings/options.h"
#include "skin/element_table.h"
#include "ui/firing/timer_dlg.h"
#include "ui/skin/skin.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr QRect kBuiltInPointer(270, 0, 15, 18);
constexpr RgbColour kBuiltInDigitsColour = MakeRgb(0, 0, 100);
} // namespace

CTimer::CTimer(QWidget* parent) : QWidget(parent), CSkinElement("Timer")
{
    setObjectName(QStringLiteral("Timer"));
    setWindowTitle(QStringLiteral("QFTimer"));
    setMouseTracking(true);
    m_digitsFont.setFamily(QStringLiteral("Arial"));
    m_digitsFont.setPixelSize(12); // a 14-pixel cell height
    m_digitsFont.setWeight(QFont::DemiBold);
    // The digits' own rectangle, widened to the text should the font draw it wider.
    const QFontMetrics metrics(m_digitsFont);
    const int textWidth = metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 4;
    m_digitsRect = QRect(QPoint(410, kDigitsY), QPoint(460, 32)) |
                   QRect(kDigitsX - textWidth / 2, kDigitsY, textWidth, metrics.height());

    m_ticker.setInterval(kTickMs);
    connect(&m_ticker, &QTimer::timeout, this, &CTimer::Tick);

    SetBuiltInDefaults(*this);
    params = defaults;
    Apply();
    show();
}

QRect CTimer::PointerRect() const
{
    return {m_countdown.PointerX(), kPointerY, m_pointerPicture.width(), m_pointerPicture.height()};
}

QRegion CTimer::RedrawRegion() const
{
    return QRegion(PointerRect()) + m_digitsRect;
}

void CTimer::SetHoverCursor()
{
    Skin().ShowCursor(CursorRole::Button, this);
}

void CTimer::BeforeLoad()
{
    // A skin without the keys gets the built-in pointer and colour, not the last skin's.
    m_pointerPicture = kBuiltInPointer;
    m_digitsColour = kBuiltInDigitsColour;
}

void CTimer::LoadExtra()
{
    int x = m_pointerPicture.x(), y = m_pointerPicture.y();
    int width = m_pointerPicture.width(), height = m_pointerPicture.height();
    ReadSkinInts(name, "TimerPointer", {&x, &y, &width, &height}, kSpriteRectChars);
    m_pointerPicture = QRect(x, y, width, height);
    ReadSkinRgb(name, "DigitsColor", m_digitsColour);
}

void CTimer::paintEvent(QPaintEvent*)
{
    const QImage& controls = Skin().Controls();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), controls, QRect(params.fromX, params.fromY, width(), height()));
    // The pressed pointer is the picture right of the one at rest.
    const QRect pointer =
        m_pointerPicture.translated(m_countdown.Dragging() ? m_pointerPicture.width() : 0, 0);
    painter.drawImage(PointerRect().topLeft(), controls, pointer);

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(m_digitsFont);
    painter.setPen(QColor(RgbRed(m_digitsColour), RgbGreen(m_digitsColour), RgbBlue(m_digitsColour)));
    // A box centred on the digits' x, so that the text's centre falls on it.
    painter.drawText(QRect(0, kDigitsY, 2 * kDigitsX, height()), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(m_countdown.Digits()));
}

void CTimer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        EditRButtonDown();
        return;
    }
    if (event->button() != Qt::LeftButton || EditLButtonDown(event->globalPosition().toPoint()))
        return;
    const QPoint at = event->position().toPoint();
    if (!PointerRect().contains(at))
        return;
    // The widget keeps the mouse until the button goes up, wherever the pointer goes.
    Skin().ShowCursor(CursorRole::MoveTimer, this);
    m_countdown.BeginDrag(at.x());
    m_ticker.stop();
    update(RedrawRegion());
}

void CTimer::mouseMoveEvent(QMouseEvent* event)
{
    if (EditMouseMove(event->globalPosition().toPoint()))
        return;
    if (!m_countdown.Dragging()) {
        SetHoverCursor();
        return;
    }
    Skin().ShowCursor(CursorRole::MoveTimer, this);
    QRegion dirty = RedrawRegion();
    m_countdown.DragTo(event->position().toPoint().x());
    dirty += RedrawRegion();
    repaint(dirty);
}

void CTimer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || EditLButtonUp())
        return;
    Start();
}

void CTimer::Start()
{
    QRegion dirty = RedrawRegion();
    if (m_countdown.Release())
        m_ticker.start(); // a countdown that ran is replaced
    else
        m_ticker.stop();
    update(dirty + RedrawRegion());
}

void CTimer::Tick()
{
    QRegion dirty = RedrawRegion();
    const bool ended = m_countdown.Tick();
    if (ended)
        m_ticker.stop();
    repaint(dirty + RedrawRegion());
    if (ended)
        Expire();
}

void CTimer::Expire()
{
    // Not under the busy flag: alarms keep ringing while the message is open.
    const COptions& options = Options();
    if (options.bSoundOn)
        AlarmActions().PlaySoundFile(options.sTimerSound, false, options.bTimerSoundRepeat != 0);
    const std::string message = m_countdown.ExpiryMessage(COleDateTime::GetCurrentTime());
    CTimerDlg dialog(QString::fromStdString(message), window());
    dialog.exec();
    AlarmActions().StopPlayback();
}
