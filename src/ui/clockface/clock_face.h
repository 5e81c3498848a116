// SPDX-License-Identifier: GPL-3.0-or-later
// clock_face.h - the clock face: dial, dots, number rings, calendar block, am/pm, hands, alarm marks,
// and the ring on which the pointer sets alarm times.
#pragma once

#include "core/clockface/hand.h"
#include "ui/clockface/am_pm_indicator.h"
#include "ui/clockface/pointer_mark.h"
#include "ui/controls/tool_tip.h"
#include "ui/skin/line_height_font.h"
#include "ui/skin/skin_element.h"

#include <QFont>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class BusyState;
class AlarmEditFlow;
class AlarmStore;
class Settings;

class ClockFace : public QWidget, public SkinElement
{
    Q_OBJECT
public:
    // A child window at the built-in placement, in the 24-hour dial mode, shown. The hands show
    // the time of the clock, which must outlive the face. Clicks and menus are ignored while busy,
    // and hold busy while they edit. The settings (which must outlive the face too) say which
    // week and zodiac texts and whether the calendar show.
    ClockFace(const Settings& settings, const Clock& clock, BusyState& busy, Skin& skin,
              const LayoutEditing& editing, QWidget* parent = nullptr);
    ~ClockFace() override;

    // The alarm store of the main window: the selected date and the alarms shown, searched
    // and deleted here. Without one the face shows today and the pointer edits nothing.
    void SetStore(AlarmStore* store) { m_store = store; }
    AlarmStore* Store() const { return m_store; }
    // How the pointer edits the alarms of the store; without it a click edits nothing.
    void setEditFlow(AlarmEditFlow* editFlow) { m_editFlow = editFlow; }

    // The mark under the pointer, drawn highlighted: an index into the store's date alarms or
    // periodical alarms, -1 for none. The right-click menu acts on it.
    int SelectedDateMark() const { return m_selectedDateMark; }
    int SelectedPeriodicalMark() const { return m_selectedPeriodicalMark; }
    void SetSelectedDateMark(int index) { m_selectedDateMark = index; }
    void SetSelectedPeriodicalMark(int index) { m_selectedPeriodicalMark = index; }
    void ClearMarkSelection() { m_selectedDateMark = m_selectedPeriodicalMark = -1; }

    // 0 AM, 1 PM, 2 24-hour: the outer ring of numbers and the times the pointer sets. Ticks.
    void SetMode(int mode);
    int Mode() const { return m_mode; }
    // The marks and indicators follow the mode and the hour, then a full repaint.
    void Tick();
    // Once a second: the hands move to the current time. While nothing else on the face changed,
    // only what the second hand leaves and enters is repainted.
    void AdvanceTime();

    // The whole face as a paint draws it, in an image of the window's size at the pixel ratio.
    QImage RenderFace(qreal ratio = 1);
    // Every paint step, in order, onto a canvas the size of the window.
    void DrawFace(QPainter& painter);
    // The area the second hand covers at a time (its outline, with room for the smoothing).
    QRect SecondHandBounds(const DateTime& time) const;

    // What a screen reader says the face shows: the time and the next alarm of today.
    QString AccessibleValue() const;

    QPoint Centre() const { return {m_centerX, m_centerY}; }
    const PointerMark& CursorMark() const { return m_cursorMark; }
    const std::array<Hand, 3>& Hands() const { return m_hands; }
    const ToolTip& Tip() const { return m_tooltip; }

    void SetHoverCursor() override;
    QWidget* GetElementWindow() override { return this; }
    void EditProperties() override { OpenPropertiesSheet("Scale Options", true); }
    void BeforeLoad() override;
    void AfterLoad() override;

    static constexpr int kInnerRadius = 5;   // the ring for the pointer starts here...
    static constexpr int kOuterRadius = 133; // ...and ends before here

protected:
    void LoadExtra(const SkinFile& file) override;
    void paintEvent(QPaintEvent* event) override;
    // Put away with the window, the face lets go of its pictures; the next paint draws them anew.
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Sprite
    {
        int x, y, width, height;
    };

