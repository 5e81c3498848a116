// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_list_rows.cpp - the rows of the alarm list, their order and their cell texts.
#include "core/lists/alarm_list_rows.h"

#include "core/model/alarm_store.h"
#include "core/model/recurrence.h"

#include <algorithm>
#include <cstdio>

// Builds the rows of an alarm list for one of three types, orders them and turns them into cell
// texts. SetType empties the list, Fill loads it in the type's own order and numbers each row's
// place, and a column sort is laid over that order. Rows and places are parallel arrays that must
// change together. Column titles also serve as keys: sorting and cell texts choose their value by
// title, so a title changed in Columns must be changed there too.
std::string AlarmListRows::TypeName(int type)
{
    switch (type) {
    case AllTargetDateAlarms:
        return "All Target Date Alarms";
    case AllPeriodicalAlarms:
        return "All Periodical Alarms";
    default:
        return "This Date Alarms";
    }
}

const std::vector<std::string>& AlarmListRows::Columns(int type)
{
    static const std::vector<std::string> allDates{"Date", "Time", "Message"};
    static const std::vector<std::string> periodicals{"Date", "Time", "Type", "Message"};
    static const std::vector<std::string> thisDate{"Time", "Type", "Message"};
    switch (type) {
    case AllTargetDateAlarms:
        return allDates;
    case AllPeriodicalAlarms:
        return periodicals;
    default:
        return thisDate;
    }
}

std::string AlarmListRows::TimeText(const TimeOfDay& time)
{
    // Hour 7 and minute 5 give 07:05, so ordinary times sort correctly as text. Larger numbers are
    // not cut and make the text longer.
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
    return text;
}

std::string AlarmListRows::MessageText(const std::string& text)
{
    // Each line break character becomes one space, so the length stays the same and a CR LF pair
    // leaves two spaces.
    std::string line = text;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

std::string AlarmListRows::DateText(int type, const DatedAlarm& row)
{
    char text[48];
    if (type == AllTargetDateAlarms) {
        // The last two digits of the year, whatever the century.
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", row.date.GetMonth(), row.date.GetDay(),
                      row.date.GetYear() % 100);
        return text;
    }
    // A periodical alarm shows only the parts of its date that are fixed: the 5th of each month
    // gives mm/05/yy. Monthly is tested first, so it wins if several flags are set.
    const uint32_t flags = row.alarm.periodFlags;
    const DateTime& date = row.alarm.date;
    if (flags & PeriodFlag::Monthly) {
        std::snprintf(text, sizeof text, "mm/%02d/yy", date.GetDay());
        return text;
    }
    if (flags & PeriodFlag::Yearly) {
        std::snprintf(text, sizeof text, "%02d/%02d/yy", date.GetMonth(), date.GetDay());
        return text;
    }
    return (flags & PeriodFlag::Daily) ? "Daily" : "Weekly";
}

std::vector<DatedAlarm> AlarmListRows::SortedByDateAndTime(const std::vector<DayFile>& files)
{
    // Each row's date and time are worked out once, not at every comparison. Hours and minutes
    // of two digits order as their texts do; others are compared as texts.
    struct Key
    {
        long date;
        int time; // hour * 100 + minute, -1 for a time of other than two digits each
        size_t file;
        size_t alarm;
    };
    std::vector<Key> keys;
    for (size_t file = 0; file < files.size(); ++file) {
        const long date = DateOrder(files[file].date);
        for (size_t alarm = 0; alarm < files[file].alarms.size(); ++alarm) {
            const TimeOfDay& time = files[file].alarms[alarm].time;
            const bool twoDigits = time.hour >= 0 && time.hour <= 99 && time.minute >= 0 && time.minute <= 99;
            // 08:05 becomes 805. A time that does not fit gets -1, which sends every comparison
            // with it on the same date to the texts.
            keys.push_back({date, twoDigits ? time.hour * 100 + time.minute : -1, file, alarm});
        }
    }
    const auto timeOf = [&files](const Key& key) { return files[key.file].alarms[key.alarm].time; };
    // Stable, so alarms of equal date and time keep the order they have in their files.
    std::stable_sort(keys.begin(), keys.end(), [&timeOf](const Key& a, const Key& b) {
        if (a.date != b.date)
            return a.date < b.date;
        if (a.time >= 0 && b.time >= 0)
            return a.time < b.time;
        return TimeText(timeOf(a)) < TimeText(timeOf(b));
    });
    std::vector<DatedAlarm> sorted;
    sorted.reserve(keys.size());
    for (const Key& key : keys)
        sorted.push_back({files[key.file].date, files[key.file].alarms[key.alarm]});
    return sorted;
}

void AlarmListRows::SetType(int type)
{
    m_type = type;
    m_rows.clear();
    m_ownPlace.clear();
    // The sort is dropped because column numbers change meaning with the type: 1 is Time for
    // target dates but Type for a single date.
    m_sortColumn = -1;
    m_descending = false;
}

void AlarmListRows::SortBy(int column, bool descending, std::vector<size_t>* oldRows)
{
    // A column outside the type's range turns sorting off, and ApplySort then brings back the
    // order Fill gave.
    m_sortColumn = column >= 0 && static_cast<size_t>(column) < Columns(m_type).size() ? column : -1;
    m_descending = m_sortColumn >= 0 && descending;
    ApplySort(oldRows);
}

