// SPDX-License-Identifier: GPL-3.0-or-later
// month_day_panel.h - the day of a monthly alarm, counted from the month begin or end.
#pragma once

#include "core/model/recurrence.h"
#include "ui/dialogs/recurrence_panel.h"

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

class MonthDayPanel : public RecurrencePanel
{
public:
    using RecurrencePanel::RecurrencePanel;

    void Create() override;
    // A new alarm, or one that did not recur, counts from the month begin on the day of the
    // dialog's date. A monthly alarm shows its own day and direction; another periodical alarm
    // the day of its date.
    void Load() override;
    // The month-end bit from the choice; the day from the box, 1 at least and at most the days
    // of the month of the dialog's date.
    void Save() override;
    // A new alarm, or one that did not recur, takes the day of the date chosen in the dialog.
    void SetDialogDate(const DateTime& date) override;

    // The day and direction as Save would store them.
    MonthDayRule Rule() const;
    // Called whenever the user changes the day or the direction.
    void OnChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    // Whether the day comes from the dialog's date rather than from the record.
    bool DayFromDialogDate() const { return m_isNew || !m_record.IsPeriodical(); }
    int DayToSave() const;

    QLabel* m_label = nullptr;
    QLineEdit* m_day = nullptr;
    QRadioButton* m_fromBegin = nullptr;
    QRadioButton* m_beforeEnd = nullptr;
    QButtonGroup* m_group = nullptr;
    std::function<void()> m_changed;
};
