// almanac_shell.h - what the main window does: alarms, heartbeat, tray icon, calendar, commands.
#pragma once

#include "core/firing/heartbeat.h"
#include "core/firing/heartbeat_store.h"
#include "core/model/alarm_file_index.h"
#include "core/model/alarm_store.h"
#include "core/model/store_view.h"
#include "ui/app/layout_editor.h"
#include "ui/app/tray_icon.h"
#include "ui/dialogs/dialog_alarm_editor.h"
#include "ui/firing/dialog_firing_windows.h"

#include <QDate>
#include <QObject>
#include <QTimer>

class MainWindow;
class MonthCalendar;
class ClockFace;
class CountdownTimer;

class MainWindowController : public QObject, public StoreView, public HeartbeatHost
{
    Q_OBJECT
public:
    static constexpr int kHeartbeatMs = 1000;

    // The window must outlive the shell. Nothing runs until Init().
    MainWindowController(MainWindow& window, AlarmActions& actions, QObject* parent = nullptr);
    ~MainWindowController() override;

    // The main window's start: the calendar, the texts, the alarms of today, the tray icon, the
    // heartbeat and the skin, in that order.
    void Init(bool startHidden);

    AlarmStore& Store() { return m_store; }
    AlarmFileIndex& Files() { return m_files; }
    MonthCalendar* Calendar() const { return m_calendar; }
    ClockFace* Scale() const { return m_scale; }
    CountdownTimer* Timer() const { return m_timer; }
    TrayIcon& Tray() { return m_tray; }
    MainWindow& Window() { return m_window; }
    // Replaces the alarm dialog the store opens for new and edited alarms (tests).
    void SetAlarmEditor(AlarmEditor* editor);

    // Commands.
    void Command(int controlId);
    void Show();
    void Hide();
    void NewAlarm();
    void FreeNotes();
    void Help();
    void PrevMonth();
    void NextMonth();
    void Today();
    // 0 AM, 1 PM, 2 24 hours.
    void SetDialMode(int mode);
    void About();
    void OpenOptions();
    void List();
    // The close request and Escape: the exit question; Exit Program ends the program.
    void Close();
    // The exit question; true when the user chose to exit (the heartbeat and tray are gone then).
    bool AskToExit();

    // Operations of the main window that other windows use.
    void ShowDate(const DateTime& date);
    void NewAlarmOnDate(const QDate& date);
    void ListForDate(const QDate& date);
    void RecomputeBoldDates();

    // The month and year of the selected date, "%s-%d".
    QString MonthYearText() const;
    bool PastWarningShown() const;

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

signals:
    // The user chose Exit Program: the application ends.
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCalendarSelection(const QDate& date);
    void OpenList();
    QDate SelectedQDate() const;

    MainWindow& m_window;
    AlarmActions& m_actions;
    AlarmStore m_store;
    AlarmFileIndex m_files;
    TrayIcon m_tray;
    MonthCalendar* m_calendar = nullptr;
    ClockFace* m_scale = nullptr;
    CountdownTimer* m_timer = nullptr;
    HeartbeatStoreAdapter m_heartbeatStore;
    DialogFiringWindows m_firingWindows;
    Heartbeat m_heartbeat;
    QTimer m_heartbeatTimer;
    DialogAlarmEditor m_alarmDialog;
    AlarmEditor* m_editor = &m_alarmDialog;
    LayoutEditor m_editMode{m_window};
};
