// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_dialog.cpp - opening, the field changes and the OK order of the alarm dialog.
#include "ui/dialogs/alarm_dialog.h"

#include "core/firing/alarm_actions.h"
#include "core/model/alarm_store.h"
#include "core/model/snooze_choices.h"
#include "ui/app/help_viewer.h"
#include "ui/dialogs/alarm_dialog_tabs.h"
#include "ui/dialogs/alarm_page.h"
#include "ui/dialogs/dialog_dates.h"
#include "ui/dialogs/occurrence.h"
#include "ui/dialogs/recurrence_page.h"
#include "ui/dialogs/sound_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// Runs the alarm properties dialog on a record and a date that belong to the caller. The
// constructor builds the controls, fills them from the record, adds the tab pages and only then
// connects the signals. While the dialog is open, changes stay in the controls and in two members,
// for the occurrence and the snooze. OK checks the weekdays, lets the pages save, then writes the
// dialog's own values over the result. Both ways of closing first stop a sound that was started
// for trial.
template <class T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The text edit works with single line feeds, so "a\r\nb" in the record is shown as "a\nb".
QString FromRecordText(const std::string& text)
{
    QString value = QString::fromStdString(text);
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return value;
}
} // namespace

AlarmDialog::AlarmDialog(AlarmActions& actions, DateTime& date, Alarm& record, bool isNew, const Clock& clock,
                         DesktopOpener& desktop, const QColor& dialogColor, const QString& mediaFolder,
                         QWidget* parent)
    : SkinColoredDialog(dialogColor, parent), m_desktop(desktop), m_date(date), m_actions(actions),
      m_record(record), m_clock(clock)
{
    setObjectName(QStringLiteral("editAlarmDlg"));
    CreateControls();
    setWindowTitle(QString::fromLatin1(isNew ? kNewTitle : kEditTitle));
    LoadFields();

    // The fields open with the record's time on the given date (today when it has none).
    QDate shown = ToQDate(date);
    // A date that does not convert to a valid QDate cannot be shown, so the clock's current day
    // stands in. The caller's date itself is not changed here.
    if (!shown.isValid())
        shown = ToQDate(m_clock.Now());
    const TimeOfDay& at = record.time;
    // Negative parts are raised to 0, as QTime would be invalid with them: hour -1 and minute -1
    // open as 00:00. The seconds start at 0 because only hour and minute are taken from the
    // record.
    m_time->setTime(QTime(std::max(at.hour, 0), std::max(at.minute, 0), 0));
    m_dateField->setDate(shown);
    m_weekday->setText(FullWeekdayName(shown));

    // The pages take the shown date and the occurrence index, so this has to come after LoadFields
    // and the choice of the date.
    m_tabs = new AlarmDialogTabs(actions, FromQDate(shown), record, isNew, m_occurrenceIndex, DialogColor(),
                                 mediaFolder, this);
    layout()->addWidget(m_tabs);

    // The play-sound box here and the one on the Sound page follow each other. setChecked does not
    // emit clicked, so the update from the page does not come back as another click.
    connect(m_tabs->SoundTab(), &SoundPage::playSoundClicked, m_playSound, &QCheckBox::setChecked);
    // Connected after setDate and after the tabs exist, because OnDateChanged uses m_tabs.
    connect(m_dateField, &QDateEdit::dateChanged, this, &AlarmDialog::OnDateChanged);
    connect(m_occurs, &QComboBox::activated, this, &AlarmDialog::OnOccurrenceActivated);
    connect(m_snooze, &QComboBox::activated, this, &AlarmDialog::OnSnoozeActivated);
    connect(m_showMessage, &QCheckBox::clicked, m_message, &QWidget::setEnabled);
    connect(m_playSound, &QCheckBox::clicked, m_tabs, &AlarmDialogTabs::SetPlaySound);
    connect(m_ok, &QPushButton::clicked, this, &AlarmDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &AlarmDialog::reject);
    connect(m_help, &QPushButton::clicked, this,
            [this] { OpenHelp(m_desktop, QString::fromLatin1(kHelpTopic)); });
    // A new alarm is ready for its message to be typed (a blank typed on OK would save it empty);
    // an alarm opened to be changed waits on OK.
    if (isNew && m_message->isEnabled())
        m_message->setFocus();
    else if (isNew)
        m_time->setFocus();
    else
        m_ok->setFocus();
}

