// SPDX-License-Identifier: GPL-3.0-or-later
// recurrence_page.cpp - the recurrence page, keeping the end date and the event count consistent.
#include "ui/dialogs/recurrence_page.h"

#include "core/model/recurrence.h"
#include "ui/dialogs/dialog_dates.h"
#include "ui/dialogs/month_day_panel.h"
#include "ui/dialogs/occurrence.h"
#include "ui/dialogs/weekdays_panel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <cctype>

namespace {
// Edits how an alarm recurs, holding the dates, number texts and end type in members and treating
// the controls as a view of them. A user's change follows one path: ReadControls copies the
// controls into the members, a start or end date is moved to where the kind of recurrence needs
// it, RecomputeLinked derives the event count from the end date or the reverse, and Refresh writes
// the result back. Refresh writes with signals blocked, so it does not set off that path again.
// The page itself writes the alarm record only in Save, which then has the weekday and month-day
// panels save too.
DateTime Days(const DateTime& date, long days)
{
    return DayAt0001(date + TimeSpan(static_cast<double>(days)));
}

// Weekdays count from 1 for Sunday to 7 for Saturday. Wednesday 15 May 2024 is 4, so 3 days come
// off and the result is Sunday 12 May; a Sunday stays where it is.
DateTime SundayOnOrBefore(const DateTime& date)
{
    return Days(date, -(date.GetDayOfWeek() - 1));
}

// Wednesday 15 May 2024 moves on by 7 - 4 = 3 days to Saturday 18 May; a Saturday stays where it
// is.
DateTime SaturdayOnOrAfter(const DateTime& date)
{
    return Days(date, 7 - date.GetDayOfWeek());
}

// The time is set to 0, 0, 1 just as ReadControls sets it, so two dates of the same day do not
// differ by their time.
DateTime FirstOfMonth(const DateTime& date)
{
    return DateTime(date.GetYear(), date.GetMonth(), 1, 0, 0, 1);
}

// The length of the month is taken with its year, so any day of February 2024 gives the 29th.
DateTime LastOfMonth(const DateTime& date)
{
    return DateTime(date.GetYear(), date.GetMonth(), DaysInMonth(date.GetYear(), date.GetMonth()), 0, 0, 1);
}

QLabel* Label(const char* text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QDateEdit* DateField(const char* name, QWidget* parent)
{
    auto* field = new QDateEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setCalendarPopup(true);
    field->setDisplayFormat(ShortDateFormat());
    field->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    // A typed date counts once it is complete, not at every digit.
    field->setKeyboardTracking(false);
    return field;
}

QLineEdit* NumberBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Eight digits and a little margin leave room for kMaxNumber, which has seven.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 8);
    return box;
}

// An invalid date leaves the field as it is. The signals are blocked because dateChanged also
// fires for changes made by the program and would lead back into the page's own handlers.
void SetDate(QDateEdit* field, const DateTime& date)
{
    const QDate value = ToQDate(date);
    if (value.isValid() && field->date() != value) {
        const QSignalBlocker block(field);
        field->setDate(value);
    }
}

// Equal text is not written again: setText moves the cursor to the end, which would disturb
// someone typing in the middle of a number, since Refresh runs at every keystroke.
void SetText(QLineEdit* box, const QString& text)
{
    if (box->text() != text) {
        const QSignalBlocker block(box);
        box->setText(text);
    }
}
} // namespace

// The order matters: the controls and both panels must exist before Load, because Load shows or
// hides the panels and asks the monthly one for its rule. Load fills the members, and the controls
// show them only after the Refresh calls that follow.
RecurrencePage::RecurrencePage(const DateTime& dialogDate, Alarm& record, bool isNew, int occursType,
                               const QColor& dialogColor, QWidget* parent)
    : SkinColoredPage(dialogColor, parent), m_record(record), m_dialogDate(DayAt0001(dialogDate)),
      m_isNew(isNew), m_occursType(occursType), m_startDate(m_dialogDate)
{
    setObjectName(QStringLiteral("periodPage"));
    CreateControls();
    m_weekly = std::make_unique<WeekdaysPanel>(this, m_dialogDate, record, isNew);
    m_monthly = std::make_unique<MonthDayPanel>(this, m_dialogDate, record, isNew);
    m_monthly->OnChanged([this] { OnMonthDayChanged(); });
    m_weekly->Create();
    m_monthly->Create();
    // CreateControls has installed a QGridLayout on the page, which is what makes this cast valid.
    auto* grid = static_cast<QGridLayout*>(layout());
    for (QWidget* box : {m_weekly->Box(), m_monthly->Box()}) {
        QSizePolicy policy = box->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        box->setSizePolicy(policy);
        // Both boxes share one grid cell. ApplyType hides both before it shows one, so they do not
        // appear on top of each other.
        grid->addWidget(box, 4, 1, 1, 6);
    }

    Load();
    EnableForEndType();
    FocusDialogOk(this);
    Refresh();
}