    bool InsideRing(QPoint point) const;
    // The pointer is off the ring: no cursor mark, no highlight, no tooltip.
    void LeaveRing();
    void Hover(QPoint point);
    void Click(QPoint point);
    // The ring's popup menu "PopUpClockFace": Edit or Delete the alarm at the pointer's time.
    void RightClick(QPoint globalPos);
    void editAlarmAtPointer();
    void deleteAlarmAtPointer();
    void SetIndicatorLayout();

    // Paints the face within the area (the second hand's path) straight into the window's
    // picture and sends that part to the screen, without a paint event: for one small rectangle a
    // second, the repaint machinery costs more than the painting. Only an opaque face at a whole
    // pixel ratio where nothing else is drawn over the area; false when a repaint is needed.
    bool PaintIntoWindowPicture(const QRect& area);
    // The picture under the hands within `painted`, then everything from the second hand up.
    void PaintFromUnder(QPainter& painter, const QImage& under, const QRect& painted);
    // What a paint draws under the second hand, which changes once a minute at most, and what it
    // draws from the second hand up.
    void DrawUnderHands(QPainter& painter, const DateTime& time) const;
    void DrawFromHands(QPainter& painter, const DateTime& time);
    // The dial with its dots, numbers, calendar block and indicators: all but the hands and marks.
    void DrawDial(QPainter& painter) const;
    // The time the hands and the am/pm indicator show.
    void ShowTime(const DateTime& time);
    // Everything the dial's picture depends on: a change of any of them draws it anew.
    struct DialKey
    {
        int mode;
        ArgbColor clockAm, clockPm, setAm, setPm; // the indicators follow the mode and the hour
        double selectedDate; // the calendar block; its week number also counts the time of day
        int selectedStatus;
        int skinLoads;    // pictures, sprites, colors, hands, show flags, centre
        int fromX, fromY; // where the dial lies in the controls picture
        QSize size;
        qreal ratio;
        int showScaleCalendar, showZodiacalName, showWeeksCounter, showDigitalCalendar, showZodiacalSign;
        int weekStart, firstWeekNumber;
        bool operator==(const DialKey&) const = default;
    };
    // The picture under the second hand: the dial and the hour and minute hands.
    struct UnderKey
    {
        DialKey dial;
        int minuteOfDay;
        bool operator==(const UnderKey&) const = default;
    };
    UnderKey CurrentUnderKey() const;
    const QImage& Dial(const DialKey& key);
    const QImage& UnderHands();
    // Everything the marks' picture depends on.
    struct MarksKey
    {
        const AlarmStore* store;
        std::uint64_t revision;
        double selectedDate;
        int mode;
        int selectedDateMark, selectedPeriodicalMark;
        long nowDay; // marks of a day gone by are grey: see IsPastDay
        int centerX, centerY;
        QSize size;
        qreal ratio;
        bool operator==(const MarksKey&) const = default;
    };
    MarksKey CurrentMarksKey(const DateTime& now, qreal ratio) const;
    // The alarm marks of the selected date, each distinct line drawn once, at the device's pixel
    // ratio; null when there are none.
    const QImage* Marks(const DateTime& now, qreal ratio);
    void DrawDots(QPainter& painter) const;
    void DrawOuterRing(QPainter& painter) const;
    void DrawInnerRing(QPainter& painter) const;
    void DrawCalendar(QPainter& painter) const;
    // The hands first to end - 1 (hour, minute, second), in that order.
    void DrawHands(QPainter& painter, const DateTime& now, size_t first, size_t end) const;
    void DrawMarks(QPainter& painter, const DateTime& now);
    DateTime SelectedDate() const;
    // The tooltip of the highlighted mark; "" when none is highlighted.
    std::string SelectedMarkText() const;

