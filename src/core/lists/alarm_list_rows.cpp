// alarm_list_rows.cpp - the rows of the alarm list, their order and their cell texts.
#include "lists/alarm_list_rows.h"

#include "model/alarm_store.h"
#include "model/recurrence.h"

#include <algorithm>
#include <cstdio>

std::string CAlarmListRows::TypeName(int type)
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

std::vector<std::string> CAlarmListRows::Columns(int type)
{
    switch (type) {
    case AllTargetDateAlarms:
        return {"Date", "Time", "Message"};
    case AllPeriodicalAlarms:
        return {"Date", "Time", "Type", "Message"};
    default:
        return {"Time", "Type", "Message"};
    }
}

std::string CAlarmListRows::TimeText(const CHourMinute& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", time.nHour, time.nMinute);
    return text;
}

std::string CAlarmListRows::MessageText(const std::string& text)
{
    std::string line = text;
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

std::string CAlarmListRows::DateText(int type, const CMsgWithDate& row)
{
    char text[48];
    if (type == AllTargetDateAlarms) {
        // The last two digits of the year, whatever the century.
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", row.date.GetMonth(), row.date.GetDay(),
                      row.date.GetYear() % 100);
        return text;
    }
    const uint32_t flags = row.alarm.nPeriodFlags;
    const COleDateTime& date = row.alarm.dtDate;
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

void CAlarmListRows::SetType(int type)
{
    m_type = type;
    m_rows.clear();
}

void CAlarmListRows::Fill(const AlarmStore& store, CDateMsgCollection& collection)
{
    m_rows.clear();
    const COleDateTime& selected = store.SelectedDate();
    const auto add = [&](const CMsg& alarm) { m_rows.push_back({selected, alarm}); };
    const auto byTime = [](const CMsgWithDate& a, const CMsgWithDate& b) {
        return TimeText(a.alarm.tmAlarm) < TimeText(b.alarm.tmAlarm);
    };

    switch (m_type) {
    case AllTargetDateAlarms:
        collection.ScanFiles();
        collection.LoadAll();
        m_rows = collection.AllAlarms();
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](const CMsgWithDate& a, const CMsgWithDate& b) {
            if (EarlierByDate(a.date, b.date))
                return true;
            if (EarlierByDate(b.date, a.date))
                return false;
            return byTime(a, b);
        });
        break;
    case AllPeriodicalAlarms:
        std::for_each(store.Periodicals().begin(), store.Periodicals().end(), add);
        std::stable_sort(m_rows.begin(), m_rows.end(), [](const CMsgWithDate& a, const CMsgWithDate& b) {
            return a.alarm.PeriodicalSortKey() < b.alarm.PeriodicalSortKey();
        });
        break;
    default: {
        std::for_each(store.DateAlarms().begin(), store.DateAlarms().end(), add);
        const CCalendarDay day(selected);
        for (const CMsg& alarm : store.Periodicals())
            if (alarm.OccursOn(day))
                add(alarm);
        std::stable_sort(m_rows.begin(), m_rows.end(), byTime);
        break;
    }
    }
}

void CAlarmListRows::RemoveAt(size_t row)
{
    if (row < m_rows.size())
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row));
}

std::vector<std::string> CAlarmListRows::Cells(int type, const CMsgWithDate& item)
{
    std::vector<std::string> cells;
    for (const std::string& column : Columns(type)) {
        if (column == "Date")
            cells.push_back(DateText(type, item));
        else if (column == "Time")
            cells.push_back(TimeText(item.alarm.tmAlarm));
        else if (column == "Type")
            cells.push_back(item.alarm.PeriodName());
        else
            cells.push_back(MessageText(item.alarm.sText));
    }
    return cells;
}
