// almanac_shell.h - what the main window does: alarms, heartbeat, tray icon, calendar, commands.
#pragma once

#include "firing/heartbeat.h"
#include "firing/heartbeat_store.h"
#include "model/alarm_edit_flow.h"
#include "model/alarm_store.h"
#include "model/date_msg_collection.h"
#include "model/store_view.h"
#include "ui/app/geometry_edit_mode.h"
#include "ui/app/tray_icon.h"
#include "ui/dialogs/alarm_editor.h"
#include "ui/firing/firing_windows_adapter.h"

#include <QDate>
#include <QObject>
#include <QTimer>

class CAlmanacDlg;
class CQFCalendar;
class CScale;
class CTimer;

class CAlmanacShell : public QObject, public IStoreView, public IHeartbeatHost
{
    Q_OBJECT
public:
    static constexpr int kHeartbeatMs = 1000;

    // The window must outlive the shell. Nothing runs until Init().
    CAlmanacShell(CAlmanacDlg& window, CAlarmActions& actions, QObject* parent = nullptr);
    ~CAlmanacShell() override;

    // The main window's start: the calendar, the texts, the alarms of today, the tray icon, the
    // heartbeat and the skin, in that order.
    void Init(bool startHidden);

    AlarmStore& Store() { return m_store; }
    AlarmEditFlow& EditFlow() { return m_editFlow; }
    CDateMsgCollection& Files() { return m_files; }
    CQFCalendar* Calendar() const { return m_calendar; }
    CScale* Scale() const { return m_scale; }
    CTimer* Timer() const { return m_timer; }
    CTrayIcon& Tray() { return m_tray; }
    CAlmanacDlg& Window() { return m_window; }
    // Replaces the alarm dialog the store opens for new and edited alarms (tests).
    void SetAlarmEditor(IAlarmEditor* editor);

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
    void Options();
    void List();
    // The close request and Escape: the exit question; Exit Program ends the program.
    void Close();
    // The exit question; true when the user chose to exit (the heartbeat and tray are gone then).
    bool AskToExit();

    // Operations of the main window that other windows use.
    void ShowDate(const COleDateTime& date);
    void NewAlarmOnDate(const QDate& date);
    void ListForDate(const QDate& date);
    void RecomputeBoldDates();

    // The month and year of the selected date, "%s-%d".
    QString MonthYearText() const;
    bool PastWarningShown() const;

    // IStoreView and IHeartbeatHost.
    void RefreshDisplay() override;
    void RedrawClockFace() override;
    void AdvanceClockFace() override;
    void RefreshCalendarMarks() override;
    void ShowErrorMessage(const std::string& text, const std::string& caption) override;
    void ReleaseMouseCapture() override;
    void ShowDueList(const std::string& text) override;
    std::size_t DueListChars() const override { return CTrayIcon::kMaxTooltip; }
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

    CAlmanacDlg& m_window;
    CAlarmActions& m_actions;
    AlarmStore m_store;
    // A confirmed alarm may have moved the selected date: the window follows it.
    AlarmEditFlow m_editFlow{m_store, &m_alarmDialog, [this] {
                                 RefreshDisplay();
                                 RedrawClockFace();
                             }};
    CDateMsgCollection m_files;
    CTrayIcon m_tray;
    CQFCalendar* m_calendar = nullptr;
    CScale* m_scale = nullptr;
    CTimer* m_timer = nullptr;
    CHeartbeatStore m_heartbeatStore;
    CFiringWindows m_firingWindows;
    CHeartbeat m_heartbeat;
    QTimer m_heartbeatTimer;
    CAlarmEditor m_alarmDialog;
    IAlarmEditor* m_editor = &m_alarmDialog;
    CGeometryEditMode m_editMode{m_window};
};
