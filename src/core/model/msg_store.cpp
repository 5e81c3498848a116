// msg_store.cpp - the alarm store's files, dates, searches and the edit flow.
#include "model/msg_store.h"

#include "model/alarm_archive.h"
#include "model/atomic_file.h"
#include "model/recurrence.h"
#include "settings/options.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr int kMinutesPerDay = 24 * 60;

CHourMinute HourMinuteOf(const COleDateTime& t)
{
    return CHourMinute(t.GetHour(), t.GetMinute());
}

COleDateTime Today()
{
    return COleDateTime::GetCurrentTime().AtTime(0, 0, 0);
}

// The kind that governs a record is the first of daily, weekly, monthly, yearly.
bool IsWeekly(const CMsg& msg)
{
    return (msg.nPeriodFlags & PeriodFlag::Daily) == 0 && (msg.nPeriodFlags & PeriodFlag::Weekly) != 0;
}

bool HasWeekday(const CMsg& msg, const COleDateTime& date)
{
    const int dow = date.GetDayOfWeek();
    return dow >= 1 && (msg.nPeriodFlags & (PeriodFlag::Sunday << (dow - 1))) != 0;
}

std::string MarkText(const CMsg& msg)
{
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d ", msg.tmAlarm.nHour, msg.tmAlarm.nMinute);
    return time + msg.PeriodName() + "\n " + (msg.sText.empty() ? "No message." : msg.sText);
}

// The minute of the day of a time that prints as "HH:MM", or -1.
int WellFormedMinute(const CHourMinute& t)
{
    const bool wellFormed = t.nHour >= 0 && t.nHour < 24 && t.nMinute >= 0 && t.nMinute < 60;
    return wellFormed ? t.nHour * 60 + t.nMinute : -1;
}

// Each line shows at least its "HH:MM " and a line break: no display of maxChars characters
// shows more lines than this.
size_t LinesToShow(size_t maxChars)
{
    constexpr size_t kLeastLineChars = 7;
    return maxChars == std::string::npos ? std::string::npos : maxChars / kLeastLineChars + 1;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    uint8_t chunk[16384];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(file);
    return true;
}

} // namespace

std::string DataFolder()
{
    std::string folder = Options().dataFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string CMsgStore::FileName(const COleDateTime& date)
{
    char name[40];
    std::snprintf(name, sizeof name, "BA_%04d_%02d_%02d.alm", date.GetYear(), date.GetMonth(), date.GetDay());
    return name;
}

void CMsgStore::LoadFile(std::vector<CMsg>& msgs, const std::string& path)
{
    msgs.clear();
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(path, bytes))
        msgs = ReadAlarmFile(bytes);
}

bool CMsgStore::SaveFile(const std::vector<CMsg>& msgs, const std::string& path)
{
    std::error_code ec;
    if (msgs.empty()) {
        // A linked file is emptied where it lies; the link stays for the next save.
        fs::remove(CAtomicFile::FinalTarget(path), ec);
        return !ec;
    }
    CAtomicFile file(path);
    if (!file.Open()) {
        fs::create_directory(fs::path(path).parent_path(), ec);
        if (!file.Open())
            return false;
    }
    const COptions& options = Options();
    return WriteAlarmFile(file, msgs, options.dataMajorVersion, options.dataMinorVersion) && file.Commit();
}

CMsgStore::CMsgStore() : m_selectedDate(Today()) {}

std::string CMsgStore::DateFilePath(const COleDateTime& date) const
{
    return DataFolder() + FileName(date);
}

std::string CMsgStore::PeriodicalFilePath() const
{
    return DataFolder() + kPeriodicalFileName;
}

void CMsgStore::Init(IStoreView* view, IAlarmEditor* editor)
{
    m_view = view;
    m_editor = editor;
    LoadDateAlarms();
    NewDay();
}