void AlarmDialog::CreateControls()
{
    m_time = Named(new QTimeEdit(this), "timeEdit");
    m_time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // A click into the hour, minute or second selects it, so that digits typed replace it.
    if (auto* text = m_time->findChild<QLineEdit*>())
        text->installEventFilter(this);
    m_dateField = Named(new QDateEdit(this), "dateEdit");
    m_dateField->setCalendarPopup(true);
    m_dateField->setDisplayFormat(ShortDateFormat());
    m_dateField->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    m_weekday = Named(new QLabel(QStringLiteral("Monday"), this), "weekdayText");
    m_weekday->setAlignment(Qt::AlignCenter);

    m_showMessage = Named(new QCheckBox(QStringLiteral("Show alarm message:"), this), "showMessageCheck");
    m_message = Named(new QPlainTextEdit(this), "messageEdit");
    // Tab moves on to the next control instead of entering a tab character in the message.
    m_message->setTabChangesFocus(true);
    // Room for three lines plus 12 pixels for the borders: a line spacing of 15 gives a height of
    // 57.
    m_message->setFixedHeight(m_message->fontMetrics().lineSpacing() * 3 + 12);
    m_playSound = Named(new QCheckBox(QStringLiteral("Play sound (music)"), this), "playSoundCheck");
    m_playIfOverdue =
        Named(new QCheckBox(QStringLiteral("Play alarm if overdue"), this), "playIfOverdueCheck");
    m_snooze = Named(new QComboBox(this), "snoozeList");
    m_occurs = Named(new QComboBox(this), "occursList");

    m_ok = Named(new QPushButton(QStringLiteral("OK"), this), "okButton");
    m_ok->setDefault(true);
    m_cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "cancelButton");
    m_help = Named(new QPushButton(QStringLiteral("Help"), this), "helpButton");
    // With auto-default off, these buttons do not take over the default role from OK when they get
    // the focus.
    for (QPushButton* button : {m_cancel, m_help})
        button->setAutoDefault(false);

    auto* when = new QVBoxLayout;
    when->addWidget(m_time);
    when->addWidget(m_dateField);
    when->addWidget(m_weekday);
    when->addStretch();

    auto* what = new QGridLayout;
    what->addWidget(m_showMessage, 0, 0, 1, 3);
    what->addWidget(m_message, 1, 0, 1, 3);
    what->addWidget(m_playSound, 2, 0, 1, 3);
    what->addWidget(m_playIfOverdue, 3, 0, 1, 3);
    what->addWidget(Named(new QLabel(QStringLiteral("  Snooze:"), this), "snoozeLabel"), 4, 0);
    what->addWidget(m_snooze, 4, 1);
    what->addWidget(Named(new QLabel(QStringLiteral("  Occurs:"), this), "occursLabel"), 5, 0);
    what->addWidget(m_occurs, 5, 1);
    // The empty third column takes the spare width, so the two lists keep their size while the
    // message, which spans all three columns, grows.
    what->setColumnStretch(2, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    buttons->addStretch();

    auto* upper = new QHBoxLayout;
    upper->addLayout(when);
    upper->addSpacing(8);
    upper->addLayout(what, 1);
    upper->addSpacing(8);
    upper->addLayout(buttons);

    // This becomes the dialog's layout(), to which the constructor later adds the tabs below the
    // upper part.
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(upper);
}

void AlarmDialog::LoadFields()
{
    m_message->setPlainText(FromRecordText(m_record.text));
    m_occurrenceIndex = OccurrenceIndexOf(m_record.periodFlags);
    m_occurs->addItems(OccurrenceTexts());
    m_occurs->setCurrentIndex(m_occurrenceIndex);
    m_showMessage->setChecked((m_record.flags & AlarmFlag::ShowMessage) != 0);
    m_playSound->setChecked((m_record.flags & AlarmFlag::PlaySound) != 0);
    m_playIfOverdue->setChecked((m_record.flags & AlarmFlag::PlayIfOverdue) != 0);
    for (int i = 0; i < SnoozeChoices::GetCount(); ++i)
        m_snooze->addItem(QString::fromStdString(SnoozeChoices::Label(i)));
    // IndexOf gives a negative index for minutes that are not among the choices. The list then
    // shows its first entry and the kept value is 0, which OK writes to the record.
    const int snoozeIndex = SnoozeChoices::IndexOf(m_record.snoozeMinutes);
    m_snoozeMinutes = snoozeIndex >= 0 ? m_record.snoozeMinutes : 0;
    m_snooze->setCurrentIndex(std::max(snoozeIndex, 0));
    // Set by hand because the connection that later keeps the message in step with its box reacts
    // to clicks, not to setChecked.
    m_message->setEnabled(m_showMessage->isChecked());
}

void AlarmDialog::OnDateChanged(const QDate& date)
{
    m_weekday->setText(FullWeekdayName(date));
    // The pages hold a date of their own, so they have to be told about each change.
    m_tabs->SetDialogDate(FromQDate(date));
}

