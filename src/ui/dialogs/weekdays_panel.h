// SPDX-License-Identifier: GPL-3.0-or-later
// weekdays_panel.h - the seven weekday boxes of a weekly alarm and "Business Days".
#pragma once

#include "ui/dialogs/recurrence_panel.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

// A day name with a check box without text below it.
class WeekdayBox : public QWidget
{
public:
    WeekdayBox(const QString& name, int index, QWidget* parent);
    QCheckBox* Box() const { return m_box; }

private:
    QLabel* m_label;
    QCheckBox* m_box;
};

class WeekdaysPanel : public RecurrencePanel
{
public:
    static constexpr const char* kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

    using RecurrencePanel::RecurrencePanel;

    void Create() override;
    // Box i is ticked when the record's weekday bit of day i (Sunday first) is set; a new alarm
    // also ticks the weekday of the dialog's date.
    void Load() override;
    // A new alarm's tick follows the date chosen in the dialog.
    void SetDialogDate(const DateTime& date) override;
    // Sets or clears the seven weekday bits from the boxes, nothing else.
    void Save() override;

    bool AnyDayTicked() const;
    // Ticks Monday to Friday; Sunday and Saturday stay as they are.
    void TickBusinessDays();

private:
    std::array<WeekdayBox*, 7> m_days{};
    QPushButton* m_businessDays = nullptr;
};
