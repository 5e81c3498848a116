// msg_store.h - the alarm store: the selected date, its alarms, today's alarms, the periodical
// alarms, their files in the data folder and the operations that add, find, edit and delete.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_editor.h"
#include "core/model/date_time.h"
#include "core/model/recurrence.h"
#include "core/model/store_view.h"

#include <string>
#include <vector>

// The data folder of the settings, ending with "/".
std::string DataFolder();

// One alarm as the clock face draws it for the selected date.
struct FaceAlarm
{
    Alarm alarm;
    bool periodical = false;
    int index = -1; // into the date alarms or the periodical alarms
    bool selected = false;
};

class AlarmStore
{
public:
    static constexpr const char* kPeriodicalFileName = "Templates.alm";
    static constexpr const char* kSaveErrorText = "Persisting File open Error!";
    static constexpr const char* kCaption = "Chime Warden Plus";
    static constexpr const char* kProgramName = "Chime Warden";
    static constexpr int kNearWindow = 7;     // minutes within which an alarm is at a clicked time
    static constexpr int kOverdueWindow = 10; // minutes late within which an alarm still rings

    // "BA_%04d_%02d_%02d.alm" for the date's year, month and day (no folder).
    static std::string FileName(const DateTime& date);
    // Empties the array and fills it from the file; a missing or damaged file gives what could
    // be read completely (possibly nothing).
    static void LoadFile(std::vector<Alarm>& msgs, const std::string& path);
    // Replaces the file with the array, or deletes it when the array is empty. When the folder
    // is missing it is created (one level). False when the file could not be written; it is
    // then as it was.
    static bool SaveFile(const std::vector<Alarm>& msgs, const std::string& path);

    // Selected date today (date only), arrays empty, no mark selected.
    AlarmStore();

    // Remembers the main window and the alarm dialog (either may be null: no view, no dialog),
    // loads the date alarms and runs NewDay().
    void Init(StoreView* view, AlarmEditor* editor);
    // Reloads the periodical and today's alarms, selects now, and once per calendar day clears
    // the done bit of every periodical alarm (the day is remembered in the settings).
    void NewDay();

    void SelectDate(const DateTime& date);
    // One month on or back; the day is limited to the month's length, February always 28.
    void NextMonth();
    void PrevMonth();

    void LoadDateAlarms();
    void LoadTodayAlarms();
    void LoadPeriodicals();
    // The two date saves refresh the calendar marks and keep the date and today arrays equal.
    void SaveDateAlarms();
    void SaveTodayAlarms();
    void SavePeriodicals();

    // Append without saving. A date alarm is done when the selected date at its time lies
    // before now, and not done otherwise. A periodical alarm takes the selected date (or the
    // given one) as its date and is done exactly when it occurs today and its time of day has
    // come: done means done for today.
    void AddDateAlarm(Alarm msg);
    void AddPeriodical(Alarm msg);
    void AddPeriodical(Alarm msg, const DateTime& date);
    // Removes the first equal alarm of the record's kind and saves; nothing when none is equal.
    void Delete(const Alarm& msg);
    // Removes the date alarm near the time, else the periodical alarm near it, and saves.
    void DeleteAt(int hour, int minute);
    // The alarm dialog on the alarm near the time (unless isNew), else on a new one at the time.
    Alarm EditAt(int hour, int minute, bool isNew);
    // The alarm dialog on a copy of the record; an existing record that is not in the store is
    // not edited. Returns the copy as the dialog left it.
    Alarm Edit(const Alarm& msg, bool isNew);

    // Index of the last alarm at most the near window away from the time (minutes within the
    // day, no wrap past midnight), or -1; the periodical search
    // looks only at alarms that occur on the selected date.
    int FindDateAlarmNear(int hour, int minute) const;
    int FindPeriodicalNear(int hour, int minute) const;

    // The display lines of the alarms still to come today, sorted, distinct, CRLF-joined; the
    // program name when there are none. With a limit, only the leading lines that a display
    // cut after that many characters can show, even with each "\r\n" shown as one character.
    std::string UpcomingText(size_t maxChars = std::string::npos) const;
    // The alarms of the selected date to draw: the date alarms, then the periodical alarms that
    // occur on it, each flagged when it is the selected mark.
    std::vector<FaceAlarm> Marks() const;
    // The same alarms in the same order, without copying them: the clock face draws them often.
    template <class Visit> void ForEachMark(Visit visit) const;
    // The tooltip of the selected mark: "%02d:%02d <period>\n <text>"; "" when none is selected.
    std::string SelectedMarkText() const;

    const DateTime& SelectedDate() const { return m_selectedDate; }
    const std::vector<Alarm>& DateAlarms() const { return m_dateAlarms; }
    const std::vector<Alarm>& TodayAlarms() const { return m_todayAlarms; }
    const std::vector<Alarm>& Periodicals() const { return m_periodicals; }
    // For the heartbeat, which marks an alarm and then saves its array.
    Alarm& TodayAlarmAt(size_t index) { return m_todayAlarms.at(index); }
    Alarm& PeriodicalAt(size_t index) { return m_periodicals.at(index); }

    int SelectedDateMark() const { return m_selectedDateMark; }
    int SelectedPeriodicalMark() const { return m_selectedPeriodicalMark; }
    void SetSelectedDateMark(int index) { m_selectedDateMark = index; }
    void SetSelectedPeriodicalMark(int index) { m_selectedPeriodicalMark = index; }
    void ClearMarkSelection() { m_selectedDateMark = m_selectedPeriodicalMark = -1; }

    std::string DateFilePath(const DateTime& date) const;
    std::string PeriodicalFilePath() const;

private:
    // The dialog on a record taken out of its array at index, or on a new record.
    Alarm RunDialog(std::vector<Alarm>& from, size_t index, Alarm msg);
    Alarm RunNewDialog(Alarm msg);
    // Files a record the dialog confirmed, for the date it chose. A new alarm selects that
    // date; an edited periodical alarm leaves the selected date where the user was.
    void File(const Alarm& msg, const DateTime& date, bool isNew);
    void Save(const std::vector<Alarm>& msgs, const std::string& path);
    int FindNear(const std::vector<Alarm>& msgs, int hour, int minute, bool periodical) const;
    void MoveMonths(int delta);

    DateTime m_selectedDate;
    std::vector<Alarm> m_dateAlarms;
    std::vector<Alarm> m_todayAlarms;
    std::vector<Alarm> m_periodicals;
    // The files the three arrays were read from, which their saves write.
    std::string m_datePath;
    std::string m_todayPath;
    std::string m_periodicalPath;
    StoreView* m_view = nullptr;
    AlarmEditor* m_editor = nullptr;
    int m_selectedDateMark = -1;
    int m_selectedPeriodicalMark = -1;
};

template <class Visit> void AlarmStore::ForEachMark(Visit visit) const
{
    for (size_t i = 0; i < m_dateAlarms.size(); ++i) {
        const int index = static_cast<int>(i);
        visit(m_dateAlarms[i], false, index, index == m_selectedDateMark);
    }
    const CalendarDay selected(m_selectedDate);
    for (size_t i = 0; i < m_periodicals.size(); ++i) {
        const int index = static_cast<int>(i);
        if (m_periodicals[i].OccursOn(selected))
            visit(m_periodicals[i], true, index, index == m_selectedPeriodicalMark);
    }
}