void AlarmListRows::ApplySort(std::vector<size_t>* oldRows)
{
    // Each row's key is worked out once, not at every comparison.
    struct Key
    {
        long number = 0;
        std::string text;
        size_t place;
        size_t row;
    };
    // With no sort column all keys are equal and the places alone decide, which restores the
    // type's own order.
    const std::string column = m_sortColumn >= 0 ? Columns(m_type)[static_cast<size_t>(m_sortColumn)] : "";
    std::vector<Key> keys;
    keys.reserve(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const DatedAlarm& row = m_rows[i];
        Key key{0, {}, m_ownPlace[i], i};
        if (column == "Date") {
            // A periodical key without its time of day: 1440 minutes divide each of its parts.
            key.number =
                m_type == AllTargetDateAlarms ? DateOrder(row.date) : row.alarm.PeriodicalSortKey() / 1440;
        } else if (column == "Time") {
            key.text = TimeText(row.alarm.time);
        } else if (column == "Type") {
            key.text = row.alarm.PeriodName();
        } else if (column == "Message") {
            key.text = MessageText(row.alarm.text);
            // Only A to Z are folded; other bytes compare as they are.
            for (char& c : key.text)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
        }
        keys.push_back(std::move(key));
    }
    const bool descending = m_descending;
    std::sort(keys.begin(), keys.end(), [descending](const Key& a, const Key& b) {
        if (a.number != b.number)
            return descending ? b.number < a.number : a.number < b.number;
        if (const int order = a.text.compare(b.text); order != 0)
            return descending ? order > 0 : order < 0;
        // Places are unique, so equal keys have one fixed order and a plain sort is enough. They
        // stay ascending even when the column is descending.
        return a.place < b.place;
    });
    std::vector<DatedAlarm> rows;
    rows.reserve(m_rows.size());
    if (oldRows)
        oldRows->resize(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        // Each row index occurs once in keys, so no row is moved from twice.
        rows.push_back(std::move(m_rows[keys[i].row]));
        m_ownPlace[i] = keys[i].place;
        // Tells where each new row came from: if rows B, A become A, B, oldRows holds 1, 0.
        if (oldRows)
            (*oldRows)[i] = keys[i].row;
    }
    m_rows = std::move(rows);
}

void AlarmListRows::Fill(const AlarmStore& store, AlarmFileIndex& collection)
{
    m_rows.clear();
    const DateTime& selected = store.SelectedDate();
    const auto add = [&](const Alarm& alarm) { m_rows.push_back({selected, alarm}); };
    const auto byTime = [](const DatedAlarm& a, const DatedAlarm& b) {
        return TimeText(a.alarm.time) < TimeText(b.alarm.time);
    };

    switch (m_type) {
    case AllTargetDateAlarms:
        collection.ScanFiles();
        collection.LoadAll();
        m_rows = SortedByDateAndTime(collection.Dates());
        break;
    case AllPeriodicalAlarms:
        std::for_each(store.Periodicals().begin(), store.Periodicals().end(), add);
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const DatedAlarm& a, const DatedAlarm& b) {
            return a.alarm.PeriodicalSortKey() < b.alarm.PeriodicalSortKey();
        });
        break;
    default: {
        std::for_each(store.DateAlarms().begin(), store.DateAlarms().end(), add);
        const CalendarDay day(selected);
        for (const Alarm& alarm : store.Periodicals())
            if (alarm.OccursOn(day))
                add(alarm);
        // Stable, so at equal times the alarms of the date stay ahead of the periodical ones added
        // after them.
        std::stable_sort(m_rows.begin(), m_rows.end(), byTime);
        break;
    }
    }
    // Numbered after the type's own sort and before the column sort, which needs the places to
    // break ties and to be undone later.
    m_ownPlace.resize(m_rows.size());
    for (size_t i = 0; i < m_ownPlace.size(); ++i)
        m_ownPlace[i] = i;
    if (m_sortColumn >= 0)
        ApplySort();
}

void AlarmListRows::RemoveAt(size_t row)
{
    // Both arrays lose the same entry. The remaining places then have a gap but stay unique and
    // keep their relative order, which is all ApplySort needs. A row out of range is ignored.
    if (row < m_rows.size()) {
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
        m_ownPlace.erase(m_ownPlace.begin() + static_cast<std::ptrdiff_t>(row));
    }
}

std::vector<std::string> AlarmListRows::Cells(int type, const DatedAlarm& item)
{
    std::vector<std::string> cells;
    for (size_t column = 0; column < Columns(type).size(); ++column)
        cells.push_back(Cell(type, item, static_cast<int>(column)));
    return cells;
}

std::string AlarmListRows::Cell(int type, const DatedAlarm& row, int column)
{
    const std::vector<std::string>& columns = Columns(type);
    // A negative or too large column gives an empty text rather than an access outside the titles.
    if (column < 0 || static_cast<size_t>(column) >= columns.size())
        return {};
    const std::string& name = columns[static_cast<size_t>(column)];
    if (name == "Date")
        return DateText(type, row);
    if (name == "Time")
        return TimeText(row.alarm.time);
    if (name == "Type")
        return row.alarm.PeriodName();
    return MessageText(row.alarm.text);
}
