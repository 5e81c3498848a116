// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_store.h - the alarm store: the selected date, its alarms, today's alarms, the periodical
// alarms and the operations that add, find and delete them.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/model/date_time.h"
#include "core/model/occurrence_index.h"
#include "core/model/recurrence.h"
#include "core/model/store_view.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One alarm as the clock face draws it for the selected date.
struct MarkedAlarm
{
    Alarm alarm;
    bool periodical = false;
    int index = -1; // into the date alarms or the periodical alarms
};

// The tooltip of an alarm's mark on the clock face: "%02d:%02d <period>\n <text>".
std::string markText(const Alarm& alarm);

// An alarm as it is added: a target-date alarm on the date is done when its time there lies
// before now; a periodical alarm takes the date as its own and is done exactly when it occurs
// today and its time of day has come (done means done for today).
Alarm dateAlarmAsAdded(Alarm alarm, const DateTime& date, const DateTime& now);
Alarm periodicalAsAdded(Alarm alarm, const DateTime& date, const DateTime& now);

// The alarms of the selected date, of today and the periodical alarms, each array read from its
// file in the data folder and written back to it.
class AlarmStore
{
public:
    static constexpr const char* kSaveErrorText = "Persisting File open Error!";
    static constexpr const char* kCaption = "Chime Warden Plus";
    static constexpr const char* kProgramName = "Chime Warden";
    static constexpr int kNearWindow = 7;     // minutes within which an alarm is at a clicked time
    static constexpr int kOverdueWindow = 10; // minutes late within which an alarm still rings

    // Selected date today by the clock (date only), arrays empty. The settings give the data
    // folder, the presetting of new alarms and the day last started; they and the clock must
    // outlive the store.
    AlarmStore(Settings& settings, const Clock& clock);

    // When the files learn of a new day: with the change, or when asked by WriteHeldDayChange()
    // (the program writes the first day change of a start once its window shows).
    enum class DayChangeWrite { AtOnce, WhenAsked };

    // Remembers the main window (null: no view), loads the date alarms and runs NewDay(), whose
    // day change is written as write says.
    void Init(StoreView* view, DayChangeWrite write = DayChangeWrite::AtOnce);
    // Reloads the periodical and today's alarms, selects now, and once per calendar day clears
    // the done bit of every periodical alarm (the day is remembered in the settings).
    void NewDay();
    // Writes a day change that Init held back: the periodical alarms without their done bits,
    // then the new day into the settings. Nothing when none is held.
    void WriteHeldDayChange();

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
    void AddDateAlarm(Alarm alarm);
    void AddPeriodical(Alarm alarm);
    void AddPeriodical(Alarm alarm, const DateTime& date);
    // Removes the first equal alarm of the record's kind and saves; nothing when none is equal.
    void Delete(const Alarm& alarm);
    // Removes the date alarm near the time, else the periodical alarm near it, and saves.
    void DeleteAt(int hour, int minute);
    // The index of the first alarm equal to the record in the array of its kind, or -1.
    int indexOf(const Alarm& alarm) const;
    // Takes the alarm at the index out of the date alarms or the periodical alarms without
    // saving, and puts one back there.
    Alarm takeAlarm(bool periodical, size_t index);
    void putBack(bool periodical, size_t index, Alarm alarm);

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
    // occur on it.
    std::vector<MarkedAlarm> Marks() const;
    // The same alarms in the same order, without copying them: the clock face draws them often.
    // visit(alarm, periodical, index).
    template <class Visit> void ForEachMark(Visit visit) const;

