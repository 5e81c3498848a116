// SPDX-License-Identifier: GPL-3.0-or-later
// recurrence_page.h - the "Period" page: how an alarm recurs, from when, how often and until when.
#pragma once

#include "core/model/alarm.h"
#include "core/model/date_time.h"
#include "ui/controls/skin_colored_dialog.h"
#include "ui/dialogs/alarm_page.h"

#include <QString>
#include <memory>

class QComboBox;
class QDate;
class QDateEdit;
class QLabel;
class QLineEdit;
class WeekdaysPanel;
class MonthDayPanel;

class RecurrencePage : public SkinColoredPage, public AlarmPage
{
    Q_OBJECT
public:
    static constexpr int kMaxNumber = 1000000;

    // dialogDate: the date the dialog was opened with; occursType: the dialog's "Occurs:" choice.
    RecurrencePage(const DateTime& dialogDate, Alarm& record, bool isNew, int occursType,
                   const QColor& dialogColor, QWidget* parent = nullptr);
    ~RecurrencePage() override;

    void Load() override;
    // Writes the end type, start and end dates, interval and count, then both sub-pages' parts
    // of the record, whatever the type.
    void Save() override;

    // The dialog's occurrence changed: the page shows what belongs to the type.
    void SetOccursType(int type);
    // The dialog's date changed; a yearly summary follows it at once.
    void SetDialogDate(const DateTime& date);
    // Whether a weekday of the weekly sub-page is ticked.
    bool AnyWeekdayTicked() const;

    // The number in an interval or count text: its leading integer; 1 for anything below 1; cut
    // to kMaxNumber, in which case the text becomes "1000000" too.
    static int ReadNumber(QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    // Shows the controls of the type and sets the start date (the dialog's date, or the alarm's
    // own start while it keeps its kind); a weekly start lies on a Sunday and a monthly one on
    // the first of its month.
    void ApplyType();
    void AdjustEndDate();
    // The count from the end date ("On Date") or the end date from the count ("After Events");
    // an end date before the first event moves to the first event's end.
    void RecomputeLinked();
    void EnableForEndType();
    void ShowRecurrenceControls(bool show);
    void ReadControls();
    void Refresh();

    void OnEndListActivated(int index);
    void OnNumberEdited();
    void OnStartDateChanged(const QDate& date);
    void OnEndDateChanged(const QDate& date);
    void OnMonthDayChanged();

    Alarm& m_record;
    DateTime m_dialogDate;
    bool m_isNew;
    int m_occursType;
    QString m_summaryText = QStringLiteral("  Occurs Once.");
    DateTime m_startDate;
    QString m_everyText = QStringLiteral("1");
    QString m_unitText = QStringLiteral("  week");
    int m_endType = EndNever;
    DateTime m_endDate;
    QString m_countText = QStringLiteral("1");
    QString m_noteText;
    QString m_eventsText = QStringLiteral("  months with events");

    QLabel* m_summary = nullptr;
    // What an alarm without repeat settings does, and how to make it repeat: the page is not left
    // empty. It lies under the summary, outside the page's layout, which it leaves as it is.
    QLabel* m_hint = nullptr;
    void PlaceHint();
    QLabel* m_startsLabel = nullptr;
    QDateEdit* m_start = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_everyLabel = nullptr;
    QLineEdit* m_every = nullptr;
    QLabel* m_unit = nullptr;
    QLabel* m_endsLabel = nullptr;
    QComboBox* m_endList = nullptr;
    QLabel* m_onLabel = nullptr;
    QDateEdit* m_end = nullptr;
    QLabel* m_afterLabel = nullptr;
    QLineEdit* m_count = nullptr;
    QLabel* m_events = nullptr;
    std::unique_ptr<WeekdaysPanel> m_weekly;
    std::unique_ptr<MonthDayPanel> m_monthly;
};