// Defined here, where WeekdaysPanel and MonthDayPanel are complete types; the header only declares
// them, and a unique_ptr needs the full type to delete its object.
RecurrencePage::~RecurrencePage() = default;

void RecurrencePage::CreateControls()
{
    m_summary = Label("  Occurs Once.", "summaryText", this);
    m_startsLabel = Label("  Starts:", "startsLabel", this);
    m_start = DateField("startDate", this);
    m_note = Label("  (the first day of the starting week).", "noteText", this);
    m_everyLabel = Label("  Every:", "everyLabel", this);
    m_every = NumberBox("everyEdit", this);
    m_unit = Label("  week", "unitText", this);
    m_endsLabel = Label("  Ends:", "endsLabel", this);
    m_endList = new QComboBox(this);
    m_endList->setObjectName(QStringLiteral("endList"));
    // The order of the entries must match the values of EndNever, EndOnDate and
    // EndAfterEventsType, because the list index is stored as the end type and the end type is set
    // as the index.
    m_endList->addItems({QStringLiteral("Never"), QStringLiteral("On Date"), QStringLiteral("After Events")});
    m_endList->setCurrentIndex(0);
    m_onLabel = Label("  on", "onLabel", this);
    m_end = DateField("endDate", this);
    m_afterLabel = Label("  after", "afterLabel", this);
    m_count = NumberBox("countEdit", this);
    m_events = Label("  months with events", "eventsText", this);
    m_hint = Label("", "hintText", this);
    m_hint->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_summary, 0, 0, Qt::AlignTop);
    grid->addWidget(m_startsLabel, 0, 1);
    grid->addWidget(m_start, 0, 2);
    grid->addWidget(m_note, 0, 3, 1, 4);
    grid->addWidget(m_everyLabel, 1, 1);
    grid->addWidget(m_every, 1, 2, Qt::AlignLeft);
    grid->addWidget(m_unit, 1, 3, 1, 2);
    grid->addWidget(m_endsLabel, 2, 1);
    grid->addWidget(m_endList, 2, 2);
    grid->addWidget(m_onLabel, 2, 3);
    grid->addWidget(m_end, 2, 4);
    grid->addWidget(m_afterLabel, 3, 3);
    grid->addWidget(m_count, 3, 4, Qt::AlignLeft);
    grid->addWidget(m_events, 3, 5);
    grid->setColumnStretch(6, 1);
    grid->setRowStretch(5, 1);
    // The page keeps one arrangement for every type: hidden controls keep their place.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_startsLabel, m_start, m_note, m_everyLabel, m_every, m_unit, m_endsLabel, m_endList, m_onLabel,
             m_end, m_afterLabel, m_count, m_events}) {
        QSizePolicy policy = control->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        control->setSizePolicy(policy);
    }

    // The signals activated and textEdited report only what the user does, while dateChanged
    // reports program changes as well; that is why the date handlers first compare the date with
    // the member.
    connect(m_endList, &QComboBox::activated, this, &RecurrencePage::OnEndListActivated);
    connect(m_every, &QLineEdit::textEdited, this, &RecurrencePage::OnNumberEdited);
    connect(m_count, &QLineEdit::textEdited, this, &RecurrencePage::OnNumberEdited);
    connect(m_start, &QDateEdit::dateChanged, this, &RecurrencePage::OnStartDateChanged);
    connect(m_end, &QDateEdit::dateChanged, this, &RecurrencePage::OnEndDateChanged);
}

void RecurrencePage::resizeEvent(QResizeEvent* event)
{
    SkinColoredPage::resizeEvent(event);
    PlaceHint();
}

