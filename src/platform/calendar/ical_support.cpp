// SPDX-License-Identifier: GPL-3.0-or-later
// ical_support.cpp - time zones, conversions, alarm rules and rule expansion for the calendar module.
#include "platform/calendar/ical_support.h"

#include "core/model/recurrence.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>

namespace calendar_detail {
namespace {
// Turns alarms into calendar rules and back into dates that can be compared. LocalZone moves times
// between the alarm's wall clock and libical. RuleFor builds a rule from a periodical alarm, lists
// its dates with ExpandRule and returns it only if RingsExactlyAt finds the same dates as
// OccursOn. The text functions further down write and read the values of our own properties;
// RecordText and ReadRecordText must agree on their keys. Nothing is shared between calls except
// what libical and the C library hold themselves.
constexpr int kLastYear = 9999;
// libical steps taken to expand one rule before it counts as too costly.
constexpr long kMaxRuleSteps = 200000;
// Days over which an exported rule is checked against the alarm's own dates: long enough to hold
// two whole periods of every rule, and three years at least.
constexpr long kMinCheckDays = 3 * 366;
constexpr long kMaxCheckDays = 15000;

// The result of SetDateTime is not passed on, so a caller that may ask for a day the month lacks,
// as the yearly search in RuleFor does with 29 February, has to test IsValid.
DateTime FromFields(int year, int month, int day, int hour, int minute, int second)
{
    DateTime t;
    t.SetDateTime(year, month, day, hour, minute, second);
    return t;
}

bool SameZone(const icaltimezone* a, const icaltimezone* b)
{
    // Also covers two null zones.
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    // Zones are compared by location, else by TZID, because a zone defined inside a calendar file
    // is a different object from libical's built-in one of the same place. Two zones without a
    // name do not count as the same.
    auto name = [](const icaltimezone* z) {
        auto* zone = const_cast<icaltimezone*>(z);
        const char* location = icaltimezone_get_location(zone);
        return std::string(location                      ? location
                           : icaltimezone_get_tzid(zone) ? icaltimezone_get_tzid(zone)
                                                         : "");
    };
    const std::string na = name(a);
    return !na.empty() && na == name(b);
}

// 1 Sunday .. 7 Saturday, as OccursOn and libical both count.
int WeekdayOf(const DateTime& date)
{
    return date.GetDayOfWeek();
}
} // namespace

LocalZone::LocalZone(const std::string& name) : m_location(name)
{
    // m_zone stays null for an empty or unknown name, and that null is what sends ToIcal and
    // FromIcal to the C library. The zone pointer belongs to libical and is not freed here.
    if (name.empty())
        return;
    if (name == "UTC" || name == "Etc/UTC")
        m_zone = icaltimezone_get_utc_timezone();
    else
        m_zone = icaltimezone_get_builtin_timezone(name.c_str());
}

icaltimetype LocalZone::ToIcal(const DateTime& local) const
{
    DateTime::Parts p{};
    local.Break(p);
    // With a known zone the fields are copied unchanged and the zone is only attached: 09:00 stays
    // 09:00. Expects a date-time that Break can take apart.
    if (m_zone) {
        icaltimetype t = icaltime_null_time();
        t.year = p.year;
        t.month = p.month;
        t.day = p.day;
        t.hour = p.hour;
        t.minute = p.minute;
        t.second = p.second;
        t.is_date = 0;
        return icaltime_set_timezone(&t, m_zone);
    }
    std::tm tm{};
    tm.tm_year = p.year - 1900;
    tm.tm_mon = p.month - 1;
    tm.tm_mday = p.day;
    tm.tm_hour = p.hour;
    tm.tm_min = p.minute;
    tm.tm_sec = p.second;
    // A negative value lets mktime work out whether summer time applies on that date.
    tm.tm_isdst = -1;
    return icaltime_from_timet_with_zone(std::mktime(&tm), 0, icaltimezone_get_utc_timezone());
}

DateTime LocalZone::FromIcal(const icaltimetype& time) const
{
    // The invalid result is what ExpandRule tests for after each conversion.
    if (icaltime_is_null_time(time) || !icaltime_is_valid_time(time))
        return DateTime(0.0, DateTime::invalid);
    // A date is returned before any zone is looked at, since converting midnight could move an
    // all-day event to the neighbouring day.
    if (time.is_date)
        return FromFields(time.year, time.month, time.day, 0, 0, 0);
    icaltimetype t = time;
    // A time with neither a zone nor UTC keeps its fields, as does one already in our zone.
    const bool floating = !t.zone && !icaltime_is_utc(t);
    if (!floating && !SameZone(t.zone, m_zone)) {
        if (m_zone) {
            t = icaltime_convert_to_zone(t, m_zone);
        } else {
            // Without a zone of our own, the time goes through its instant: 07:00 UTC becomes
            // 09:00 where the C library's local time is two hours ahead.
            const time_t seconds = icaltime_as_timet_with_zone(t, t.zone);
            std::tm tm{};
            localtime_r(&seconds, &tm);
            return FromFields(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
        }
    }
    return FromFields(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

DateTime DateOnly(const DateTime& t)
{
    DateTime::Parts p{};
    if (!t.Break(p))
        return DateTime(0.0, DateTime::invalid);
    return DateTime(p.year, p.month, p.day, 0, 0, 0);
}

// The number is also the whole-day value from which RingsExactlyAt builds its dates again, so the
// two must keep the same day zero.
long DayNumber(const DateTime& t)
{
    long days = 0;
    t.GetDayNumber(days);
    return days;
}

std::string AlarmRule::Text() const
{
    // libical wants a pointer it may write through, hence the copy. The text it returns belongs to
    // the caller and has to go back through icalmemory_free_buffer.
    icalrecurrencetype copy = rule;
    char* text = icalrecurrencetype_as_string_r(&copy);
    std::string result = text ? text : "";
    icalmemory_free_buffer(text);
    return result;
}

std::optional<AlarmRule> RuleFor(const Alarm& alarm, const LocalZone& zone, std::string& why)
{
    // The flags are tested in the order daily, weekly, monthly, yearly, and the first one set
    // decides. Each branch fills the rule, looks for the first date and sets the period length
    // used for the check window. `why` is written only on failure.
    const uint32_t flags = alarm.periodFlags;
    if (alarm.time.hour < 0 || alarm.time.hour > 23 || alarm.time.minute < 0 || alarm.time.minute > 59) {
        why = "has no valid time";
        return std::nullopt;
    }
    const DateTime start = DateOnly(alarm.start);
    if (!start.IsValid()) {
        why = "has no valid start date";
        return std::nullopt;
    }
    // An interval of zero or less counts as 1.
    const int every = std::max(1, alarm.interval);
    AlarmRule result{};
    // Clearing also marks the BY lists as unused, so a branch needs to fill only the lists it uses
    // and end them with ICAL_RECURRENCE_ARRAY_MAX.
    icalrecurrencetype_clear(&result.rule);
    icalrecurrencetype& r = result.rule;
    r.interval = static_cast<short>(std::min(every, 32767));
    if (every > 32767) {
        why = "repeats at an interval a calendar rule cannot hold";
        return std::nullopt;
    }
    std::optional<DateTime> first;
    long periodDays = 1;
    PeriodKind kind = PeriodDaily;
    if (flags & PeriodFlag::Daily) {
        r.freq = ICAL_DAILY_RECURRENCE;
        first = start;
        periodDays = every;
    } else if (flags & PeriodFlag::Weekly) {
        kind = PeriodWeekly;
        r.freq = ICAL_WEEKLY_RECURRENCE;
        // Our weeks begin on the day before the start; a rule's weeks begin on its WKST.
        r.week_start = static_cast<icalrecurrencetype_weekday>((WeekdayOf(start) + 5) % 7 + 1);
        // libical walks the days of a week in the order the rule lists them, from its WKST.
        int n = 0;
        // For a start on Wednesday (4) the week starts on (4 + 5) % 7 + 1 = 3, Tuesday, and the
        // days are tried as 3, 4, 5, 6, 7, 1, 2. The shift needs the weekday flags to be
        // consecutive bits from Sunday on.
        for (int i = 0; i < 7; ++i) {
            const int day = (static_cast<int>(r.week_start) - 1 + i) % 7 + 1;
            if (flags & (PeriodFlag::Sunday << (day - 1)))
                r.by_day[n++] = static_cast<short>(day);
        }
        r.by_day[n] = ICAL_RECURRENCE_ARRAY_MAX;
        if (n == 0) {
            why = "has no weekday and never occurs";
            return std::nullopt;
        }
        // The start is the second day of its week, so only six days of that week are left to try.
        for (int d = 0; d < 6 && !first; ++d) {
            if (alarm.OccursOn(start + TimeSpan(static_cast<double>(d))))
                first = start + TimeSpan(static_cast<double>(d));
        }
        // The weekday just before the start belongs to the next counted week. With a start on
        // Wednesday 3 January 2024, every 2 weeks and only Tuesday set, the first date is 3 + 13 =
        // 16 January.
        const DateTime later = start + TimeSpan(7.0 * every - 1);
        if (!first && later.IsValid() && alarm.OccursOn(later))
            first = later;
        periodDays = 7L * every;
    } else if (flags & PeriodFlag::Monthly) {
        kind = PeriodMonthly;
        r.freq = ICAL_MONTHLY_RECURRENCE;
        if (alarm.monthDay < 1 || alarm.monthDay > 31) {
            why = "rings on a day no month has and never occurs";
            return std::nullopt;
        }
        const bool fromEnd = (flags & PeriodFlag::FromMonthEnd) != 0;
        // A negative day counts from the month's end, so -1 is the last day.
        r.by_month_day[0] = static_cast<short>(fromEnd ? -alarm.monthDay : alarm.monthDay);
        r.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        // Months are counted from zero across years: March 2024 is 2024 * 12 + 2 = 24290, which
        // gives back year 2024 and month 2 + 1.
        const long firstMonth = start.GetYear() * 12L + start.GetMonth() - 1;
        // Months without the day are skipped, not shortened. The limit ends a search that cannot
        // succeed, such as day 31 every 12 months from an April.
        for (long k = 0; k < 400 && !first; ++k) {
            const long month = firstMonth + k * every;
            const int year = static_cast<int>(month / 12);
            if (year > kLastYear)
                break;
            const int last = DaysInMonth(year, static_cast<int>(month % 12) + 1);
            // Day 3 from the end is 29 in a month of 31 days and 26 in a February of 28.
            const int day = fromEnd ? last - alarm.monthDay + 1 : alarm.monthDay;
            if (day < 1 || day > last || (k == 0 && day < start.GetDay()))
                continue;
            first = DateTime(year, static_cast<int>(month % 12) + 1, day, 0, 0, 0);
        }
        periodDays = 31L * every;
    } else if (flags & PeriodFlag::Yearly) {
        kind = PeriodYearly;
        r.freq = ICAL_YEARLY_RECURRENCE;
        r.interval = 1; // a yearly alarm rings every year, whatever its interval
        const int month = alarm.date.GetMonth();
        const int day = alarm.date.GetDay();
        if (month < 1 || day < 1) {
            why = "has no valid date";
            return std::nullopt;
        }
        r.by_month[0] = static_cast<short>(month);
        r.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
        r.by_month_day[0] = static_cast<short>(day);
        r.by_month_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
        // Eight years are enough for 29 February even across a century year without a leap day, as
        // from 2096 to 2104.
        for (int year = start.GetYear(); year <= std::min(kLastYear, start.GetYear() + 8) && !first; ++year) {
            const DateTime candidate = FromFields(year, month, day, 0, 0, 0);
            if (candidate.IsValid() && !(candidate < start))
                first = candidate;
        }
        periodDays = 8 * 366;
    } else {
        why = "is not periodical";
        return std::nullopt;
    }
    // OccursOn has the last word on the date found; the daily branch takes the start untested.
    if (!first || !alarm.OccursOn(*first)) {
        why = "never occurs";
        return std::nullopt;
    }
    result.first = *first;

    // A daily alarm is checked over 1098 days, a yearly one over 2 * 2928 + 14 = 5870, and none
    // over more than 15000.
    DateTime checkEnd =
        *first +
        TimeSpan(static_cast<double>(std::min(kMaxCheckDays, std::max(kMinCheckDays, 2 * periodDays + 14))));
    if (!checkEnd.IsValid())
        checkEnd = DateTime(kLastYear, 12, 31, 0, 0, 0);
    if (alarm.endType != EndNever) {
        const DateTime end = DateOnly(alarm.end);
        if (!end.IsValid() || end < *first) {
            why = "ends before it first occurs";
            return std::nullopt;
        }
        // For daily and monthly alarms that end after a number of events, that end becomes a
        // COUNT, taken from the dates between start and end. Other ends become an UNTIL.
        if (alarm.endType == EndAfterEventsType && (kind == PeriodDaily || kind == PeriodMonthly)) {
            const MonthDayRule monthRule{alarm.monthDay, (flags & PeriodFlag::FromMonthEnd) != 0};
            r.count = static_cast<int>(
                std::min<long>(CountEvents(kind, alarm.start, every, alarm.end, monthRule), 1'000'000'000L));
        } else {
            // UNTIL is the last second of the local end date, so an occurrence on that date still
            // counts. An end of 30 June in a zone two hours ahead is written as 21:59:59 UTC.
            r.until = icaltime_convert_to_zone(zone.ToIcal(end.AtTime(23, 59, 59)),
                                               icaltimezone_get_utc_timezone());
        }
        checkEnd = std::min(checkEnd, end);
    }

    // The rule is written only when it gives the alarm's own dates.
    std::vector<DateTime> times;
    // The first occurrence is the rule's DTSTART, with the alarm's time and zero seconds.
    const icaltimetype dtstart = zone.ToIcal(first->AtTime(alarm.time.hour, alarm.time.minute, 0));
    const ToLocal toLocal = [&zone](const icaltimetype& t) { return zone.FromIcal(t); };
    // The limit of 20000 is above the 15001 dates the longest window can hold, so it does not cut
    // the list short.
    if (!ExpandRule(r, dtstart, toLocal, *first, checkEnd, 20000, times) ||
        !RingsExactlyAt(alarm, times, *first, checkEnd)) {
        why = "recurs in a way no calendar rule gives";
        return std::nullopt;
    }
    return result;
}

bool ExpandRule(const icalrecurrencetype& rule, const icaltimetype& dtstart, const ToLocal& toLocal,
                const DateTime& from, const DateTime& until, size_t limit, std::vector<DateTime>& out)
{
    // libical searches for a matching time without end when a rule's parts never meet (30
    // February every hour), so the rule is cut two days past what is asked for; a cut that lies
    // only a little off in a zone still bounds the search.
    icalrecurrencetype bounded = rule;
    DateTime cut = until + TimeSpan(2.0);
    if (!cut.IsValid())
        cut = DateTime(kLastYear, 12, 31, 0, 0, 0);
    // Starting from dtstart keeps its time of day, zone and date-only form; only the date is
    // replaced.
    icaltimetype limitTime = dtstart;
    limitTime.year = cut.GetYear();
    limitTime.month = cut.GetMonth();
    limitTime.day = cut.GetDay();
    // The cut can only shorten the rule: an earlier UNTIL of its own stays.
    if (icaltime_is_null_time(bounded.until) || icaltime_compare(limitTime, bounded.until) < 0)
        bounded.until = limitTime;
    IteratorPtr it(icalrecur_iterator_new(bounded, dtstart));
    if (!it)
        return false;
    const DateTime startLocal = toLocal(dtstart);
    // Skipping ahead saves walking an old rule from its start; libical cannot skip with a count,
    // and crashes skipping a yearly rule whose day never comes, which is cheap to walk anyway.
    if (rule.count == 0 && rule.freq != ICAL_YEARLY_RECURRENCE &&
        DateOnly(startLocal) < from - TimeSpan(2.0)) {
        // The two days of margin allow for dtstart's zone having another date than ours. For a
        // window from 1 June the walk starts on 30 May, and early dates are filtered out below.
        icaltimetype jump = dtstart;
        const DateTime before = from - TimeSpan(2.0);
        jump.year = before.GetYear();
        jump.month = before.GetMonth();
        jump.day = before.GetDay();
        icalrecur_iterator_set_start(it.get(), jump);
    }
    const long lastDay = DayNumber(until);
    const long firstDay = DayNumber(from);
    // Times are appended to `out`, and whatever it already holds counts towards the limit.
    // Reaching the limit still returns true, so a caller that cares has to look at the size. After
    // a false return `out` may hold part of the dates.
    for (long steps = 0; out.size() < limit; ++steps) {
        if (steps > kMaxRuleSteps)
            return false;
        const icaltimetype next = icalrecur_iterator_next(it.get());
        if (icaltime_is_null_time(next))
            break;
        const DateTime local = toLocal(next);
        if (!local.IsValid())
            return false;
        // Whole days are compared, so every time on the last day is kept. Stopping at the first
        // later day relies on libical giving occurrences in ascending order.
        const long day = DayNumber(local);
        if (day > lastDay)
            break;
        if (day >= firstDay)
            out.push_back(local);
    }
    return true;
}

bool RingsExactlyAt(const Alarm& alarm, const std::vector<DateTime>& times, const DateTime& from,
                    const DateTime& until)
{
    std::set<long> days;
    for (const DateTime& t : times) {
        if (t.GetHour() != alarm.time.hour || t.GetMinute() != alarm.time.minute) {
            // A wall-clock time the zone skips that day (a clock change) is still the alarm's time.
            const DateTime back = t - TimeSpan(1.0 / 24);
            // An alarm at 02:30 on the night the clocks go from 02:00 to 03:00 comes out of the
            // rule as 03:30, and one hour back matches again.
            if (back.GetHour() != alarm.time.hour || back.GetMinute() != alarm.time.minute)
                return false;
        }
        // An alarm rings once on a date, so a second time on the same day is a mismatch.
        if (!days.insert(DayNumber(t)).second)
            return false;
    }
    const long last = DayNumber(until);
    size_t seen = 0;
    for (long day = DayNumber(from); day <= last; ++day) {
        const DateTime date(static_cast<double>(day));
        const bool occurs = alarm.OccursOn(date);
        // Fails both ways: a date the alarm has and the list lacks, or the reverse.
        if (occurs != (days.count(day) != 0))
            return false;
        seen += occurs ? 1 : 0;
    }
    // A listed date outside from..until was never counted, so the sizes differ and the answer is
    // false.
    return seen == days.size();
}

std::string ValidUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        // A length of 0 means a byte that cannot begin a character; a sequence cut off by the end
        // of the text fails too.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            ok = (s[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // The smallest value for each length refuses overlong forms: C0 AF decodes to 0x2F, below
        // 0x80. Surrogates and values above 0x10FFFF are refused as well.
        static constexpr uint32_t kMinOfLength[5] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= kMinOfLength[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (ok) {
            out.append(text, i, len);
            i += len;
        } else {
            // Only one byte is skipped, so a good character after a broken one survives: E2 82 41
            // becomes two U+FFFD and "A".
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

std::string AlarmName(const Alarm& alarm, const DateTime* date)
{
    std::string name = alarm.IsPeriodical() ? alarm.PeriodName() + " " : "";
    if (date && date->IsValid())
        name += date->Format().substr(0, 10) + " ";
    return name + "\"" + alarm.DisplayLine() + "\"";
}

} // namespace calendar_detail

namespace calendar_detail {
namespace {
std::string DateText(const DateTime& t)
{
    // Null and invalid get words of their own so that ReadDate can restore either state.
    if (t.GetStatus() == DateTime::null)
        return "null";
    DateTime::Parts p{};
    if (!t.Break(p))
        return "invalid";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d%02d%02d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second);
    return buffer;
}

bool ReadDate(const std::string& text, DateTime& out)
{
    if (text == "null") {
        out = DateTime(0.0, DateTime::null);
        return true;
    }
    if (text == "invalid") {
        out = DateTime(0.0, DateTime::invalid);
        return true;
    }
    int y, mo, d, h, mi, s;
    char tail = 0;
    // The extra %c catches trailing characters: "20240105T090000" fills six fields, while a "Z"
    // after it makes seven and is refused.
    if (std::sscanf(text.c_str(), "%4d%2d%2dT%2d%2d%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return false;
    return out.SetDateTime(y, mo, d, h, mi, s) == 0;
}

bool ReadInt(const std::string& text, long long low, long long high, long long& out)
{
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not reset it. An empty text needs its
    // own test, as it leaves *end at the terminator.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end || errno || value < low || value > high)
        return false;
    out = value;
    return true;
}
} // namespace

std::string EncodeValue(const std::string& text)
{
    std::string out;
    for (const unsigned char c : text) {
        // '%' is escaped too, which makes the form reversible: "a,b%" becomes "a%2Cb%25". Bytes
        // from 0x80 up pass unchanged, so UTF-8 stays readable.
        if (c < 0x20 || c == 0x7F || c == '%' || c == ',' || c == ';' || c == '\\') {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string DecodeValue(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it is kept as written, and the digit test means stoi
        // cannot throw. Decoded text is not decoded again: "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() + 0 &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string RecordText(const Alarm& alarm)
{
    return "period=" + std::to_string(alarm.periodFlags) + " interval=" + std::to_string(alarm.interval) +
           " month-day=" + std::to_string(alarm.monthDay) + " end-type=" + std::to_string(alarm.endType) +
           " events=" + std::to_string(alarm.eventCount) + " date=" + DateText(alarm.date) +
           " start=" + DateText(alarm.start) + " end=" + DateText(alarm.end);
}

bool ReadRecordText(const std::string& text, Alarm& alarm)
{
    // Fields are read into a copy, so the alarm is unchanged when false is returned.
    Alarm read = alarm;
    int seen = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t space = text.find(' ', at);
        if (space == std::string::npos)
            space = text.size();
        // Items are split at single spaces; a doubled space gives an empty item without '=', which
        // fails the record.
        const std::string item = text.substr(at, space - at);
        at = space + 1;
        const auto equals = item.find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = item.substr(0, equals);
        const std::string value = item.substr(equals + 1);
        long long number = 0;
        bool ok = true;
        // The comma expression stores the number only after ReadInt accepted it, then yields true.
        if (key == "period")
            ok = ReadInt(value, 0, UINT32_MAX, number) &&
                 ((read.periodFlags = static_cast<uint32_t>(number)), true);
        else if (key == "interval")
            ok = ReadInt(value, INT32_MIN, INT32_MAX, number) &&
                 ((read.interval = static_cast<int32_t>(number)), true);
        else if (key == "month-day")
            ok = ReadInt(value, INT32_MIN, INT32_MAX, number) &&
                 ((read.monthDay = static_cast<int32_t>(number)), true);
        else if (key == "end-type")
            ok = ReadInt(value, 0, 2, number) && ((read.endType = static_cast<int32_t>(number)), true);
        else if (key == "events")
            ok = ReadInt(value, INT32_MIN, INT32_MAX, number) &&
                 ((read.eventCount = static_cast<int32_t>(number)), true);
        else if (key == "date")
            ok = ReadDate(value, read.date);
        else if (key == "start")
            ok = ReadDate(value, read.start);
        else if (key == "end")
            ok = ReadDate(value, read.end);
        else
            continue; // a later version's field
        if (!ok)
            return false;
        ++seen;
    }
    // RecordText writes eight fields. Unknown keys are skipped without being counted, so they do
    // not help a record reach eight.
    if (seen < 8)
        return false;
    alarm = read;
    return true;
}
} // namespace calendar_detail