void CMsgStore::NewDay()
{
    LoadPeriodicals();
    LoadTodayAlarms();
    Options().ReadStartingDate();
    SelectDate(COleDateTime::GetCurrentTime());
    const COleDateTime today = Today();
    if (today != Options().startingDate) {
        for (CMsg& msg : m_periodicals)
            msg.nFlags &= ~MsgFlag::Done;
        SavePeriodicals();
        Options().startingDate = today;
        Options().WriteStartingDate();
    }
}

void CMsgStore::SelectDate(const COleDateTime& date)
{
    m_selectedDate = date;
    LoadDateAlarms();
}

void CMsgStore::MoveMonths(int delta)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static constexpr int kFirstYear = 100, kLastYear = 9999; // the years a date can hold
    int year = m_selectedDate.GetYear();
    int month = m_selectedDate.GetMonth() + delta;
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    // The first and last valid months are as far as the months go.
    if (!m_selectedDate.IsValid() || year < kFirstYear || year > kLastYear)
        return;
    const int day = std::min(m_selectedDate.GetDay(), kDays[month - 1]);
    SelectDate(COleDateTime(year, month, day, 0, 0, 0));
}

void CMsgStore::NextMonth()
{
    MoveMonths(1);
}

void CMsgStore::PrevMonth()
{
    MoveMonths(-1);
}

void CMsgStore::LoadDateAlarms()
{
    m_datePath = DateFilePath(m_selectedDate);
    LoadFile(m_dateAlarms, m_datePath);
}

void CMsgStore::LoadTodayAlarms()
{
    m_todayPath = DateFilePath(COleDateTime::GetCurrentTime());
    LoadFile(m_todayAlarms, m_todayPath);
}

void CMsgStore::LoadPeriodicals()
{
    m_periodicalPath = PeriodicalFilePath();
    LoadFile(m_periodicals, m_periodicalPath);
}

void CMsgStore::Save(const std::vector<CMsg>& msgs, const std::string& path)
{
    if (!SaveFile(msgs, path) && m_view)
        m_view->ShowErrorMessage(kSaveErrorText, kCaption);
}

// Each array goes back to the file it was read from: a message window stopped after midnight
// marks its alarm in the old day's file and leaves the new day's alarms alone.
void CMsgStore::SaveDateAlarms()
{
    Save(m_dateAlarms, m_datePath.empty() ? DateFilePath(m_selectedDate) : m_datePath);
    if (m_view)
        m_view->RefreshCalendarMarks();
    LoadTodayAlarms();
}

void CMsgStore::SaveTodayAlarms()
{
    if (m_todayPath.empty())
        m_todayPath = DateFilePath(COleDateTime::GetCurrentTime());
    Save(m_todayAlarms, m_todayPath);
    if (m_view)
        m_view->RefreshCalendarMarks();
    if (m_datePath == m_todayPath)
        LoadDateAlarms();
}

void CMsgStore::SavePeriodicals()
{
    Save(m_periodicals, m_periodicalPath.empty() ? PeriodicalFilePath() : m_periodicalPath);
}

void CMsgStore::AddDateAlarm(CMsg msg)
{
    // A rung alarm moved to a date and time still ahead rings again.
    if (m_selectedDate.AtTime(msg.tmAlarm.nHour, msg.tmAlarm.nMinute, 0) < COleDateTime::GetCurrentTime())
        msg.nFlags |= MsgFlag::Done;
    else
        msg.nFlags &= ~MsgFlag::Done;
    m_dateAlarms.push_back(std::move(msg));
}

void CMsgStore::AddPeriodical(CMsg msg)
{
    AddPeriodical(std::move(msg), m_selectedDate);
}

void CMsgStore::AddPeriodical(CMsg msg, const COleDateTime& date)
{
    // The alarm's own date says where it was made, not whether it has rung: an alarm made on
    // an earlier day, or edited there, still rings today unless today's time has passed.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    msg.dtDate = date;
    if (msg.OccursOn(now) && HourMinuteOf(now).AtOrAfter(msg.tmAlarm))
        msg.nFlags |= MsgFlag::Done;
    else
        msg.nFlags &= ~MsgFlag::Done;
    m_periodicals.push_back(std::move(msg));
}

