// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_import.cpp - events and to-dos of an iCalendar file as alarms.
#include "platform/calendar/calendar_import.h"

#include "core/model/recurrence.h"
#include "platform/calendar/ical_support.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace calendar_detail;

namespace {
// 32u << 20 is 33554432 bytes, 32 MiB. The limit is tested on the file's size before it is read
// and again on the text itself; both error messages spell the figure out, so they must change with
// it.
constexpr size_t kMaxFileBytes = 32u << 20;
// How far ahead of now Expand() collects single alarms. MapRecurrence() also uses it as the least
// span it compares, and the warning in Expand() has the 366 written into its text.
constexpr double kWindowDays = 366.0;
// Alarms one recurring event may become: more is a rule gone wild, not a calendar.
constexpr size_t kMaxOccurrences = 1000;
// A weekly or yearly COUNT has to be walked to find its last date. Above this many steps
// MapRecurrence() gives up and the event is expanded instead.
constexpr long kMaxCountSteps = 100000;

std::string Upper(std::string s)
{
    // The detour through unsigned char is required: toupper() is undefined for negative values,
    // which the bytes of UTF-8 text are where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Where a file breaks its structure: each unfolded content line must be one libical reads, and
// BEGIN and END must pair up. Returns an empty message when the file is sound.
std::string FindBrokenLine(const std::string& text, int& lineNumber)
{
    // Content lines after unfolding, each with the number of the physical line it began on, so an
    // error inside a folded line points to its start.
    std::vector<std::pair<int, std::string>> logical;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A leading space or tab marks a continuation, and just that one character is removed.
        // With no line before it to continue, the line is kept as content of its own and is judged
        // below.
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !logical.empty())
            logical.back().second += line.substr(1);
        else if (!line.empty())
            logical.emplace_back(number, line);
    }
    // The components not yet closed, innermost last.
    std::vector<std::string> open;
    for (const auto& [at, content] : logical) {
        lineNumber = at;
        const auto colon = content.find(':');
        // The name ends at the first ':' or ';', so "DTSTART;TZID=X:2024" gives DTSTART. If
        // neither is there, both finds return npos and the whole line is the name.
        const std::string name = Upper(content.substr(0, std::min(colon, content.find(';'))));
        const std::string value = colon == std::string::npos ? "" : Upper(content.substr(colon + 1));
        // This test also guards the open.back() calls below: with nothing open, the one line that
        // gets past it is BEGIN:VCALENDAR, so an END is compared with a non-empty stack. A second
        // calendar may follow a closed one.
        if (open.empty() && !(name == "BEGIN" && value == "VCALENDAR"))
            return "the calendar does not begin with BEGIN:VCALENDAR";
        if (name == "BEGIN") {
            open.push_back(value);
        } else if (name == "END") {
            if (open.back() != value)
                return "END:" + value + " does not close BEGIN:" + open.back();
            // Other lines are parsed one at a time just to see whether libical accepts them. The
            // property it returns belongs to us and is freed at once; the real parse comes later
            // in ImportCalendar().
            open.pop_back();
        } else if (icalproperty* property = icalproperty_new_from_string(content.c_str())) {
            icalproperty_free(property);
        } else {
            return "cannot read \"" + content.substr(0, 60) + "\"";
        }
    }
    if (logical.empty()) {
        // Zero means no particular line, and the caller's message then has no "line N:" in front.
        lineNumber = 0;
        return "the file holds no calendar";
    }
    if (!open.empty()) {
        // The missing END is reported one past the last physical line, where it was expected.
        lineNumber = number + 1;
        return "the file ends before END:" + open.back();
    }
    return {};
}

// The first parse error libical noted anywhere in the tree.
std::string FirstParseError(icalcomponent* component)
{
    // libical does not stop at bad content but leaves an X-LIC-ERROR property in the component
    // where it met it. The search takes the component's own error first, then goes depth first
    // through its children.
    if (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY)) {
        const char* error = icalproperty_get_xlicerror(p);
        return error ? error : "unreadable content";
    }
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        if (std::string error = FirstParseError(c); !error.empty())
            return error;
    }
    return {};
}

// Finds an X- property by name without regard to the case in the file; `name` itself must be upper
// case. `present` separates a property with an empty value from one that is absent, and the first
// match wins. libical keeps one property cursor per component, so don't call this inside a
// property loop over the same event.
std::string OwnProperty(icalcomponent* event, const char* name, bool& present)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
        const char* x = icalproperty_get_x_name(p);
        if (x && Upper(x) == name) {
            present = true;
            const char* value = icalproperty_get_x(p);
            return DecodeValue(value ? value : "");
        }
    }
    present = false;
    return {};
}