void AlarmDialog::OnOccurrenceActivated(int index)
{
    m_occurrenceIndex = index;
    m_tabs->SetOccursType(index);
    // The date can be edited for the single and the yearly kind only; for the others the field is
    // disabled.
    m_dateField->setEnabled(index == PeriodOnce || index == PeriodYearly);
    m_weekday->setEnabled(false);
    FocusOk();
}

void AlarmDialog::OnSnoozeActivated(int index)
{
    // The minutes are kept here rather than read from the list on OK, so this member must follow
    // each choice.
    m_snoozeMinutes = SnoozeChoices::Minutes(index);
    FocusOk();
}

void AlarmDialog::FocusOk()
{
    m_ok->setFocus();
}

DateTime AlarmDialog::ChosenDate() const
{
    const QDate chosen = m_dateField->date();
    // An unchanged day returns the caller's value as it is, with its time of day.
    if (chosen == ToQDate(m_date))
        return m_date;
    DateTime::Parts parts{};
    // When the caller's date cannot be split, the time becomes 00:00:00. Otherwise it carries
    // over: 5 March 14:30:10 with 7 March chosen gives 7 March 14:30:10.
    if (!m_date.Break(parts))
        parts = {};
    return FromQDate(chosen, parts.hour, parts.minute, parts.second);
}

void AlarmDialog::accept()
{
    // This check stands before any write, so a refused OK leaves the record and the date untouched
    // and the dialog open.
    if (m_occurrenceIndex == PeriodWeekly && !m_tabs->PeriodPage()->AnyWeekdayTicked()) {
        QMessageBox::warning(this, QString::fromLatin1(AlarmStore::kCaption),
                             QString::fromLatin1(kNoWeekdayText));
        return;
    }

    const QTime time = m_time->time();
    // Taken before m_date is assigned below, since ChosenDate compares with the old value and
    // takes its time of day.
    const DateTime dateValue = ChosenDate();
    // The pages save first because the lines below build on the record's period flags and
    // overwrite some of what they wrote.
    for (AlarmPage* page : m_tabs->Pages())
        page->Save();

    m_record.time = TimeOfDay(time.hour(), time.minute());
    m_record.lastRing = m_record.time;
    m_date = dateValue;
    m_record.text = m_message->toPlainText().toStdString();
    if (m_occurrenceIndex == PeriodOnce) {
        // A single alarm keeps no period bits at all, including those a page has just saved.
        m_record.periodFlags = 0;
    } else {
        // Clears the old kind before setting the new one, so two kinds are never set together;
        // bits outside the mask stay as the pages saved them.
        m_record.periodFlags = (m_record.periodFlags & ~PeriodFlag::KindMask) | KindBitOf(m_occurrenceIndex);
        if (m_occurrenceIndex == PeriodYearly)
            m_record.date = dateValue;
    }
    SetFlag(m_record.flags, AlarmFlag::ShowMessage, m_showMessage->isChecked());
    SetFlag(m_record.flags, AlarmFlag::PlayIfOverdue, m_playIfOverdue->isChecked());
    SetFlag(m_record.flags, AlarmFlag::PlaySound, m_playSound->isChecked());
    // An alarm moved to a time still ahead today may ring again.
    const DateTime now = m_clock.Now();
    // Compares on today's date, whatever date was chosen. At 10:00:00 a time of 10:30:00 clears
    // the mark, while 09:30:00 or exactly 10:00:00 leaves it.
    if (now.AtTime(time.hour(), time.minute(), time.second()) > now)
        m_record.flags &= ~AlarmFlag::Done;
    m_record.snoozeMinutes = m_snoozeMinutes;

    StopTriedSound();
    SkinColoredDialog::accept();
}

void AlarmDialog::reject()
{
    StopTriedSound();
    SkinColoredDialog::reject();
}

void AlarmDialog::StopTriedSound()
{
    // The test keeps a sound that the page did not start playing on when the dialog closes.
    if (m_tabs->SoundTab()->StartedPlayback())
        m_actions.StopPlayback();
}

bool AlarmDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Waits for the release because the press has by then put the cursor into a section, and
    // currentSection follows the cursor.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auto* text = qobject_cast<QLineEdit*>(watched);
        // Text already selected, as after dragging across it, is left alone. Otherwise a click on
        // the minutes of 07:30:00 selects 30, and typing 45 gives 07:45:00.
        if (text && text->parent() == m_time && !text->hasSelectedText())
            m_time->setSelectedSection(m_time->currentSection());
    }
    // The release is passed on, so the line edit still handles it normally.
    return SkinColoredDialog::eventFilter(watched, event);
}
