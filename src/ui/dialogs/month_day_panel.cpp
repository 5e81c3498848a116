// SPDX-License-Identifier: GPL-3.0-or-later
// month_day_panel.cpp - the day box and the two directions of a monthly alarm.
#include "ui/dialogs/month_day_panel.h"

#include "ui/dialogs/occurrence.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

// Edits the day and direction of a monthly alarm directly on the dialog's record. Create must run
// before the other methods, since they use its controls without checking them; it ends with Load,
// which fills them. SetDialogDate later moves the day along when the record has no recurrence of
// its own. Rule and Save both take the day from DayToSave, so they agree on the limits.
void MonthDayPanel::Create()
{
    m_label = new QLabel(QStringLiteral("  Day: "), m_box);
    m_label->setObjectName(QStringLiteral("dayLabel"));
    m_day = new QLineEdit(m_box);
    m_day->setObjectName(QStringLiteral("dayEdit"));
    m_day->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_day));
    // Nine digits fit an int, as 999999999 is below 2147483647.
    m_day->setMaxLength(9);
    m_day->setFixedWidth(m_day->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    m_fromBegin = new QRadioButton(QStringLiteral("from the month begin"), m_box);
    m_fromBegin->setObjectName(QStringLiteral("fromBeginRadio"));
    m_beforeEnd = new QRadioButton(QStringLiteral("before the month end"), m_box);
    m_beforeEnd->setObjectName(QStringLiteral("beforeEndRadio"));
    m_group = new QButtonGroup(m_box);
    m_group->addButton(m_fromBegin);
    m_group->addButton(m_beforeEnd);

    auto* layout = new QGridLayout(m_box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_day, 0, 1);
    layout->addWidget(m_fromBegin, 0, 2);
    layout->addWidget(m_beforeEnd, 1, 2);
    layout->setColumnStretch(3, 1);
    const auto changed = [this] {
        if (m_changed)
            m_changed();
    };
    // textEdited and clicked fire for user actions only, so the setText and setChecked calls in
    // Load and SetDialogDate do not report a change.
    QObject::connect(m_day, &QLineEdit::textEdited, m_box, changed);
    QObject::connect(m_fromBegin, &QRadioButton::clicked, m_box, changed);
    QObject::connect(m_beforeEnd, &QRadioButton::clicked, m_box, changed);
    Load();
}

void MonthDayPanel::Load()
{
    bool fromBegin = false;
    bool beforeEnd = false;
    QString day;
    if (DayFromDialogDate()) {
        // An alarm that did not recur rings on its own day, not on day 1.
        fromBegin = true;
        day = QString::number(m_openDate.GetDay());
    } else {
        beforeEnd = (m_record.periodFlags & PeriodFlag::FromMonthEnd) != 0;
        fromBegin = !beforeEnd;
        // A monthly alarm keeps the day it was saved with; its date is only where it was added.
        const bool monthly = OccurrenceIndexOf(m_record.periodFlags) == PeriodMonthly;
        day = QString::number(monthly ? m_record.monthDay : m_record.date.GetDay());
    }
    // An exclusive group refuses to uncheck its checked button. Lifting the rule lets both buttons
    // be set in either order when Load runs again.
    m_group->setExclusive(false);
    m_fromBegin->setChecked(fromBegin);
    m_beforeEnd->setChecked(beforeEnd);
    m_group->setExclusive(true);
    m_day->setText(day);
}

void MonthDayPanel::SetDialogDate(const DateTime& date)
{
    RecurrencePanel::SetDialogDate(date);
    // An invalid date leaves the day that is shown.
    if (DayFromDialogDate() && date.IsValid())
        m_day->setText(QString::number(date.GetDay()));
}

int MonthDayPanel::DayToSave() const
{
    // The limit follows the dialog's date: with a date in April, 31 is saved as 30. An empty box
    // reads as 0 and is saved as 1. If no month length is known (last is 0), only the lower limit
    // applies.
    const int last = DaysInMonth(m_openDate.GetYear(), m_openDate.GetMonth());
    int day = m_day->text().toInt(); // digits only; too many of them read as 0
    if (day <= 0)
        day = 1;
    if (last > 0 && day > last)
        day = last;
    return day;
}

MonthDayRule MonthDayPanel::Rule() const
{
    return {DayToSave(), m_beforeEnd->isChecked()};
}

void MonthDayPanel::Save()
{
    // The bit is cleared as well as set, so that a record once counted from the month end can go
    // back to the month begin.
    if (m_beforeEnd->isChecked())
        m_record.periodFlags |= PeriodFlag::FromMonthEnd;
    else
        m_record.periodFlags &= ~PeriodFlag::FromMonthEnd;
    m_record.monthDay = DayToSave();
}
