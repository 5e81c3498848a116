// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_dialog.h - the alarm properties dialog: time, date, message, snooze and occurrence above,
// the Period, Sound and Actions pages below.
#pragma once

#include "core/model/alarm.h"
#include "core/model/clock.h"
#include "core/model/date_time.h"
#include "ui/controls/skin_colored_dialog.h"

class AlarmActions;
class DesktopOpener;
class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;
class AlarmDialogTabs;

class AlarmDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    static constexpr const char* kNewTitle = "New Alarm Creating";
    static constexpr const char* kEditTitle = "Alarm Editing";
    static constexpr const char* kNoWeekdayText =
        "At least one week date must be checked.\nChoose the days or press the Cancel button.";
    static constexpr const char* kHelpTopic = "AlarmPropertiesDialogBox.htm";

    // Works on the record and the caller's date for one modal run; both change only on OK. The
    // clock tells today and whether the chosen time is still ahead. The sound is browsed for
    // from mediaFolder.
    AlarmDialog(AlarmActions& actions, DateTime& date, Alarm& record, bool isNew, const Clock& clock,
                DesktopOpener& desktop, const QColor& dialogColor, const QString& mediaFolder,
                QWidget* parent = nullptr);

    AlarmDialogTabs* Tabs() const { return m_tabs; }

    // OK: refuses a weekly alarm without a weekday, else writes the record and the date.
    void accept() override;
    // Cancel (also Escape and closing the window): writes nothing, stops a sound Try started.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void LoadFields();
    void OnDateChanged(const QDate& date);
    void OnOccurrenceActivated(int index);
    void OnSnoozeActivated(int index);
    void FocusOk();
    // Stops the sound a Try button of the Sound page started, if it did.
    void StopTriedSound();
    // The date chosen in the date field, at the time of day the caller's date had.
    DateTime ChosenDate() const;

    DesktopOpener& m_desktop;
    DateTime& m_date;
    AlarmActions& m_actions;
    Alarm& m_record;
    const Clock& m_clock;
    int m_occurrenceIndex = 0;
    int m_snoozeMinutes = 0;

    QTimeEdit* m_time = nullptr;
    QDateEdit* m_dateField = nullptr;
    QLabel* m_weekday = nullptr;
    QCheckBox* m_showMessage = nullptr;
    QPlainTextEdit* m_message = nullptr;
    QCheckBox* m_playSound = nullptr;
    QCheckBox* m_playIfOverdue = nullptr;
    QComboBox* m_snooze = nullptr;
    QComboBox* m_occurs = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    AlarmDialogTabs* m_tabs = nullptr;
};