void CMsgStore::Delete(const CMsg& msg)
{
    const bool periodical = msg.IsPeriodical(); // msg may be the record erased below
    std::vector<CMsg>& msgs = periodical ? m_periodicals : m_dateAlarms;
    const auto it = std::find(msgs.begin(), msgs.end(), msg);
    if (it == msgs.end())
        return;
    msgs.erase(it);
    if (periodical)
        SavePeriodicals();
    else
        SaveDateAlarms();
}

int CMsgStore::FindNear(const std::vector<CMsg>& msgs, int hour, int minute, bool periodical) const
{
    const int target = hour * 60 + minute;
    const CCalendarDay selected(m_selectedDate);
    int found = -1;
    for (size_t i = 0; i < msgs.size(); ++i) {
        if (periodical && !msgs[i].OccursOn(selected))
            continue;
        if (std::abs(msgs[i].tmAlarm.MinutesOfDay() - target) <= kNearWindow)
            found = static_cast<int>(i);
    }
    return found;
}

int CMsgStore::FindDateAlarmNear(int hour, int minute) const
{
    return FindNear(m_dateAlarms, hour, minute, false);
}

int CMsgStore::FindPeriodicalNear(int hour, int minute) const
{
    return FindNear(m_periodicals, hour, minute, true);
}

void CMsgStore::DeleteAt(int hour, int minute)
{
    if (const int i = FindDateAlarmNear(hour, minute); i >= 0) {
        m_dateAlarms.erase(m_dateAlarms.begin() + i);
        SaveDateAlarms();
    } else if (const int j = FindPeriodicalNear(hour, minute); j >= 0) {
        m_periodicals.erase(m_periodicals.begin() + j);
        SavePeriodicals();
    }
}

CMsg CMsgStore::EditAt(int hour, int minute, bool isNew)
{
    CMsg msg(hour, minute);
    if (!isNew) {
        if (const int i = FindDateAlarmNear(hour, minute); i >= 0)
            return RunDialog(m_dateAlarms, static_cast<size_t>(i), m_dateAlarms[static_cast<size_t>(i)]);
        if (const int j = FindPeriodicalNear(hour, minute); j >= 0)
            return RunDialog(m_periodicals, static_cast<size_t>(j), m_periodicals[static_cast<size_t>(j)]);
    }
    return RunNewDialog(std::move(msg));
}

CMsg CMsgStore::Edit(const CMsg& msg, bool isNew)
{
    if (isNew)
        return RunNewDialog(msg);
    std::vector<CMsg>& msgs = msg.IsPeriodical() ? m_periodicals : m_dateAlarms;
    const auto it = std::find(msgs.begin(), msgs.end(), msg);
    if (it == msgs.end())
        return msg;
    return RunDialog(msgs, static_cast<size_t>(it - msgs.begin()), msg);
}

CMsg CMsgStore::RunNewDialog(CMsg msg)
{
    COleDateTime date = m_selectedDate;
    if (m_editor && m_editor->EditAlarm(msg, date, true))
        File(msg, date, true);
    LoadTodayAlarms();
    return msg;
}

CMsg CMsgStore::RunDialog(std::vector<CMsg>& from, size_t index, CMsg msg)
{
    // The record leaves its array for the dialog; Cancel puts the original back in its place.
    const CMsg taken = from[index];
    const bool fromPeriodicals = &from == &m_periodicals;
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));

    COleDateTime date = msg.IsPeriodical() ? msg.dtDate : m_selectedDate;
    if (m_editor && m_editor->EditAlarm(msg, date, false)) {
        if (msg.IsPeriodical() != fromPeriodicals) {
            if (fromPeriodicals)
                SavePeriodicals();
            else
                SaveDateAlarms();
        }
        File(msg, date, false);
    } else {
        from.insert(from.begin() + static_cast<std::ptrdiff_t>(index), taken);
    }
    LoadTodayAlarms();
    return msg;
}