// Compares whole path components, not characters, so "/home/user2/a.wav" is not inside
// "/home/user". A relative path or a relative folder does not match.
bool InsideFolders(const std::string& path, const std::vector<std::string>& folders)
{
    // Resolves "." and ".." in the text alone, without asking the disk:
    // "/home/user/../other/a.wav" becomes "/home/other/a.wav" and no longer counts as inside
    // "/home/user".
    const std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    if (!p.is_absolute())
        return false;
    for (const std::string& folder : folders) {
        if (folder.empty())
            continue;
        const std::filesystem::path f = std::filesystem::path(folder).lexically_normal();
        auto pi = p.begin();
        bool inside = f.is_absolute();
        for (auto fi = f.begin(); inside && fi != f.end(); ++fi) {
            if (fi->empty())
                continue; // the trailing "" of "/home/user/"
            inside = pi != p.end() && *pi == *fi;
            if (inside)
                ++pi;
        }
        // Something must remain after the folder's components, so "/home/user" is not inside
        // "/home/user".
        if (inside && pi != p.end())
            return true;
    }
    return false;
}

// libical marks the end of a BY list with ICAL_RECURRENCE_ARRAY_MAX, so the marker in the first
// slot means that the rule does not have this part.
bool NoneOf(const short* values)
{
    return values[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Number of entries before the end marker. `size` stops the scan in a list so full that it has no
// marker.
int CountOf(const short* values, int size)
{
    int n = 0;
    while (n < size && values[n] != ICAL_RECURRENCE_ARRAY_MAX)
        ++n;
    return n;
}

// One event or to-do being read.
class EventReader
{
public:
    // The reader keeps references to everything but the event pointer, so the options, zone, set
    // and result must outlive it. Readers of one import append to the same result.
    EventReader(icalcomponent* event, const CalendarImportOptions& options, const LocalZone& zone,
                const std::set<std::pair<std::string, double>>& overridden, CalendarImport& result)
        : m_event(event), m_options(options), m_zone(zone), m_overridden(overridden), m_result(result)
    {}

    // Meant to run once per reader. The order inside matters: m_name must be set before Warn(),
    // m_anchor and m_allDay before ChooseTrigger(), and that before AlarmTime(), which uses the
    // offset it finds.
    void Read();

private:
    icalcomponent* m_event;
    const CalendarImportOptions& m_options;
    const LocalZone& m_zone;
    // Keys are a UID and the m_dt of a local start from LocalZone::FromIcal(). Expand() looks its
    // own occurrences up by the same pair, so both sides must build it the same way.
    const std::set<std::pair<std::string, double>>& m_overridden;
    CalendarImport& m_result;

    std::string m_name;
    bool m_allDay = false;
    icaltimetype m_anchor{};  // the start (or a to-do's due time)
    // Negative when the alarm rings before the anchor. It stays 0 without a usable VALARM, and the
    // alarm then rings at the anchor itself.
    long m_offsetSeconds = 0; // the earliest trigger, from the anchor
    bool m_absolute = false;  // the earliest trigger is a fixed time
    icaltimetype m_absoluteTime{};

    // `what` continues the sentence after the name, so it must begin with a verb: The event
    // "Lunch" is cancelled and is not imported.
    void Warn(const std::string& what) { m_result.warnings.push_back("The " + m_name + " " + what); }
    Alarm BaseAlarm(const std::string& text);
    // The earliest VALARM trigger, kept as an offset from the anchor or as a fixed time.
    void ChooseTrigger(const icaltimetype& relativeTo, const icaltimetype& end);
    // The local time at which an occurrence starting at `occurrence` rings.
    DateTime AlarmTime(const icaltimetype& occurrence) const;
    void AddOnce(Alarm alarm, const DateTime& when);
    // False means that no periodical alarm fits the rule; the result is then untouched and the
    // caller can expand the event instead.
    bool MapRecurrence(const Alarm& base, const icalrecurrencetype& rule);
    void Expand(const Alarm& base);
    void ApplySafety(Alarm& alarm, bool flagsFromFile, bool soundFromFile, bool musicFromFile,
                     bool runFromFile);
    void ApplyRecord(Alarm& alarm, const icalrecurrencetype* rule, const DateTime& firstDate);
};

DateTime EventReader::AlarmTime(const icaltimetype& occurrence) const
{
    // An all-day event has no clock time, so the trigger can only choose the day and allDayAt
    // gives the hour and minute. With a trigger 15 minutes before 1 June, the moment falls on 31
    // May, and the alarm rings on 31 May at allDayAt.
    if (m_allDay) {
        const DateTime day = m_zone.FromIcal(occurrence);
        const DateTime shifted = DateOnly(day + TimeSpan(static_cast<double>(m_offsetSeconds) / 86400.0 +
                                                         (m_offsetSeconds < 0 ? -1e-9 : 0.0)));
        return shifted.AtTime(m_options.allDayAt.hour, m_options.allDayAt.minute, 0);
    }
    // A floating time is already a local clock time, so the offset is added to it directly and no
    // zone is involved.
    const bool floating = !occurrence.zone && !icaltime_is_utc(occurrence);
    if (floating)
        return m_zone.FromIcal(occurrence) + TimeSpan(static_cast<double>(m_offsetSeconds) / 86400.0);
    // For a zoned time the offset counts elapsed seconds, so it is added in UTC and the sum
    // converted to local time. Over a clock change, an alarm 24 hours ahead can therefore ring an
    // hour off the event's own clock time.
    icaltimetype utc = icaltime_convert_to_zone(occurrence, icaltimezone_get_utc_timezone());
    utc = icaltime_add(utc, icaldurationtype_from_int(static_cast<int>(m_offsetSeconds)));
    return m_zone.FromIcal(utc);
}

void EventReader::ChooseTrigger(const icaltimetype& relativeTo, const icaltimetype& end)
{
    bool any = false;
    time_t best = 0;
    // Offsets are stored from the anchor even where the trigger counts from elsewhere. A to-do
    // from 09:00, due at 17:00, with a trigger 10 minutes before its start rings at 08:50, stored
    // as -29400 seconds from 17:00; AlarmTime() then needs no knowledge of the start.
    const time_t anchor = icaltime_as_timet_with_zone(m_anchor, m_anchor.zone);
    const time_t base = icaltime_as_timet_with_zone(relativeTo, relativeTo.zone);
    for (icalcomponent* a = icalcomponent_get_first_component(m_event, ICAL_VALARM_COMPONENT); a;
         a = icalcomponent_get_next_component(m_event, ICAL_VALARM_COMPONENT)) {
        icalproperty* property = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
        if (!property)
            continue;
        const icaltriggertype trigger = icalproperty_get_trigger(property);
        time_t when;
        long offset = 0;
        bool absolute = false;
        // A trigger holds either a fixed time or a duration; a null time means the duration
        // applies. A fixed time without a zone is taken as UTC.
        if (!icaltime_is_null_time(trigger.time)) {
            absolute = true;
            when = icaltime_as_timet_with_zone(
                trigger.time, trigger.time.zone ? trigger.time.zone : icaltimezone_get_utc_timezone());
        } else {
            icalparameter* related = icalproperty_get_first_parameter(property, ICAL_RELATED_PARAMETER);
            // RELATED=END counts from the end just where there is one; otherwise the trigger falls
            // back to the start.
            const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END &&
                                 !icaltime_is_null_time(end);
            when = (fromEnd ? icaltime_as_timet_with_zone(end, end.zone) : base) +
                   icaldurationtype_as_int(trigger.duration);
            offset = static_cast<long>(when - anchor);
        }
        // Strictly earlier, so of two triggers at the same moment the first in the file stays. A
        // relative one may replace a fixed one, which leaves m_absoluteTime stale; it is to be
        // read just while m_absolute is set.
        if (!any || when < best) {
            any = true;
            best = when;
            m_absolute = absolute;
            m_offsetSeconds = offset;
            if (absolute)
                m_absoluteTime = trigger.time;
        }
    }
}

// Starts from the user's presetting and lays the file's X- properties over it. A value that does
// not parse leaves the presetting's in place. The FromFile flags tell ApplySafety() which values
// came from the file.
Alarm EventReader::BaseAlarm(const std::string& text)
{
    Alarm alarm = newAlarm(m_options.presetting, m_options.now);
    alarm.text = text;
    bool present = false;
    bool flagsFromFile = false, soundFromFile = false, musicFromFile = false, runFromFile = false;
    if (std::string v = OwnProperty(m_event, kFlagsProperty, present); present) {
        char* end = nullptr;
        const unsigned long flags = std::strtoul(v.c_str(), &end, 10);
        // The number must use up the whole value and fit 32 bits: "12x" and an empty value are
        // both ignored.
        if (!v.empty() && !*end && flags <= UINT32_MAX) {
            alarm.flags = static_cast<uint32_t>(flags);
            flagsFromFile = true;
        }
    }
    if (std::string v = OwnProperty(m_event, kSnoozeProperty, present); present) {
        const int minutes = std::atoi(v.c_str());
        // Just the listed lengths are accepted, and comparing the text as well refuses what atoi()
        // lets through, such as "10x" or "010".
        for (const int allowed : {0, 5, 10, 15, 30, 60, 120, 240, 480})
            if (minutes == allowed && v == std::to_string(allowed))
                alarm.snoozeMinutes = minutes;
    }
    if (std::string v = OwnProperty(m_event, kSoundProperty, present); present) {
        alarm.soundFile = v;
        soundFromFile = true;
    }
    if (std::string v = OwnProperty(m_event, kMusicProperty, present); present) {
        alarm.musicFile = v;
        musicFromFile = true;
    }
    if (std::string v = OwnProperty(m_event, kRunProperty, present); present) {
        alarm.runFile = v;
        runFromFile = true;
    }
    if (std::string v = OwnProperty(m_event, kLastRingProperty, present); present) {
        int h = -1, m = -1;
        // One-digit parts are accepted, so "7:5" is 07:05. Otherwise lastRing keeps what
        // newAlarm() gave it, and a negative hour there is later replaced by the alarm's own time.
        if (std::sscanf(v.c_str(), "%2d:%2d", &h, &m) == 2 && h >= 0 && h < 24 && m >= 0 && m < 60)
            alarm.lastRing = TimeOfDay(h, m);
    }
    // Has to come after all the properties above, since it checks the values they leave in the
    // alarm.
    ApplySafety(alarm, flagsFromFile, soundFromFile, musicFromFile, runFromFile);
    return alarm;
}

// Unless actions are allowed, takes back what the file asked for and notes it in `dropped`. Values
// that came from the presetting are the user's own and are left alone.
void EventReader::ApplySafety(Alarm& alarm, bool flagsFromFile, bool soundFromFile, bool musicFromFile,
                              bool runFromFile)
{
    if (m_options.allowActions)
        return;
    const std::string name = "\"" + ValidUtf8(Utf8Left(alarm.text, 50)) + "\"";
    if (flagsFromFile && (alarm.flags & AlarmFlag::RunFile)) {
        // Noted before runFile is reset below, because the entry must name the file's path, not
        // the presetting's.
        m_result.dropped.push_back({DroppedItem::Kind::RunFile, name, alarm.runFile});
        alarm.flags &= ~AlarmFlag::RunFile;
    }
    // The path goes back to the presetting's even when the file did not set the RunFile flag: the
    // presetting may have that flag on, and it would then start the file's path.
    if (runFromFile)
        alarm.runFile = m_options.presetting.runFile;
    if (flagsFromFile && (alarm.flags & AlarmFlag::ShutDown)) {
        m_result.dropped.push_back({DroppedItem::Kind::PowerOff, name, ""});
        alarm.flags &= ~AlarmFlag::ShutDown;
    }
    // An empty path names no file and is kept. A path outside the listed folders is noted first
    // and then replaced by the presetting's.
    if (soundFromFile && !alarm.soundFile.empty() && !InsideFolders(alarm.soundFile, m_options.safeFolders)) {
        m_result.dropped.push_back({DroppedItem::Kind::SoundFile, name, alarm.soundFile});
        alarm.soundFile = m_options.presetting.soundFile;
    }
    if (musicFromFile && !alarm.musicFile.empty() && !InsideFolders(alarm.musicFile, m_options.safeFolders)) {
        m_result.dropped.push_back({DroppedItem::Kind::MusicFile, name, alarm.musicFile});
        alarm.musicFile = m_options.presetting.musicFile;
    }
}

// Prefers the full alarm stored in the event's record property over the one built from calendar
// fields, if the two agree. `rule` is null for a single alarm. The work is done on a copy, so a
// record that cannot be read leaves `alarm` as it was.
void EventReader::ApplyRecord(Alarm& alarm, const icalrecurrencetype* rule, const DateTime& firstDate)
{
    bool present = false;
    const std::string text = OwnProperty(m_event, kRecordProperty, present);
    Alarm own = alarm;
    if (!present || !ReadRecordText(text, own))
        return;
    // A single alarm has no rule to compare with; a record that describes a periodical alarm is
    // refused.
    if (!rule) {
        if (!own.IsPeriodical())
            alarm = own;
        return;
    }
    // Our own fields count only while they give the very rule the file holds.
    std::string why;
    // The record is turned back into a rule and compared by first date and text. If another
    // program changed the event's RRULE or start, the two differ, the record is out of date and
    // the alarm built from the rule stays.
    const auto ownRule = RuleFor(own, m_zone, why);
    icalrecurrencetype fileRule = *rule;
    AlarmRule file{firstDate, fileRule};
    if (ownRule && ownRule->first == firstDate && ownRule->Text() == file.Text())
        alarm = own;
}

void EventReader::AddOnce(Alarm alarm, const DateTime& when)
{
    if (!when.IsValid()) {
        Warn("has a time outside the calendar and is not imported.");
        return;
    }
    alarm.time = TimeOfDay(when.GetHour(), when.GetMinute());
    alarm.lastRing = alarm.lastRing.hour < 0 ? alarm.time : alarm.lastRing;
    alarm.date = DateOnly(when);
    // The base comes from the presetting, which may be a periodical alarm, so its kind bits are
    // cleared.
    alarm.periodFlags &= ~PeriodFlag::KindMask;
    ApplyRecord(alarm, nullptr, DateOnly(when));
    m_result.datedAlarms.push_back({DateOnly(when), alarm});
}

// Translates the rule into alarm fields and then proves the translation: the rule's times and the
// alarm's rings are compared over a long span, and just an exact match is accepted. The switch can
// therefore stay simple, since a wrong guess ends in false and not in a wrong alarm.
bool EventReader::MapRecurrence(const Alarm& base, const icalrecurrencetype& rule)
{
    if (rule.rscale || !NoneOf(rule.by_second) || !NoneOf(rule.by_minute) || !NoneOf(rule.by_hour) ||
        !NoneOf(rule.by_year_day) || !NoneOf(rule.by_week_no) || !NoneOf(rule.by_set_pos))
        return false;
    // The first ring, not the event's start. For an event on Mondays at 00:05 with a trigger 10
    // minutes before, it is Sunday 23:55; BYDAY=MO then gives the wrong weekday, the comparison
    // fails and the event is expanded.
    const DateTime first = AlarmTime(m_anchor);
    const DateTime firstDate = DateOnly(first);
    if (!first.IsValid())
        return false;
    Alarm alarm = base;
    alarm.time = TimeOfDay(first.GetHour(), first.GetMinute());
    alarm.lastRing = alarm.lastRing.hour < 0 ? alarm.time : alarm.lastRing;
    alarm.interval = std::max(1, static_cast<int>(rule.interval));
    alarm.date = firstDate;
    alarm.start = firstDate.AtTime(0, 0, 1);
    alarm.periodFlags = 0;
    alarm.endType = EndNever;
    PeriodKind kind;
    // Start dates to try in turn. Except for weekly rules it is just the first ring's date.
    std::vector<DateTime> starts{firstDate};
    const int byDays = CountOf(rule.by_day, ICAL_BY_DAY_SIZE);
    const int byMonthDays = CountOf(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const int byMonths = CountOf(rule.by_month, ICAL_BY_MONTH_SIZE);
    switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE:
        if (byDays || byMonthDays || byMonths)
            return false;
        kind = PeriodDaily;
        alarm.periodFlags = PeriodFlag::Daily;
        break;
    case ICAL_WEEKLY_RECURRENCE: {
        if (byMonthDays || byMonths)
            return false;
        kind = PeriodWeekly;
        alarm.periodFlags = PeriodFlag::Weekly;
        for (int i = 0; i < byDays; ++i) {
            // A position, as in 2MO for the second Monday, has no place in a weekly alarm.
            if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
                return false;
            // libical counts Sunday as 1, so Tuesday, 3, is the Sunday bit shifted by 2.
            alarm.periodFlags |= PeriodFlag::Sunday
                                 << (icalrecurrencetype_day_day_of_week(rule.by_day[i]) - 1);
        }
        // Without BYDAY the event repeats on the weekday of its first ring.
        if (!byDays)
            alarm.periodFlags |= PeriodFlag::Sunday << (firstDate.GetDayOfWeek() - 1);
        // Our weeks begin the day before the start; the rule's on its WKST.
        const int back = (firstDate.GetDayOfWeek() - static_cast<int>(rule.week_start) + 7) % 7;
        // With a first ring on Wednesday (4) and weeks from Monday (2), `back` is 2 and the start
        // is Tuesday, so our week begins on Monday. On a Monday `back` is 0 and the start falls a
        // day after the first ring, so it moves back by one whole interval, which keeps the same
        // weeks active.
        DateTime weekStart = firstDate - TimeSpan(back - 1.0);
        if (firstDate < weekStart)
            weekStart = weekStart - TimeSpan(7.0 * alarm.interval);
        starts = {weekStart};
        // Should that start not match, the first date and the six days before it are tried too.
        for (int k = 0; k < 7; ++k)
            starts.push_back(firstDate - TimeSpan(static_cast<double>(k)));
        break;
    }
    case ICAL_MONTHLY_RECURRENCE:
        if (byDays || byMonths || byMonthDays > 1)
            return false;
        kind = PeriodMonthly;
        alarm.periodFlags = PeriodFlag::Monthly;
        alarm.monthDay = byMonthDays ? rule.by_month_day[0] : firstDate.GetDay();
        // A negative day counts from the month's end: -1 becomes day 1 with FromMonthEnd set.
        if (alarm.monthDay < 0) {
            alarm.periodFlags |= PeriodFlag::FromMonthEnd;
            alarm.monthDay = -alarm.monthDay;
        }
        if (alarm.monthDay == 0)
            return false;
        break;
    case ICAL_YEARLY_RECURRENCE:
        // A yearly alarm takes its month and day from its date, so the rule may name them only if
        // they are those of the first ring, and it cannot skip years.
        if (rule.interval > 1 || byDays || byMonthDays > 1 || byMonths > 1 ||
            (byMonths && rule.by_month[0] != firstDate.GetMonth()) ||
            (byMonthDays && rule.by_month_day[0] != firstDate.GetDay()))
            return false;
        kind = PeriodYearly;
        alarm.periodFlags = PeriodFlag::Yearly;
        break;
    default:
        return false;
    }

    // The end: UNTIL as a date, COUNT as events where our events are the rule's.
    const MonthDayRule monthRule{alarm.monthDay, (alarm.periodFlags & PeriodFlag::FromMonthEnd) != 0};
    if (!icaltime_is_null_time(rule.until)) {
        // A timed UNTIL goes through AlarmTime() so that it is shifted by the trigger as the
        // occurrences are. The half second keeps rounding from placing it just before an alarm at
        // the very same time.
        const DateTime until =
            rule.until.is_date ? m_zone.FromIcal(rule.until) : AlarmTime(rule.until) + TimeSpan(0.5 / 86400);
        DateTime end = DateOnly(until);
        // The last day rings only when its alarm time is on or before UNTIL.
        if (!rule.until.is_date && until < end.AtTime(alarm.time.hour, alarm.time.minute, 0))
            end = end - TimeSpan(1.0);
        alarm.endType = EndOnDate;
        alarm.end = end.AtTime(0, 0, 1);
    } else if (rule.count > 0 && (kind == PeriodDaily || kind == PeriodMonthly)) {
        // Here the alarm can carry the count itself; its end date depends on the start and is
        // worked out for each candidate below.
        alarm.endType = EndAfterEventsType;
        alarm.eventCount = rule.count;
    } else if (rule.count > 0) {
        if (rule.count > kMaxCountSteps)
            return false;
        std::vector<DateTime> all;
        const ToLocal toLocal = [this](const icaltimetype& t) { return AlarmTime(t); };
        // The other kinds get an end date instead: COUNT=3, weekly from 1 January, gives the 1st,
        // 8th and 15th, so the alarm ends on the 15th.
        if (!ExpandRule(rule, m_anchor, toLocal, firstDate, DateTime(9999, 12, 31, 0, 0, 0),
                        static_cast<size_t>(rule.count), all) ||
            all.empty())
            return false;
        alarm.endType = EndOnDate;
        alarm.end = DateOnly(all.back()).AtTime(0, 0, 1);
    }

    // The dates to match: from the first to a year from now, and two whole periods at least.
    DateTime checkEnd = std::max(m_options.now + TimeSpan(kWindowDays),
                                 firstDate + TimeSpan(2 * 31.0 * alarm.interval + 800));
    // Caps the span at 15000 days, about 41 years, for large intervals and events that began long
    // ago. A daily rule gives some 15000 times in it, which stays below the limit of 20000 used
    // next.
    if (!checkEnd.IsValid() || checkEnd > firstDate + TimeSpan(15000.0))
        checkEnd = firstDate + TimeSpan(15000.0);
    if (!checkEnd.IsValid())
        checkEnd = DateTime(9999, 12, 31, 0, 0, 0);
    std::vector<DateTime> times;
    const ToLocal toLocal = [this](const icaltimetype& t) { return AlarmTime(t); };
    // A list that reached the limit may have been cut short and would prove nothing, so it counts
    // as failure.
    if (!ExpandRule(rule, m_anchor, toLocal, firstDate, checkEnd, 20000, times) || times.size() >= 20000)
        return false;
    for (const DateTime& start : starts) {
        Alarm candidate = alarm;
        candidate.start = start.AtTime(0, 0, 1);
        if (candidate.endType == EndAfterEventsType)
            candidate.end =
                EndAfterEvents(kind, candidate.start, candidate.interval, candidate.eventCount, monthRule);
        // The first start that reproduces the times wins. The record is consulted after that, so
        // it can refine a proven match but not replace a failed one.
        if (RingsExactlyAt(candidate, times, firstDate, checkEnd)) {
            ApplyRecord(candidate, &rule, firstDate);
            m_result.periodicalAlarms.push_back(candidate);
            return true;
        }
    }
    return false;
}

// Turns the event into single alarms over the next 366 days: collects from RRULE, RDATE and the
// start, removes the EXDATEs and the replaced occurrences, then adds what is left.
void EventReader::Expand(const Alarm& base)
{
    const DateTime from = m_options.now;
    const DateTime to = m_options.now + TimeSpan(kWindowDays);
    // ExpandRule() is given limits for the occurrences' own starts, while the window applies to
    // the alarm times. With a trigger 7 days ahead, reach is 9, so an event 370 days away whose
    // alarm rings on day 363 is still found.
    const double reach = std::abs(static_cast<double>(m_offsetSeconds)) / 86400.0 + 2.0;
    const ToLocal toLocal = [this](const icaltimetype& t) { return AlarmTime(t); };
    const ToLocal plainLocal = [this](const icaltimetype& t) { return m_zone.FromIcal(t); };

    std::map<double, DateTime> found; // by the occurrence's own local start, so EXDATEs can match it
    // Keeps an occurrence if its alarm falls at or after now and before the window's end.
    // emplace() ignores a start already present, so a date given by both a rule and an RDATE rings
    // once.
    auto add = [&](const icaltimetype& occurrence) {
        const DateTime own = plainLocal(occurrence);
        const DateTime when = toLocal(occurrence);
        if (own.IsValid() && when.IsValid() && !(when < from) && when < to)
            found.emplace(own.m_dt, when);
    };
    bool tooCostly = false;
    for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        std::vector<DateTime> ignored;
        // Walk the raw occurrences through a converter that collects them.
        const ToLocal collect = [&](const icaltimetype& t) {
            // Each occurrence is stored here as a side effect, and ExpandRule()'s own list is
            // thrown away. What was collected before it gave up is therefore kept.
            add(t);
            return plainLocal(t);
        };
        if (!ExpandRule(rule, m_anchor, collect, DateOnly(from - TimeSpan(reach)),
                        DateOnly(to + TimeSpan(reach)), SIZE_MAX, ignored))
            tooCostly = true;
    }
    for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
        // An RDATE may be a period instead of a time; its start is what counts.
        icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
        if (!t.zone && !icaltime_is_utc(t))
            if (icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
                t.zone = m_anchor.zone && icalparameter_get_tzid(tzid) ? m_anchor.zone : nullptr;
        add(t);
    }
    // The event's start is an occurrence even when no rule or RDATE yields it. It is added before
    // the EXDATEs are read so that they can remove it too.
    add(m_anchor);
    for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_event, ICAL_EXDATE_PROPERTY)) {
        icaltimetype t = icalproperty_get_exdate(p);
        if (!t.zone && !icaltime_is_utc(t) && icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
            t.zone = m_anchor.zone;
        const DateTime own = plainLocal(t);
        // A date without a time removes that day's occurrences; with a time it removes the one
        // whose start is exactly equal. The exact comparison of doubles works because both sides
        // come from plainLocal().
        if (t.is_date) {
            for (auto it = found.begin(); it != found.end();)
                it = DateOnly(DateTime(it->first)) == own ? found.erase(it) : std::next(it);
        } else {
            found.erase(own.m_dt);
        }
    }
    // The events that replace these occurrences are read in their own right, so keeping both would
    // ring twice. A missing UID counts as an empty one, as it does where the set is built.
    const char* uid = icalcomponent_get_uid(m_event);
    for (auto it = found.begin(); it != found.end();)
        it = m_overridden.count({uid ? uid : "", it->first}) ? found.erase(it) : std::next(it);

    if (tooCostly)
        Warn("repeats in a way too costly to follow; only the occurrences found are imported.");
    size_t added = 0;
    for (const auto& [own, when] : found) {
        // Tested before adding, so exactly 1000 occurrences give no warning and the 1001st does.
        // The map is ordered by start, so the earliest are the ones kept.
        if (added == kMaxOccurrences) {
            Warn("has more than " + std::to_string(kMaxOccurrences) +
                 " occurrences in the next 366 days; only the first are imported.");
            break;
        }
        AddOnce(base, when);
        ++added;
    }
    ++m_result.expandedEvents;
    m_result.expandedOccurrences += static_cast<int>(added);
}

