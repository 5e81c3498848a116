// msg_store.cpp - the alarm store's files, dates, searches and the edit flow.
#include "core/model/alarm_store.h"

#include "core/model/alarm_archive.h"
#include "core/model/atomic_file.h"
#include "core/model/recurrence.h"
#include "core/settings/settings.h"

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

TimeOfDay HourMinuteOf(const DateTime& t)
{
    return TimeOfDay(t.GetHour(), t.GetMinute());
}

DateTime Today()
{
    return DateTime::GetCurrentTime().AtTime(0, 0, 0);
}

// The kind that governs a record is the first of daily, weekly, monthly, yearly.
bool IsWeekly(const Alarm& msg)
{
    return (msg.periodFlags & PeriodFlag::Daily) == 0 && (msg.periodFlags & PeriodFlag::Weekly) != 0;
}

bool HasWeekday(const Alarm& msg, const DateTime& date)
{
    const int dow = date.GetDayOfWeek();
    return dow >= 1 && (msg.periodFlags & (PeriodFlag::Sunday << (dow - 1))) != 0;
}

std::string MarkText(const Alarm& msg)
{
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d ", msg.time.hour, msg.time.minute);
    return time + msg.PeriodName() + "\n " + (msg.text.empty() ? "No message." : msg.text);
}

// The minute of the day of a time that prints as "HH:MM", or -1.
int WellFormedMinute(const TimeOfDay& t)
{
    const bool wellFormed = t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60;
    return wellFormed ? t.hour * 60 + t.minute : -1;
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
    std::string folder = ProcessSettings().dataFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string AlarmStore::FileName(const DateTime& date)
{
    char name[40];
    std::snprintf(name, sizeof name, "BA_%04d_%02d_%02d.alm", date.GetYear(), date.GetMonth(), date.GetDay());
    return name;
}

void AlarmStore::LoadFile(std::vector<Alarm>& msgs, const std::string& path)
{
    msgs.clear();
    std::vector<uint8_t> bytes;
    if (ReadWholeFile(path, bytes))
        msgs = ReadAlarmFile(bytes);
}

bool AlarmStore::SaveFile(const std::vector<Alarm>& msgs, const std::string& path)
{
    std::error_code ec;
    if (msgs.empty()) {
        // A linked file is emptied where it lies; the link stays for the next save.
        fs::remove(AtomicFile::FinalTarget(path), ec);
        return !ec;
    }
    AtomicFile file(path);
    if (!file.Open()) {
        fs::create_directory(fs::path(path).parent_path(), ec);
        if (!file.Open())
            return false;
    }
    const Settings& options = ProcessSettings();
    return WriteAlarmFile(file, msgs, options.dataMajorVersion, options.dataMinorVersion) && file.Commit();
}

AlarmStore::AlarmStore() : m_selectedDate(Today()) {}

std::string AlarmStore::DateFilePath(const DateTime& date) const
{
    return DataFolder() + FileName(date);
}

std::string AlarmStore::PeriodicalFilePath() const
{
    return DataFolder() + kPeriodicalFileName;
}

void AlarmStore::Init(StoreView* view, AlarmEditor* editor)
{
    m_view = view;
    m_editor = editor;
    LoadDateAlarms();
    NewDay();
}

void AlarmStore::NewDay()
{
    LoadPeriodicals();
    LoadTodayAlarms();
    ProcessSettings().ReadStartingDate();
    SelectDate(DateTime::GetCurrentTime());
    const DateTime today = Today();
    if (today != ProcessSettings().startingDate) {
        for (Alarm& msg : m_periodicals)
            msg.flags &= ~AlarmFlag::Done;
        SavePeriodicals();
        ProcessSettings().startingDate = today;
        ProcessSettings().WriteStartingDate();
    }
}

void AlarmStore::SelectDate(const DateTime& date)
{
    m_selectedDate = date;
    LoadDateAlarms();
}

void AlarmStore::MoveMonths(int delta)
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
    SelectDate(DateTime(year, month, day, 0, 0, 0));
}

void AlarmStore::NextMonth()
{
    MoveMonths(1);
}

void AlarmStore::PrevMonth()
{
    MoveMonths(-1);
}

void AlarmStore::LoadDateAlarms()
{
    m_datePath = DateFilePath(m_selectedDate);
    LoadFile(m_dateAlarms, m_datePath);
}