void CMsgStore::File(const CMsg& msg, const COleDateTime& date, bool isNew)
{
    if (msg.IsPeriodical()) {
        if (isNew && date != m_selectedDate)
            SelectDate(date);
        AddPeriodical(msg, date);
        SavePeriodicals();
    } else {
        if (date != m_selectedDate) {
            SaveDateAlarms(); // the old date no longer holds it
            SelectDate(date);
        }
        AddDateAlarm(msg);
        SaveDateAlarms();
    }
    if (IsWeekly(msg)) {
        COleDateTime day = m_selectedDate;
        for (int i = 0; i < 14 && !HasWeekday(msg, day); ++i)
            day += COleDateTimeSpan(1, 0, 0, 0);
        SelectDate(day);
    }
    if (m_view) {
        m_view->RefreshDisplay();
        m_view->RedrawClockFace();
    }
}

std::string CMsgStore::UpcomingText(size_t maxChars) const
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const CHourMinute current = HourMinuteOf(now);
    const CCalendarDay today(now);
    const auto pending = [](const CMsg& msg) { return !msg.IsDone() || msg.nSnoozeMinutes != 0; };

    // Lines start "HH:MM ", so for well-formed times the lines sort by their minute of the day
    // first; only the earliest minutes need a line built when few lines are wanted.
    std::set<std::string> lines;
    std::vector<std::pair<int, const CMsg*>> ahead;
    const auto take = [&](const CMsg& msg) {
        const int minute = WellFormedMinute(msg.tmAlarm);
        if (minute < 0)
            lines.insert(msg.DisplayLine());
        else
            ahead.emplace_back(minute, &msg);
    };
    for (const CMsg& msg : m_todayAlarms)
        if (pending(msg))
            take(msg);
    for (const CMsg& msg : m_periodicals)
        if (pending(msg) && msg.tmAlarm.AtOrAfter(current) && msg.OccursOn(today))
            take(msg);

    // Building a few hundred lines costs less than walking the minutes of the day.
    constexpr size_t kFewLines = 256;
    const size_t wanted = LinesToShow(maxChars);
    if (ahead.size() <= std::max(wanted, kFewLines)) {
        for (const auto& [minute, msg] : ahead)
            lines.insert(msg->DisplayLine());
    } else {
        std::array<size_t, kMinutesPerDay> perMinute{};
        for (const auto& [minute, msg] : ahead)
            ++perMinute[static_cast<size_t>(minute)];
        size_t built = 0; // distinct lines of well-formed times
        for (int last = -1; last + 1 < kMinutesPerDay && built < wanted;) {
            // The next minutes that hold at least as many alarms as lines are still missing;
            // lines that turn out equal call for more minutes.
            const int first = last + 1;
            for (size_t count = 0; last + 1 < kMinutesPerDay && count < wanted - built;)
                count += perMinute[static_cast<size_t>(++last)];
            for (const auto& [minute, msg] : ahead)
                if (minute >= first && minute <= last && lines.insert(msg->DisplayLine()).second)
                    ++built;
        }
    }

    std::string text;
    size_t joined = 0;
    for (auto it = lines.begin(); it != lines.end() && joined < wanted; ++it, ++joined) {
        if (!text.empty())
            text += "\r\n";
        text += *it;
    }
    return text.empty() ? kProgramName : text;
}

std::vector<AlarmMark> CMsgStore::Marks() const
{
    std::vector<AlarmMark> marks;
    ForEachMark([&marks](const CMsg& alarm, bool periodical, int index, bool selected) {
        marks.push_back({alarm, periodical, index, selected});
    });
    return marks;
}

std::string CMsgStore::SelectedMarkText() const
{
    const auto inRange = [](int index, const std::vector<CMsg>& msgs) {
        return index >= 0 && static_cast<size_t>(index) < msgs.size();
    };
    if (m_selectedDateMark >= 0)
        return inRange(m_selectedDateMark, m_dateAlarms) ? MarkText(m_dateAlarms[m_selectedDateMark]) : "";
    if (inRange(m_selectedPeriodicalMark, m_periodicals))
        return MarkText(m_periodicals[m_selectedPeriodicalMark]);
    return "";
}