void EventReader::Read()
{
    const bool todo = icalcomponent_isa(m_event) == ICAL_VTODO_COMPONENT;
    const char* summary = icalcomponent_get_summary(m_event);
    std::string text = summary ? summary : "";
    // An event without a summary takes the description of its first VALARM, and failing that its
    // own.
    if (text.empty()) {
        icalcomponent* a = icalcomponent_get_first_component(m_event, ICAL_VALARM_COMPONENT);
        const char* description = a ? icalcomponent_get_description(a) : nullptr;
        if (!description || !*description)
            description = icalcomponent_get_description(m_event);
        text = description ? description : "";
    }
    text = ValidUtf8(text);
    m_name = std::string(todo ? "to-do" : "event") + " \"" + Utf8Left(text, 50) + "\"";

    if (icalcomponent_get_status(m_event) == ICAL_STATUS_CANCELLED) {
        Warn("is cancelled and is not imported.");
        return;
    }
    const icaltimetype start = icalcomponent_get_dtstart(m_event);
    // A to-do is anchored at its due time, an event at its start; without one there is nothing to
    // ring at.
    m_anchor = todo ? icalcomponent_get_due(m_event) : start;
    if (icaltime_is_null_time(m_anchor)) {
        Warn(todo ? "has no due time and is not imported." : "has no start and is not imported.");
        return;
    }
    m_allDay = m_anchor.is_date != 0;
    // A relative trigger counts from the start (a to-do's start, else its due time), or with
    // RELATED=END from the end (a to-do's due time).
    const icaltimetype relativeTo = todo && !icaltime_is_null_time(start) ? start : m_anchor;
    ChooseTrigger(relativeTo, todo ? m_anchor : icalcomponent_get_dtend(m_event));
    // A TZID that left the time without a zone is one libical could not resolve. The event is
    // still imported, as floating local time, and the warning says so.
    if (icalproperty* p =
            icalcomponent_get_first_property(m_event, todo ? ICAL_DUE_PROPERTY : ICAL_DTSTART_PROPERTY))
        if (icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
            tzid && !m_anchor.zone)
            Warn(std::string("names the unknown time zone \"") + icalparameter_get_tzid(tzid) +
                 "\"; its times are read as local times.");

    Alarm base = BaseAlarm(text);
    // Set after BaseAlarm(), which may replace the whole flags word with the file's.
    if (todo && icalcomponent_get_status(m_event) == ICAL_STATUS_COMPLETED)
        base.flags |= AlarmFlag::Done;

    // A fixed trigger time does not move with the occurrences, so the alarm rings once whatever
    // the event's recurrence.
    if (m_absolute) {
        AddOnce(base, m_zone.FromIcal(m_absoluteTime));
        return;
    }
    const int rules = icalcomponent_count_properties(m_event, ICAL_RRULE_PROPERTY);
    const bool recurring = rules > 0 || icalcomponent_count_properties(m_event, ICAL_RDATE_PROPERTY) > 0;
    if (!recurring || todo) {
        if (recurring)
            Warn("is a recurring to-do; only its first due time is imported.");
        AddOnce(base, AlarmTime(m_anchor));
        return;
    }
    // The first rule (an event with dates only has none).
    icalrecurrencetype first;
    // Sets the frequency to ICAL_NO_RECURRENCE, which the loop below uses as the sign that no rule
    // has been kept yet.
    icalrecurrencetype_clear(&first);
    for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        // One such rule refuses the whole event, even beside others. An hourly rule passes;
        // MapRecurrence() has no kind for it, so it is expanded up to kMaxOccurrences.
        if (rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE) {
            Warn("repeats more often than hourly and is not imported.");
            return;
        }
        if (first.freq == ICAL_NO_RECURRENCE)
            first = rule;
    }
    const char* uid = icalcomponent_get_uid(m_event);
    const bool hasOverrides = std::any_of(m_overridden.begin(), m_overridden.end(),
                                          [&](const auto& o) { return o.first == (uid ? uid : ""); });
    // MapRecurrence() looks at a single rule and nothing else, so added, excluded or replaced
    // dates must lead to Expand() or they would be lost.
    const bool plain = rules == 1 && !hasOverrides &&
                       icalcomponent_count_properties(m_event, ICAL_RDATE_PROPERTY) == 0 &&
                       icalcomponent_count_properties(m_event, ICAL_EXDATE_PROPERTY) == 0 &&
                       icalcomponent_count_properties(m_event, ICAL_EXRULE_PROPERTY) == 0;
    if (plain && MapRecurrence(base, first))
        return;
    Expand(base);
}
} // namespace

