// SPDX-License-Identifier: GPL-3.0-or-later
// weekdays_panel.cpp - weekday boxes and the "Business Days" button.
#include "ui/dialogs/weekdays_panel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Ties seven day boxes to seven consecutive bits of the record's periodFlags: box 0 is
// PeriodFlag::Sunday itself, box 6 that bit shifted left by six. Create() builds the boxes and
// must run before the other methods, which use them unchecked. Ticks live in the boxes until
// Save() copies them to the record; for a new alarm, SetDialogDate() also moves one tick along
// with the date.
uint32_t DayBit(int index)
{
    return PeriodFlag::Sunday << index;
}
} // namespace

WeekdayBox::WeekdayBox(const QString& name, int index, QWidget* parent)
    : QWidget(parent), m_label(new QLabel(name, this)), m_box(new QCheckBox(this))
{
    m_label->setObjectName(QStringLiteral("weekDayLabel%1").arg(index));
    m_box->setObjectName(QStringLiteral("weekDay%1").arg(index));
    // The box has no text of its own, so a screen reader gets the day name from here.
    m_box->setAccessibleName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    layout->addWidget(m_box, 0, Qt::AlignHCenter);
    // Columns of one width, whatever the day name.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Wed")) + 14);
}

void WeekdaysPanel::Create()
{
    auto* layout = new QHBoxLayout(m_box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 7; ++i) {
        m_days[static_cast<size_t>(i)] = new WeekdayBox(QString::fromLatin1(kDayNames[i]), i, m_box);
        layout->addWidget(m_days[static_cast<size_t>(i)]);
    }
    layout->addSpacing(12);
    m_businessDays = new QPushButton(QStringLiteral("Business Days"), m_box);
    m_businessDays->setObjectName(QStringLiteral("businessDaysButton"));
    // Enter goes on pressing the dialog's default button even while this one has the focus.
    m_businessDays->setAutoDefault(false);
    layout->addWidget(m_businessDays, 0, Qt::AlignBottom);
    layout->addStretch();
    QObject::connect(m_businessDays, &QPushButton::clicked, m_box, [this] {
        TickBusinessDays();
        FocusDialogOk(m_page);
    });
    Load();
}

void WeekdaysPanel::Load()
{
    const int openDay = m_openDate.GetDayOfWeek() - 1; // -1 for an invalid date
    for (int i = 0; i < 7; ++i) {
        // Day numbers start at 1 for Sunday, so a new alarm opened on a Tuesday (3) ticks box 2
        // besides the record's own days.
        const bool ticked = (m_record.periodFlags & DayBit(i)) != 0 || (m_isNew && i == openDay);
        m_days[static_cast<size_t>(i)]->Box()->setChecked(ticked);
    }
}

void WeekdaysPanel::SetDialogDate(const DateTime& date)
{
    // Taken before the base class call, since m_openDate is read again after it to find the new
    // weekday.
    const int before = m_openDate.GetDayOfWeek() - 1;
    RecurrencePanel::SetDialogDate(date);
    const int after = m_openDate.GetDayOfWeek() - 1;
    if (!m_isNew || before == after)
        return;
    // Only the tick that came from the date is withdrawn; a day set in the record stays. Moving a
    // new alarm from Monday to Wednesday clears box 1 and ticks box 3.
    if (before >= 0 && (m_record.periodFlags & DayBit(before)) == 0)
        m_days[static_cast<size_t>(before)]->Box()->setChecked(false);
    if (after >= 0)
        m_days[static_cast<size_t>(after)]->Box()->setChecked(true);
}

void WeekdaysPanel::Save()
{
    for (int i = 0; i < 7; ++i) {
        if (m_days[static_cast<size_t>(i)]->Box()->isChecked())
            m_record.periodFlags |= DayBit(i);
        else
            m_record.periodFlags &= ~DayBit(i);
    }
}

bool WeekdaysPanel::AnyDayTicked() const
{
    // Asks the boxes, not the record, so ticks not yet saved count.
    for (const WeekdayBox* day : m_days)
        if (day->Box()->isChecked())
            return true;
    return false;
}

void WeekdaysPanel::TickBusinessDays()
{
    for (size_t i = 1; i <= 5; ++i)
        m_days[i]->Box()->setChecked(true);
}