// The hint is in no layout, so it has to be placed again whenever the page is resized or its text
// changes. It is indented equally on both sides: with the summary at x = 10 and a page 400 wide,
// left is 22 and the width 356. A page that is too narrow gives width 0, not a negative one.
void RecurrencePage::PlaceHint()
{
    const QRect summary = m_summary->geometry();
    const int left = summary.left() + 12;
    const int width = std::max(0, this->width() - 2 * left);
    m_hint->setGeometry(left, summary.bottom() + 12, width, m_hint->heightForWidth(width));
}

// Reads leading blanks, one sign and digits, then stops at the first other character: "12abc"
// gives 12. Empty text, "0" and "-5" give 1 and the text stays as typed, so a box can be emptied
// while a new number is entered.
int RecurrencePage::ReadNumber(QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const char* p = bytes.constData();
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // The value is held at kMaxNumber + 1 while digits are read, so a long row of digits cannot
    // overflow, and a number that is too large can still be told from exactly kMaxNumber.
    // "2000000" ends at 1000001 and is then cut to 1000000.
    long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        value = std::min<long long>(value * 10 + (*p - '0'), kMaxNumber + 1LL);
    if (negative || value <= 0)
        return 1;
    if (value > kMaxNumber) {
        text = QString::number(kMaxNumber);
        return kMaxNumber;
    }
    return static_cast<int>(value);
}

// Fills the members only; the controls keep their old contents until Refresh. An end type outside
// the known range becomes EndNever, since it is also used as an index of the end list.
void RecurrencePage::Load()
{
    m_endType =
        m_record.endType >= EndNever && m_record.endType <= EndAfterEventsType ? m_record.endType : EndNever;
    m_endDate = DayAt0001(m_record.end);
    m_everyText = QString::number(m_record.interval);
    m_countText = QString::number(m_record.eventCount);
    ApplyType();
    // This has to follow ApplyType, which sets the start date. Weekly and monthly alarms without a
    // start of their own already have an end by now; the others fall back to the start date.
    if (!m_endDate.IsValid())
        m_endDate = m_startDate;
    RecomputeLinked();
}

// Takes the controls first, so the members match what is on screen, and then links count and end
// date once more before they are written.
void RecurrencePage::Save()
{
    ReadControls();
    RecomputeLinked();
    // Yearly alarms are offered no end: an end kept from another kind would stop them unseen.
    m_record.endType = m_occursType == PeriodYearly ? EndNever : m_endType;
    m_record.start = DayAt0001(m_startDate);
    m_record.end = DayAt0001(m_endDate);
    // ReadNumber turns the text into the stored number, so an empty or negative entry is saved as
    // 1 and the record does not get an interval or count below 1.
    m_record.interval = ReadNumber(m_everyText);
    m_record.eventCount = ReadNumber(m_countText);
    m_weekly->Save();
    m_monthly->Save();
}

void RecurrencePage::SetOccursType(int type)
{
    m_occursType = type;
    ApplyType();
    // The end date and the count must describe the same end under the new kind.
    RecomputeLinked();
    Refresh();
}

// Both panels get the new date whatever the kind. Only a yearly alarm takes its start from it at
// once; the other kinds keep the start on show, and the new date serves them the next time
// ApplyType runs.
void RecurrencePage::SetDialogDate(const DateTime& date)
{
    m_dialogDate = DayAt0001(date);
    m_weekly->SetDialogDate(m_dialogDate);
    m_monthly->SetDialogDate(m_dialogDate);
    if (m_occursType == PeriodYearly) {
        ApplyType();
        Refresh();
    }
}

bool RecurrencePage::AnyWeekdayTicked() const
{
    return m_weekly->AnyDayTicked();
}

