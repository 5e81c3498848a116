// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_list_rows.h - the rows of the alarm list: which alarms each list type shows, in which
// order, and the text of every cell.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_file_index.h"

#include <string>
#include <vector>

class AlarmStore;

// The list types, in the order of the type chooser.
enum ListType : int { ThisDateAlarms = 0, AllTargetDateAlarms = 1, AllPeriodicalAlarms = 2 };
constexpr int kListTypeCount = 3;

class AlarmListRows
{
public:
    // "This Date Alarms", "All Target Date Alarms", "All Periodical Alarms".
    static std::string TypeName(int type);
    // The column titles of a type, left to right.
    static const std::vector<std::string>& Columns(int type);

    // Another list type, with no rows until the next Fill() and in the type's own order.
    void SetType(int type);
    // Collects the rows of the current type and sorts them:
    //   this date: the selected date's alarms and the periodical alarms occurring on it, by time;
    //   all target dates: every alarm of every per-date file (the folder is listed again, so a
    //   file written since the last listing is included), by date and then time;
    //   all periodicals: the periodical alarms, daily first, weekly, monthly, yearly.
    // Then in the order of SortBy() when one was chosen.
    void Fill(const AlarmStore& store, AlarmFileIndex& collection);

    // Orders the rows by a column of Columns(Type()), kept through the next fills: Date by the
    // date (periodicals daily, weekly, monthly by day, yearly by month and day), Time by the
    // time, Type and Message by their text, letters of either case together. Rows of equal
    // cells keep the type's own order, also in descending order. A column of -1 returns to the
    // type's own order. oldRows, when given, receives the row each row was before.
    void SortBy(int column, bool descending, std::vector<size_t>* oldRows = nullptr);
    int SortColumn() const { return m_sortColumn; }
    bool SortDescending() const { return m_descending; }

    int Type() const { return m_type; }
    // Each row's alarm; the date is its file's date for all target dates, else the selected date.
    const std::vector<DatedAlarm>& Rows() const { return m_rows; }
    void RemoveAt(size_t row);
    // The texts of a row under Columns(Type()).
    std::vector<std::string> Cells(size_t row) const { return Cells(m_type, m_rows.at(row)); }
    // The texts of an alarm under Columns(type).
    static std::vector<std::string> Cells(int type, const DatedAlarm& row);
    // The text of one of them; "" for a column the type does not have.
    static std::string Cell(int type, const DatedAlarm& row, int column);

    // "%02d:%02d" of the alarm time.
    static std::string TimeText(const TimeOfDay& time);
    // The text on one line: every line feed and carriage return becomes a blank.
    static std::string MessageText(const std::string& text);
    // The "Date" cell: "%02d/%02d/%02d" (month, day, the year's last two digits) of the file's date
    // for all target dates; for periodicals "mm/%02d/yy" monthly, "%02d/%02d/yy" yearly, "Daily" or
    // "Weekly".
    static std::string DateText(int type, const DatedAlarm& row);

private:
    // The files' alarms with their dates, by the date and then the time text, rows of equal ones
    // in file and alarm order.
    static std::vector<DatedAlarm> SortedByDateAndTime(const std::vector<DayFile>& files);

    void ApplySort(std::vector<size_t>* oldRows = nullptr);

    int m_type = ThisDateAlarms;
    std::vector<DatedAlarm> m_rows;
    std::vector<size_t> m_ownPlace; // each row's place in the type's own order
    int m_sortColumn = -1;
    bool m_descending = false;
};