std::string DroppedItem::Describe() const
{
    switch (kind) {
    case Kind::RunFile:
        return detail.empty() ? "run a file" : "run the file " + detail;
    case Kind::PowerOff:
        return "power off the computer";
    case Kind::SoundFile:
        return "play the sound " + detail;
    case Kind::MusicFile:
        return "keep the music file " + detail;
    }
    return {};
}

CalendarImport ImportCalendar(const std::string& text, const CalendarImportOptions& options)
{
    CalendarImport result;
    // Starts again from an empty result, so a failed import does not hand out alarms or warnings
    // gathered before the error.
    auto fail = [&](int line, const std::string& message) {
        result = CalendarImport{};
        result.errorLine = line;
        result.error = line > 0 ? "line " + std::to_string(line) + ": " + message : message;
        return result;
    };
    if (text.size() > kMaxFileBytes)
        return fail(0, "the file is larger than 32 MiB");
    int line = 0;
    if (std::string broken = FindBrokenLine(text, line); !broken.empty())
        return fail(line, broken);
    // Owns the whole tree. The plain pointers taken from it below are good only while `root`
    // lives.
    ComponentPtr root(icalparser_parse_string(text.c_str()));
    if (!root)
        return fail(0, "the file holds no calendar");
    if (std::string error = FirstParseError(root.get()); !error.empty())
        return fail(0, error);

    // A file with one calendar has it as the root; with several, libical puts them under a root of
    // another kind, so both places are searched.
    std::vector<icalcomponent*> calendars;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.push_back(root.get());
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
        calendars.push_back(c);

    const LocalZone zone(options.timeZone);
    for (icalcomponent* calendar : calendars) {
        // Occurrences that a separate event with a RECURRENCE-ID replaces, by UID and own local start.
        std::set<std::pair<std::string, double>> overridden;
        // A pass of its own over all events, because a replacing event may stand before or after
        // the one it changes, and the set must be complete when Expand() uses it.
        for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            const icaltimetype id = icalcomponent_get_recurrenceid(e);
            if (!icaltime_is_null_time(id)) {
                const char* uid = icalcomponent_get_uid(e);
                icaltimetype t = id;
                // A RECURRENCE-ID without a zone takes the one of its event's DTSTART, so that its
                // local time matches the occurrence it names.
                if (!t.zone && !icaltime_is_utc(t))
                    t.zone = icalcomponent_get_dtstart(e).zone;
                overridden.emplace(uid ? uid : "", zone.FromIcal(t).m_dt);
            }
        }
        for (const icalcomponent_kind kind : {ICAL_VEVENT_COMPONENT, ICAL_VTODO_COMPONENT}) {
            for (icalcomponent* e = icalcomponent_get_first_component(calendar, kind); e;
                 e = icalcomponent_get_next_component(calendar, kind))
                EventReader(e, options, zone, overridden, result).Read();
        }
    }
    // Events left out with a warning do not make the import fail.
    result.ok = true;
    return result;
}

CalendarImport ImportCalendarFile(const std::string& path, const CalendarImportOptions& options)
{
    std::error_code error;
    // This overload reports a missing or unreadable file through `error` instead of throwing.
    // Checking the size first keeps an oversized file from being read into memory.
    const auto size = std::filesystem::file_size(path, error);
    CalendarImport failed;
    if (error) {
        failed.error = "cannot read " + path;
        return failed;
    }
    if (size > kMaxFileBytes) {
        failed.error = "the file is larger than 32 MiB";
        return failed;
    }
    // Binary mode passes the bytes on unchanged on every platform; FindBrokenLine() strips the CR
    // of each line itself.
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed without end of file, which is the
    // case caught here.
    if (!in && !in.eof()) {
        failed.error = "cannot read " + path;
        return failed;
    }
    return ImportCalendar(text, options);
}