// Starts from the dialog's date each time and moves on from there, so switching between kinds does
// not build on the start left by the previous one. Apart from visibility and the hint it sets only
// members, so a caller must run Refresh afterwards.
void RecurrencePage::ApplyType()
{
    m_weekly->Show(false);
    m_monthly->Show(false);
    m_startDate = m_dialogDate;
    // An alarm that keeps its kind keeps the start it was saved with; its date only tells
    // where it was added.
    const bool ownStart = !m_isNew && m_occursType >= PeriodDaily && m_occursType <= PeriodMonthly &&
                          m_occursType == OccurrenceIndexOf(m_record.periodFlags) && m_record.start.IsValid();
    if (ownStart)
        m_startDate = DayAt0001(m_record.start);

    const bool recurring = m_occursType >= PeriodDaily && m_occursType <= PeriodMonthly;
    ShowRecurrenceControls(recurring);
    m_note->setVisible(m_occursType == PeriodWeekly || m_occursType == PeriodMonthly);
    m_hint->setVisible(!recurring);
    m_hint->setText(m_occursType == PeriodYearly
                        ? QStringLiteral("It rings on this day every year, at the alarm's time, with no end.")
                        : QStringLiteral("It rings once, on the alarm's date and time. To repeat it, choose "
                                         "Daily, Weekly, Monthly or Yearly under Occurs."));
    PlaceHint();
    switch (m_occursType) {
    case PeriodDaily:
        m_summaryText = QStringLiteral("  Occurs daily.");
        m_unitText = QStringLiteral("  day(s)");
        m_eventsText = QStringLiteral("  days with events");
        break;
    case PeriodWeekly:
        m_weekly->Show(true);
        m_summaryText = QStringLiteral("  Occurs weekly.");
        m_unitText = QStringLiteral("  week(s)");
        m_noteText = QStringLiteral("  (the first day of the starting week)");
        // Weeks count from a Sunday, whatever kind the alarm had before.
        if (!ownStart) {
            m_startDate = SundayOnOrBefore(m_startDate);
            // A new alarm opened on Wednesday 15 May 2024 gets the week from Sunday 12 May to
            // Saturday 18 May. An existing alarm with a valid end date keeps that end, moved on to
            // its Saturday.
            if (m_isNew || !m_endDate.IsValid())
                m_endDate = SaturdayOnOrAfter(m_startDate);
            else
                m_endDate = SaturdayOnOrAfter(m_endDate);
        }
        m_eventsText = QStringLiteral("  weeks with events");
        break;
    case PeriodMonthly:
        m_monthly->Show(true);
        m_noteText = QStringLiteral("  (the first day of the starting month)");
        m_summaryText = QStringLiteral("  Occurs monthly.");
        m_unitText = QStringLiteral("  month(s)");
        m_eventsText = QStringLiteral("  months with events");
        if (!ownStart) {
            m_startDate = FirstOfMonth(m_startDate);
            // A new alarm opened on 15 May gets 1 May to 31 May. A valid end date of an existing
            // alarm stays as it is, even in the middle of a month.
            if (m_isNew || !m_endDate.IsValid())
                m_endDate = LastOfMonth(m_startDate);
        }
        break;
    case PeriodYearly: {
        const QDate start = ToQDate(m_startDate);
        // The day is padded to two digits, so the 5th reads "05"; an invalid date leaves the day
        // out of the summary.
        const QString day = start.isValid()
                                ? FullMonthName(start.month()) + QLatin1Char(' ') +
                                      QStringLiteral("%1").arg(start.day(), 2, 10, QLatin1Char('0'))
                                : QString();
        m_summaryText = QStringLiteral("  Occurs yearly on ") + day + QLatin1Char('.');
        break;
    }
    default:
        m_summaryText = QStringLiteral("  Occurs once.");
        break;
    }
    AdjustEndDate();
}

void RecurrencePage::ShowRecurrenceControls(bool show)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_startsLabel, m_endsLabel, m_everyLabel, m_start, m_endList,
                                         m_onLabel, m_end, m_afterLabel, m_count, m_events, m_every, m_unit})
        control->setVisible(show);
}

// Acts only under "On Date". A daily end may not lie before the start. A weekly end must be at
// least 6 days after it, the distance from Sunday to Saturday, or it becomes the Saturday of the
// first week. Monthly ends are left to RecomputeLinked.
void RecurrencePage::AdjustEndDate()
{
    if (m_endType != EndOnDate)
        return;
    if (m_occursType == PeriodDaily && EarlierByDate(m_endDate, m_startDate))
        m_endDate = m_startDate;
    else if (m_occursType == PeriodWeekly && WholeDaysBetween(m_startDate, m_endDate) <= 5)
        m_endDate = SaturdayOnOrAfter(m_startDate);
}

