// SPDX-License-Identifier: GPL-3.0-or-later
// missed_alarms_dialog.h - the summary of alarms passed over as overdue: date, time, text and kind,
// newest first, with Edit and Close. It holds nothing back: alarms go on ringing while it is open.
#pragma once

#include "core/firing/missed_alarms.h"
#include "ui/controls/skin_colored_dialog.h"

#include <functional>
#include <vector>

class QPushButton;
class QTreeWidget;

class MissedAlarmsDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    using EditMissed = std::function<void(const MissedAlarm&)>;

    // edit opens the chosen alarm in the alarm dialog.
    MissedAlarmsDialog(EditMissed edit, const QColor& dialogColor, QWidget* parent = nullptr);

    // The alarms to list, oldest first as the log keeps them; shown newest first.
    void SetEntries(const std::vector<MissedAlarm>& entries);
    // The rows as shown: "date|time|text|kind".
    QStringList Rows() const;

signals:
    // The user closed the window: the alarms listed have been seen.
    void seen();

private:
    void EditSelected();

    EditMissed m_edit;
    std::vector<MissedAlarm> m_entries; // newest first, as the rows
    QTreeWidget* m_list;
    QPushButton* m_editButton;
};
