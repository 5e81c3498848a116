// SPDX-License-Identifier: GPL-3.0-or-later
// main_window.h - the main window: the skinned window with the clock face, calendar, timer, texts
// and buttons; what its buttons, keys and tray menu do; and the heartbeat it hosts.
#pragma once

#include "core/commands/store_alarm_book.h"
#include "core/firing/heartbeat.h"
#include "core/firing/heartbeat_store.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_file_index.h"
#include "core/model/alarm_store.h"
#include "core/model/store_view.h"
#include "platform/directory_listing.h"
#include "ui/app/alarm_bus_service.h"
#include "ui/app/heartbeat_timer.h"
#include "ui/app/layout_editor.h"
#include "ui/app/tray_icon.h"
#include "ui/dialogs/dialog_alarm_editor.h"
#include "ui/firing/dialog_firing_windows.h"
#include "ui/skin/skin.h"
#include "ui/skin/skin_element.h"
#include "ui/skin/window_drag.h"

#include <QDate>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

class AlarmActions;
class DesktopOpener;
class Settings;
class SkinButton;
class SkinToggleButton;
class MonthCalendar;
class ClockFace;
class SkinText;
class CountdownTimer;
class MissedAlarmsDialog;

class MainWindow : public QWidget, public SkinElement, public StoreView, public HeartbeatHost
{
    Q_OBJECT
public:
    // Builds every element at its built-in placement; nothing runs until Init().
    // The clock is where every part of the window takes "now" from; it, the settings the window
    // shows and changes, and the desktop opener (notes and help pages) must outlive the window.
    MainWindow(Settings& settings, AlarmActions& actions, const Clock& clock, DesktopOpener& desktop,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's start: the settings, the texts, the alarms of today, the tray icon, the
    // heartbeat and the skin, in that order. A new day is written into the files as dayChange
    // says (see WriteHeldDayChange()).
    void Init(bool startHidden, AlarmStore::DayChangeWrite dayChange = AlarmStore::DayChangeWrite::AtOnce);
    // Writes the new day that Init held back, if any.
    void WriteHeldDayChange() { m_store.WriteHeldDayChange(); }

    // Loads the skin-wide values and every element in load order, and shapes the window.
    void LoadAllGeometry();
    // Writes the three placement keys of every element into the current skin's geometry file;
    // false when any of them could not be written.
    bool SaveAllGeometry();
    // Every element, the main window included, back to its built-in placement; then a repaint.
    void RestoreAllDefaults();

    // The element of a section ("Main Window", "HideButton", "Clock Scale", ...), or nullptr.
    SkinElement* Element(std::string_view section) const;
    SkinButton* Button(std::string_view section) const;
    SkinToggleButton* RadioButton(std::string_view section) const;
    SkinText* Text(std::string_view section) const;

    AlarmStore& Store() { return m_store; }
    AlarmEditFlow& EditFlow() { return m_editFlow; }
    AlarmFileIndex& Files() { return m_files; }
    ClockFace* Scale() const { return m_scale; }
    MonthCalendar* Calendar() const { return m_calendar; }
    CountdownTimer* Timer() const { return m_timer; }
    // Held by every operation that must keep the heartbeat out.
    BusyState& Busy() { return m_busy; }
    TrayIcon& Tray() { return m_tray; }
    // Ticks each second while the window shows, each minute while it is hidden.
    HeartbeatTimer& HeartbeatClock() { return m_heartbeatTimer; }
    // Replaces the alarm dialog the store opens for new and edited alarms (tests).
    void SetAlarmEditor(AlarmEditor* editor);

    // "ShowPastWarning" of the skin: 0 keeps the date-in-the-past text hidden.
    int ShowPastWarning() const { return m_showPastWarning; }
    // The month and year of the selected date, "%s-%d".
    QString MonthYearText() const;
    bool PastWarningShown() const;

    // Operations that other windows use.
    void ShowDate(const DateTime& date);
    void NewAlarmOnDate(const QDate& date);
    void ListForDate(const QDate& date);
    void RecomputeBoldDates();

    // SkinElement.
    void SetHoverCursor() override;
    QWidget* GetElementWindow() override { return this; }
    // The main window's placement has no picture origin.
    void EditProperties() override { OpenPropertiesSheet("Main Window Options", false); }

    // StoreView and HeartbeatHost.
    void RefreshDisplay() override;
    void RedrawClockFace() override;
    void AdvanceClockFace() override;
    void RefreshCalendarMarks() override;
    void ShowErrorMessage(const std::string& text, const std::string& caption) override;
    void ReleaseMouseCapture() override;
    void ShowDueList(const std::string& text) override;
    std::size_t DueListChars() const override { return TrayIcon::kMaxTooltip; }
    void RepaintNow() override;
    // The summary of the missed-alarm log: opened, or brought up to date while open.
    void ShowMissedAlarms() override;
    MissedAlarmsDialog* MissedWindow() const;
    MissedAlarmLog& MissedLog() { return m_missedLog; }
    // The alarm dialog on the alarm a missed entry stands for, when it is still there.
    void EditMissed(const MissedAlarm& missed);

    // Offers the window's alarms on the session bus for the command line and other programs;
    // false (and the program runs on) without a bus or when another copy has the name.
    bool PublishOnBus() { return m_busService.Register(); }
    // Adds the program's entry to the tray (after Init).
    void ShowInTray();

public slots:
    // A heartbeat tick now, out of turn: the machine has woken up.
    void tickNow() { m_heartbeatTimer.TickNow(); }
    // Shows the window in front, without keeping it on top.
    void bringToFront();
    // The Hide and Minimize buttons: the window goes, the tray icon stays.
    void hideToTray();
    // The exit question (Exit button, tray menu, close request, Escape); Exit Program ends the
    // program through exitRequested.
    void askToExit();
    void NewAlarm();
    void List();
    void openOptions();
    void FreeNotes();
    void Help();
    void About();
    void PrevMonth();
    void NextMonth();
    void Today();
    void showAmDial();
    void showPmDial();
    void show24HourDial();

signals:
    // The user chose Exit Program: the application ends.
    void exitRequested();

protected:
    void LoadExtra(const SkinFile& file) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A skinned button of the section; name is what a screen reader calls it.
    SkinButton* addButton(const char* section, const QString& name, void (MainWindow::*slot)());
    SkinToggleButton* addDialButton(const char* section, const QString& name, void (MainWindow::*slot)());
    SkinText* addText(const char* section);
    // 0 AM, 1 PM, 2 24 hours: the face's mode and the one dial button that is on.
    void selectDialMode(int mode);
    void OnCalendarSelection(const QDate& date);
    void OpenList();
    QDate SelectedQDate() const;

    Settings& m_settings;
    AlarmActions& m_actions;
    const Clock& m_clock;
    DesktopOpener& m_desktop;
    // The window's elements, dialogs and drags draw with it.
    Skin m_skin{m_settings};
    LayoutEditing m_layoutEditing;
    BusyState m_busy;
    AlarmStore m_store{m_settings, m_clock};
    // A confirmed alarm may have moved the selected date: the window follows it.
    AlarmEditFlow m_editFlow{m_store, &m_alarmDialog, [this] {
                                 RefreshDisplay();
                                 RedrawClockFace();
                             }};
    DirectoryListing m_folderListing;
    AlarmFileIndex m_files{m_settings, m_clock, m_folderListing};
    TrayIcon m_tray;
    std::string m_dueList; // the due list last shown, and its tooltip text
    QString m_dueListTip;
    ClockFace* m_scale = nullptr;
    MonthCalendar* m_calendar = nullptr;
    CountdownTimer* m_timer = nullptr;
    std::vector<SkinElement*> m_elements; // load order, this window first
    HeartbeatStoreAdapter m_heartbeatStore;
    DialogFiringWindows m_firingWindows{m_skin.DialogColor(), &m_actions};
    Heartbeat m_heartbeat;
    MissedAlarmLog m_missedLog; // beside the settings, in their store
    QPointer<MissedAlarmsDialog> m_missedWindow;
    // Every second while the face shows the time, alarms are held back or the last tick found one
    // due; otherwise once a minute.
    HeartbeatTimer m_heartbeatTimer{
        m_clock, [this] { return isVisible() || m_busy.Busy() || m_heartbeat.FoundDue(); }};
    DialogAlarmEditor m_alarmDialog{m_actions, m_settings, m_clock, m_desktop, m_skin.DialogColor(), this};
    AlarmEditor* m_editor = &m_alarmDialog;
    LayoutEditor m_editMode{*this, m_settings, m_busy, m_layoutEditing};
    WindowDrag m_drag{m_busy, m_skin};
    int m_showPastWarning = 1;
    // Commands from the bus change the files as the window does; the window then follows.
    StoreAlarmBook m_commandBook{m_store, m_settings, m_clock, [this] {
                                     RefreshDisplay();
                                     RedrawClockFace();
                                 }};
    AlarmBusService m_busService{m_commandBook,
                                 [this] { return m_store.NewAlarmPresetting(); },
                                 m_clock,
                                 m_busy,
                                 {[this] { bringToFront(); }, [this] { hideToTray(); }}};
};