// The end type decides which value leads: the date under "On Date", the count under "After
// Events". Under "Never" neither changes.
void RecurrencePage::RecomputeLinked()
{
    // ReadNumber may cut these texts to the maximum in place; the boxes show that at the next
    // Refresh.
    const int interval = ReadNumber(m_everyText);
    const int count = ReadNumber(m_countText);
    const MonthDayRule monthDay = m_monthly->Rule();
    if (m_endType == EndOnDate) {
        long events = CountEvents(m_occursType, m_startDate, interval, m_endDate, monthDay);
        if (events < 1) {
            // An end before the first event would keep the alarm from ever ringing.
            m_endDate = DayAt0001(EndAfterEvents(m_occursType, m_startDate, interval, 1, monthDay));
            events = 1;
        }
        m_countText = QString::number(events);
    } else if (m_endType == EndAfterEventsType) {
        m_endDate = DayAt0001(EndAfterEvents(m_occursType, m_startDate, interval, count, monthDay));
    }
}

void RecurrencePage::EnableForEndType()
{
    // The end date is corrected before RecomputeLinked runs, so the count is taken from the
    // corrected date.
    AdjustEndDate();
    const bool onDate = m_endType == EndOnDate;
    const bool afterEvents = m_endType == EndAfterEventsType;
    m_onLabel->setEnabled(onDate);
    m_end->setEnabled(onDate);
    m_afterLabel->setEnabled(afterEvents);
    m_count->setEnabled(afterEvents);
    m_events->setEnabled(afterEvents);
    RecomputeLinked();
    Refresh();
}

// Overwrites both dates, both texts and the end type together, so a handler must call it before it
// changes any of them; a change made earlier would be lost.
void RecurrencePage::ReadControls()
{
    m_startDate = FromQDate(m_start->date(), 0, 0, 1);
    m_endDate = FromQDate(m_end->date(), 0, 0, 1);
    m_everyText = m_every->text();
    m_countText = m_count->text();
    m_endType = m_endList->currentIndex();
}

void RecurrencePage::Refresh()
{
    m_summary->setText(m_summaryText);
    // The yearly summary names a month and a day: its column grows so that none of it is cut.
    const QFontMetrics metrics = m_summary->fontMetrics();
    m_summary->setMinimumWidth(std::max(metrics.horizontalAdvance(QStringLiteral("  Occurs monthly.")),
                                        metrics.horizontalAdvance(m_summaryText)) +
                               11);
    m_note->setText(m_noteText);
    m_unit->setText(m_unitText);
    m_events->setText(m_eventsText);
    SetDate(m_start, m_startDate);
    SetDate(m_end, m_endDate);
    SetText(m_every, m_everyText);
    SetText(m_count, m_countText);
    if (m_endList->currentIndex() != m_endType) {
        const QSignalBlocker block(m_endList);
        m_endList->setCurrentIndex(m_endType);
    }
}

// The new choice decides which of the two end fields can be edited, and the other then shows the
// derived value.
void RecurrencePage::OnEndListActivated(int index)
{
    ReadControls();
    m_endType = index;
    EnableForEndType();
    FocusDialogOk(this);
}

// Runs at each keystroke. A new interval changes the count or the end date, depending on the end
// type.
void RecurrencePage::OnNumberEdited()
{
    ReadControls();
    RecomputeLinked();
    Refresh();
}

void RecurrencePage::OnStartDateChanged(const QDate& date)
{
    if (date == ToQDate(m_startDate))
        return;
    // The raw date is read first and then moved. In a weekly alarm that starts on Sunday 12 May
    // 2024, picking Wednesday 15 May leads back to the 12th, and Refresh puts that into the field.
    ReadControls();
    if (m_occursType == PeriodWeekly)
        m_startDate = SundayOnOrBefore(m_startDate);
    else if (m_occursType == PeriodMonthly)
        m_startDate = FirstOfMonth(m_startDate);
    AdjustEndDate();
    RecomputeLinked();
    FocusDialogOk(this);
    Refresh();
}

// Called by the monthly panel through the callback set in the constructor: another day of the
// month can change how many events fit before the end date, or where the last one lies.
void RecurrencePage::OnMonthDayChanged()
{
    ReadControls();
    RecomputeLinked();
    Refresh();
}

// A weekly end moves on to its Saturday, so the last week counts in full. An end before the first
// event is put right by RecomputeLinked.
void RecurrencePage::OnEndDateChanged(const QDate& date)
{
    if (date == ToQDate(m_endDate))
        return;
    ReadControls();
    if (m_occursType == PeriodWeekly)
        m_endDate = SaturdayOnOrAfter(m_endDate);
    RecomputeLinked();
    FocusDialogOk(this);
    Refresh();
}
