// SPDX-License-Identifier: GPL-3.0-or-later
// week_options_dialog.cpp - the first day of the week and the first week of the weeks counter.
#include "ui/dialogs/week_options_dialog.h"

#include "core/settings/settings.h"
#include "ui/app/help_viewer.h"
#include "ui/dialogs/dialog_controls.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Lets the user pick Sunday or Monday as the start of the week and the week that the counter takes
// as the first. The dialog edits its own copies, m_weekStart and m_firstWeekNumber, and accept()
// alone writes them to the settings, so Cancel drops the changes. The list and the number are tied
// by position: entry 0 is week 1. A click on a day refills the list through FillWeekStarts() but
// keeps the number, so the same week number then stands beside another date.
WeekOptionsDialog::WeekOptionsDialog(Settings& options, const Clock& clock, DesktopOpener& desktop,
                                     const QColor& dialogColor, QWidget* parent)
    : SkinColoredDialog(dialogColor, parent), m_desktop(desktop), m_options(options), m_clock(clock),
      m_weekStart(options.weekStart != 0 ? 1 : 0), m_firstWeekNumber(options.firstWeekNumber)
{
    setWindowTitle(QStringLiteral("Weeks Options"));

    m_sunday = new QRadioButton(QStringLiteral("Sunday"), this);
    m_sunday->setObjectName(QStringLiteral("sundayRadio"));
    m_monday = new QRadioButton(QStringLiteral("Monday"), this);
    m_monday->setObjectName(QStringLiteral("mondayRadio"));
    // The group makes the two radio buttons exclusive and reports a user's click as one signal;
    // setChecked() below does not raise it.
    auto* group = new QButtonGroup(this);
    group->addButton(m_sunday, 0);
    group->addButton(m_monday, 1);
    (m_weekStart == 0 ? m_sunday : m_monday)->setChecked(true);
    m_weekStarts = new QComboBox(this);
    m_weekStarts->setObjectName(QStringLiteral("weekStartList"));
    m_weekStarts->setMaxVisibleItems(12);
    m_number = new QLineEdit(QString::number(m_firstWeekNumber), this);
    m_number->setObjectName(QStringLiteral("weekNumberEdit"));
    // The number changes only through the list, which keeps it at 1 or more once a week has been
    // picked.
    m_number->setReadOnly(true);
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setFixedWidth(48);
    auto* help = DialogButton(QStringLiteral("Help"), QStringLiteral("helpButton"), this);
    m_ok = DialogButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
    m_ok->setDefault(true);
    auto* cancel = DialogButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"), this);

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("Week begins:"), this), 0, 0);
    choices->addWidget(m_sunday, 0, 1);
    choices->addWidget(m_monday, 1, 1);
    choices->addWidget(new QLabel(QStringLiteral("The first week begins (mm/dd/yyyy):"), this), 0, 2);
    choices->addWidget(m_weekStarts, 1, 2);
    choices->setColumnStretch(2, 1);
    auto* counter = new QHBoxLayout;
    counter->addWidget(new QLabel(QStringLiteral("Weeks counter starts from the"), this));
    counter->addWidget(m_number);
    counter->addWidget(new QLabel(QStringLiteral(" week of the year."), this), 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addSpacing(8);
    layout->addLayout(counter);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // Needs the list and m_ok to exist already, as it fills the one and focuses the other.
    FillWeekStarts();

    connect(group, &QButtonGroup::idClicked, this, &WeekOptionsDialog::OnWeekStartClicked);
    connect(m_weekStarts, &QComboBox::activated, this, &WeekOptionsDialog::OnWeekChosen);
    connect(help, &QPushButton::clicked, this, [this] { OpenHelp(m_desktop, QLatin1String(kHelpTopic)); });
    connect(m_ok, &QPushButton::clicked, this, &WeekOptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &WeekOptionsDialog::reject);
}

QStringList WeekOptionsDialog::WeekStarts(const DateTime& today, int weekStart)
{
    const int year = today.GetYear();
    const int wanted = weekStart == 0 ? 1 : 2; // day of week: 1 Sunday, 2 Monday
    // The search adds a day before it tests, so starting on 24 December makes the 25th the first
    // candidate and the 31st the last: seven days, exactly one of which is the wanted weekday.
    DateTime day(year - 1, 12, 24, 0, 0, 0);
    QStringList starts;
    if (!day.IsValid())
        return starts;
    const TimeSpan oneDay(1, 0, 0, 0), oneWeek(7, 0, 0, 0);
    do
        day += oneDay;
    while (day.GetDayOfWeek() != wanted);
    // The body runs before the year is tested because the first start still lies in the previous
    // year. For 2024 with Monday weeks the list runs 12/25/2023, 01/01/2024 and so on to
    // 12/30/2024, which makes 54 entries.
    do {
        starts << QString::fromStdString(FormatMonthDayYear(day));
        day += oneWeek;
    } while (day.GetYear() == year);
    return starts;
}

void WeekOptionsDialog::FillWeekStarts()
{
    m_weekStarts->clear();
    m_weekStarts->addItems(WeekStarts(m_clock.Now(), m_weekStart));
    // Week 1 is index 0. A number past the end of the list, such as 54 when only 53 starts are
    // listed, selects nothing, yet m_firstWeekNumber keeps its value and OK would store it.
    const int index = m_firstWeekNumber - 1;
    m_weekStarts->setCurrentIndex(index >= 0 && index < m_weekStarts->count() ? index : -1);
    m_ok->setFocus();
}

void WeekOptionsDialog::OnWeekStartClicked()
{
    m_weekStart = m_monday->isChecked() ? 1 : 0;
    FillWeekStarts();
}

void WeekOptionsDialog::OnWeekChosen(int index)
{
    // Runs for a user's choice only: activated is not emitted by setCurrentIndex(), so refilling
    // the list never alters the number.
    m_firstWeekNumber = index + 1;
    m_number->setText(QString::number(m_firstWeekNumber));
    m_ok->setFocus();
}

void WeekOptionsDialog::accept()
{
    // The week start was reduced to 0 or 1 in the constructor, so OK stores 1 for any other
    // nonzero setting.
    m_options.weekStart = m_weekStart;
    m_options.firstWeekNumber = m_firstWeekNumber;
    SkinColoredDialog::accept();
}

void WeekOptionsDialog::keyPressEvent(QKeyEvent* event)
{
    // The help key is tried first; every other key must reach the base class, or the dialog would
    // lose its usual keyboard handling.
    if (!HandleHelpKey(event, kHelpTopic, m_desktop))
        SkinColoredDialog::keyPressEvent(event);
}