void AlarmStore::LoadTodayAlarms()
{
    m_todayPath = DateFilePath(DateTime::GetCurrentTime());
    LoadFile(m_todayAlarms, m_todayPath);
}

void AlarmStore::LoadPeriodicals()
{
    m_periodicalPath = PeriodicalFilePath();
    LoadFile(m_periodicals, m_periodicalPath);
}

void AlarmStore::Save(const std::vector<Alarm>& msgs, const std::string& path)
{
    if (!SaveFile(msgs, path) && m_view)
        m_view->ShowErrorMessage(kSaveErrorText, kCaption);
}

// Each array goes back to the file it was read from: a message window stopped after midnight
// marks its alarm in the old day's file and leaves the new day's alarms alone.
void AlarmStore::SaveDateAlarms()
{
    Save(m_dateAlarms, m_datePath.empty() ? DateFilePath(m_selectedDate) : m_datePath);
    if (m_view)
        m_view->RefreshCalendarMarks();
    LoadTodayAlarms();
}

void AlarmStore::SaveTodayAlarms()
{
    if (m_todayPath.empty())
        m_todayPath = DateFilePath(DateTime::GetCurrentTime());
    Save(m_todayAlarms, m_todayPath);
    if (m_view)
        m_view->RefreshCalendarMarks();
    if (m_datePath == m_todayPath)
        LoadDateAlarms();
}

void AlarmStore::SavePeriodicals()
{
    Save(m_periodicals, m_periodicalPath.empty() ? PeriodicalFilePath() : m_periodicalPath);
}

void AlarmStore::AddDateAlarm(Alarm msg)
{
    // A rung alarm moved to a date and time still ahead rings again.
    if (m_selectedDate.AtTime(msg.time.hour, msg.time.minute, 0) < DateTime::GetCurrentTime())
        msg.flags |= AlarmFlag::Done;
    else
        msg.flags &= ~AlarmFlag::Done;
    m_dateAlarms.push_back(std::move(msg));
}

void AlarmStore::AddPeriodical(Alarm msg)
{
    AddPeriodical(std::move(msg), m_selectedDate);
}

void AlarmStore::AddPeriodical(Alarm msg, const DateTime& date)
{
    // The alarm's own date says where it was made, not whether it has rung: an alarm made on
    // an earlier day, or edited there, still rings today unless today's time has passed.
    const DateTime now = DateTime::GetCurrentTime();
    msg.date = date;
    if (msg.OccursOn(now) && HourMinuteOf(now).AtOrAfter(msg.time))
        msg.flags |= AlarmFlag::Done;
    else
        msg.flags &= ~AlarmFlag::Done;
    m_periodicals.push_back(std::move(msg));
}

void AlarmStore::Delete(const Alarm& msg)
{
    const bool periodical = msg.IsPeriodical(); // msg may be the record erased below
    std::vector<Alarm>& msgs = periodical ? m_periodicals : m_dateAlarms;
    const auto it = std::find(msgs.begin(), msgs.end(), msg);
    if (it == msgs.end())
        return;
    msgs.erase(it);
    if (periodical)
        SavePeriodicals();
    else
        SaveDateAlarms();
}

int AlarmStore::FindNear(const std::vector<Alarm>& msgs, int hour, int minute, bool periodical) const
{
    const int target = hour * 60 + minute;
    const CalendarDay selected(m_selectedDate);
    int found = -1;
    for (size_t i = 0; i < msgs.size(); ++i) {
        if (periodical && !msgs[i].OccursOn(selected))
            continue;
        if (std::abs(msgs[i].time.MinutesOfDay() - target) <= kNearWindow)
            found = static_cast<int>(i);
    }
    return found;
}

int AlarmStore::FindDateAlarmNear(int hour, int minute) const
{
    return FindNear(m_dateAlarms, hour, minute, false);
}

int AlarmStore::FindPeriodicalNear(int hour, int minute) const
{
    return FindNear(m_periodicals, hour, minute, true);
}

void AlarmStore::DeleteAt(int hour, int minute)
{
    if (const int i = FindDateAlarmNear(hour, minute); i >= 0) {
        m_dateAlarms.erase(m_dateAlarms.begin() + i);
        SaveDateAlarms();
    } else if (const int j = FindPeriodicalNear(hour, minute); j >= 0) {
        m_periodicals.erase(m_periodicals.begin() + j);
        SavePeriodicals();
    }
}