    const DateTime& SelectedDate() const { return m_selectedDate; }
    const std::vector<Alarm>& DateAlarms() const { return m_dateAlarms; }
    const std::vector<Alarm>& TodayAlarms() const { return m_todayAlarms; }
    const std::vector<Alarm>& Periodicals() const { return m_periodicals; }
    // One flag per periodical alarm: whether it occurs on the day. The answers for a day are
    // worked out once and kept until the periodical alarms change.
    const std::vector<bool>& PeriodicalsOccurringOn(const CalendarDay& day) const
    {
        return m_occurrences.On(m_periodicals, m_periodicalRulesRevision, day);
    }
    const Clock& TimeSource() const { return m_clock; }
    // Changes with every change of the date alarms or the periodical alarms (also through a
    // reference handed out for marking): what is drawn of them is drawn again.
    std::uint64_t MarksRevision() const { return m_dateRevision + m_periodicalRevision; }
    // The same for today's alarms and the periodical alarms: what the heartbeat scans.
    std::uint64_t AlarmsRevision() const { return m_todayRevision + m_periodicalRevision; }
    // The values a new alarm starts with, as the settings hold them now.
    AlarmPresetting NewAlarmPresetting() const;
    // For the heartbeat, which marks an alarm (its done bit and last ring, never when it occurs)
    // and then saves its array.
    Alarm& TodayAlarmAt(size_t index)
    {
        ++m_todayRevision;
        return m_todayAlarms.at(index);
    }
    Alarm& PeriodicalAt(size_t index)
    {
        ++m_periodicalRevision;
        return m_periodicals.at(index);
    }

private:
    void Save(const std::vector<Alarm>& alarms, const std::string& path);
    int FindNear(const std::vector<Alarm>& alarms, int hour, int minute, bool periodical) const;
    void MoveMonths(int delta);
    DateTime Today() const;
    std::string BuildUpcomingText(const DateTime& now, size_t maxChars) const;
    // Periodical alarms came, went or were edited.
    void PeriodicalsChanged();
    // The date alarms were read again, or came, went or were edited.
    void DateAlarmsChanged() { ++m_dateRevision; }

    Settings& m_settings;
    AlarmFiles m_files;
    const Clock& m_clock;
    DateTime m_selectedDate;
    std::vector<Alarm> m_dateAlarms;
    std::vector<Alarm> m_todayAlarms;
    std::vector<Alarm> m_periodicals;
    // The files the three arrays were read from, which their saves write.
    std::string m_datePath;
    std::string m_todayPath;
    std::string m_periodicalPath;
    StoreView* m_view = nullptr;
    DayChangeWrite m_dayChangeWrite = DayChangeWrite::AtOnce; // of the next NewDay()
    bool m_dayChangeHeld = false; // the periodicals' file and the settings still tell of the day before
    // Changed with every change of today's or the periodical alarms (also through a reference
    // handed out for marking), so that what is worked out from them is worked out again.
    std::uint64_t m_todayRevision = 0;
    std::uint64_t m_periodicalRevision = 0;
    std::uint64_t m_dateRevision = 0;
    // Changed only when periodical alarms come, go or are edited: marking one does not change
    // the days it occurs on, and the scans that mark many keep what they worked out.
    std::uint64_t m_periodicalRulesRevision = 0;
    OccurrenceIndex m_occurrences;
    // The due list changes only with the alarms, the day and the minute: each of its last two
    // lengths is kept until one of them changes.
    struct UpcomingEntry
    {
        bool filled = false;
        size_t maxChars = 0;
        std::uint64_t todayRevision = 0, periodicalRevision = 0;
        bool validDay = false;
        long dayNumber = 0;
        int minute = 0;
        std::string text;
    };
    mutable std::array<UpcomingEntry, 2> m_upcoming;
    mutable size_t m_olderUpcoming = 0;
};

template <class Visit> void AlarmStore::ForEachMark(Visit visit) const
{
    for (size_t i = 0; i < m_dateAlarms.size(); ++i)
        visit(m_dateAlarms[i], false, static_cast<int>(i));
    const std::vector<bool>& occurs =
        m_occurrences.On(m_periodicals, m_periodicalRulesRevision, CalendarDay(m_selectedDate));
    for (size_t i = 0; i < m_periodicals.size(); ++i) {
        if (occurs[i])
            visit(m_periodicals[i], true, static_cast<int>(i));
    }
}