    const Settings& m_settings;
    const Clock& m_clock;
    BusyState& m_busy;
    AlarmStore* m_store = nullptr;
    AlarmEditFlow* m_editFlow = nullptr;
    int m_selectedDateMark = -1;
    int m_selectedPeriodicalMark = -1;
    int m_mode = 2;
    int m_pointCount = 144;
    int m_centerX = 133;
    int m_centerY = 133;
    // Like every font of the window, made at the first paint: the start need not wait for the
    // font configuration before it builds the window and reads the alarms.
    LazyLineHeightFont m_numbersFont{kSkinTextFamily, 14};
    LazyLineHeightFont m_digitsFont{kSkinTextFamily, 18, QFont::Bold};
    // Where the face's own texts go. The calendar block's lines start at offsets from the centre
    // to their tops ("WeekTextTop", "ZodiacTextTop", "DateTextTop", "ZodiacSignTop"), in the line
    // heights "CalendarTextHeight" and "ZodiacSignHeight"; the date line follows the zodiac name by
    // one line step unless the skin places it. A skin without these keys gets the places below.
    struct TextPlaces
    {
        int weekTop = -17;
        int zodiacTop = 13;
        std::optional<int> dateTop;
        int signTop = -37;
        int textHeight = 12;
        int signHeight = 22; // a symbol is finer than a letter: a little taller reads as well
        // The am/pm indicators: x of "am", x of "pm", y of both ("ClockAmPmPlace", "SetAmPmPlace").
        std::array<int, 3> clockAmPm{107, 140, 192};
        std::array<int, 3> setAmPm{107, 140, 230};
    };
    TextPlaces m_textPlaces;
    // Made at the first paint too, by when the skin has given their heights.
    LazyLineHeightFont m_calendarFont{kSkinTextFamily, 12};
    AmPmIndicator m_setIndicator;
    AmPmIndicator m_clockIndicator;
    PointerMark m_cursorMark{m_clock};
    Sprite m_bigPoint{267, 244, 5, 5};
    Sprite m_smallPoint{272, 244, 3, 3};
    SkinPoint m_smallDelta{2, 2};
    SkinPoint m_bigDelta{3, 3};

    ArgbColor m_activeSetAmPmColor = MakeArgb(0, 0, 0, 230);
    ArgbColor m_passiveSetAmPmColor = MakeArgb(0, 200, 200, 230);
    ArgbColor m_activeClockAmPmColor = MakeArgb(0, 240, 240, 0);
    ArgbColor m_passiveClockAmPmColor = MakeArgb(0, 0, 140, 170);
    ArgbColor m_setNumsColor = MakeArgb(255, 0, 0, 255);
    ArgbColor m_clockNumsColor = MakeArgb(255, 230, 230, 80);
    ArgbColor m_digCalendarTextColor = MakeArgb(200, 0, 0, 100);

    std::array<Hand, 3> m_hands;
    int m_showClockDigits = 1;
    int m_showDigitCalendar = 1; // read, not used: the settings decide the calendar block
    int m_showClockAmPm = 1;
    int m_showSetAmPm = 1;
    int m_showClockPoints = 1;

    ToolTip m_tooltip;
    // The second hand's bounds as last worked out, and what they were worked out for.
    struct HandPlace
    {
        double time;
        int skinLoads, centerX, centerY;
        bool operator==(const HandPlace&) const = default;
    };
    std::optional<HandPlace> m_lastHandPlace;
    QRect m_lastHandBounds;
    QImage m_dial;
    std::optional<DialKey> m_dialKey;
    QImage m_under;
    std::optional<UnderKey> m_underKey;
    QImage m_marks;
    QRegion m_marksArea; // where m_marks has any mark, in the face's coordinates
    QRect m_marksPlace;  // where m_marks lies on the face
    bool m_noMarks = true;
    std::optional<MarksKey> m_marksKey;
    int m_skinLoads = 0;
    DateTime m_time; // what the hands show: the time of the last tick or full paint
};