Alarm AlarmStore::EditAt(int hour, int minute, bool isNew)
{
    Alarm msg(hour, minute);
    if (!isNew) {
        if (const int i = FindDateAlarmNear(hour, minute); i >= 0)
            return RunDialog(m_dateAlarms, static_cast<size_t>(i), m_dateAlarms[static_cast<size_t>(i)]);
        if (const int j = FindPeriodicalNear(hour, minute); j >= 0)
            return RunDialog(m_periodicals, static_cast<size_t>(j), m_periodicals[static_cast<size_t>(j)]);
    }
    return RunNewDialog(std::move(msg));
}

Alarm AlarmStore::Edit(const Alarm& msg, bool isNew)
{
    if (isNew)
        return RunNewDialog(msg);
    std::vector<Alarm>& msgs = msg.IsPeriodical() ? m_periodicals : m_dateAlarms;
    const auto it = std::find(msgs.begin(), msgs.end(), msg);
    if (it == msgs.end())
        return msg;
    return RunDialog(msgs, static_cast<size_t>(it - msgs.begin()), msg);
}

Alarm AlarmStore::RunNewDialog(Alarm msg)
{
    DateTime date = m_selectedDate;
    if (m_editor && m_editor->EditAlarm(msg, date, true))
        File(msg, date, true);
    LoadTodayAlarms();
    return msg;
}

Alarm AlarmStore::RunDialog(std::vector<Alarm>& from, size_t index, Alarm msg)
{
    // The record leaves its array for the dialog; Cancel puts the original back in its place.
    const Alarm taken = from[index];
    const bool fromPeriodicals = &from == &m_periodicals;
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));

    DateTime date = msg.IsPeriodical() ? msg.date : m_selectedDate;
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

void AlarmStore::File(const Alarm& msg, const DateTime& date, bool isNew)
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
        DateTime day = m_selectedDate;
        for (int i = 0; i < 14 && !HasWeekday(msg, day); ++i)
            day += TimeSpan(1, 0, 0, 0);
        SelectDate(day);
    }
    if (m_view) {
        m_view->RefreshDisplay();
        m_view->RedrawClockFace();
    }
}

std::string AlarmStore::UpcomingText(size_t maxChars) const
{
    const DateTime now = DateTime::GetCurrentTime();
    const TimeOfDay current = HourMinuteOf(now);
    const CalendarDay today(now);
    const auto pending = [](const Alarm& msg) { return !msg.IsDone() || msg.snoozeMinutes != 0; };

    // Lines start "HH:MM ", so for well-formed times the lines sort by their minute of the day
    // first; only the earliest minutes need a line built when few lines are wanted.
    std::set<std::string> lines;
    std::vector<std::pair<int, const Alarm*>> ahead;
    const auto take = [&](const Alarm& msg) {
        const int minute = WellFormedMinute(msg.time);
        if (minute < 0)
            lines.insert(msg.DisplayLine());
        else
            ahead.emplace_back(minute, &msg);
    };
    for (const Alarm& msg : m_todayAlarms)
        if (pending(msg))
            take(msg);
    for (const Alarm& msg : m_periodicals)
        if (pending(msg) && msg.time.AtOrAfter(current) && msg.OccursOn(today))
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

std::vector<FaceAlarm> AlarmStore::Marks() const
{
    std::vector<FaceAlarm> marks;
    ForEachMark([&marks](const Alarm& alarm, bool periodical, int index, bool selected) {
        marks.push_back({alarm, periodical, index, selected});
    });
    return marks;
}

std::string AlarmStore::SelectedMarkText() const
{
    const auto inRange = [](int index, const std::vector<Alarm>& msgs) {
        return index >= 0 && static_cast<size_t>(index) < msgs.size();
    };
    if (m_selectedDateMark >= 0)
        return inRange(m_selectedDateMark, m_dateAlarms) ? MarkText(m_dateAlarms[m_selectedDateMark]) : "";
    if (inRange(m_selectedPeriodicalMark, m_periodicals))
        return MarkText(m_periodicals[m_selectedPeriodicalMark]);
    return "";
}
