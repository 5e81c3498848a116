// SPDX-License-Identifier: GPL-3.0-or-later
// ical_support.h - what the calendar export and import share: the local time zone, conversions
// between our local date-times and libical's times, the calendar rule of a periodical alarm and
// the expansion of a rule into dates. Internal to the calendar module.
#pragma once

#include "core/model/alarm.h"
#include "core/model/date_time.h"

#include <libical/ical.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace calendar_detail {

// Owners of libical's allocations.
struct ComponentFree
{
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;
struct IteratorFree
{
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using IteratorPtr = std::unique_ptr<icalrecur_iterator, IteratorFree>;

// The zone the alarms' wall-clock times belong to: a location libical knows ("Europe/Berlin"),
// or, when the name is empty or unknown, the C library's local time.
class LocalZone
{
public:
    explicit LocalZone(const std::string& name);

    icaltimezone* Zone() const { return m_zone; }
    const std::string& Location() const { return m_location; }

    // A local wall-clock date-time (to the second) as a libical time: in the zone, or in UTC when
    // the zone is unknown.
    icaltimetype ToIcal(const DateTime& local) const;
    // A libical time as local wall-clock time: a date (all-day value) at 00:00:00, a floating time
    // as written, a time with a zone or in UTC converted into this zone.
    DateTime FromIcal(const icaltimetype& time) const;

private:
    icaltimezone* m_zone = nullptr;
    std::string m_location;
};

// The calendar date of a date-time at 00:00:00, and whole calendar days between two dates.
DateTime DateOnly(const DateTime& t);
long DayNumber(const DateTime& t);

// The calendar rule of a periodical alarm: the date of its first occurrence and the RRULE that,
// starting there at the alarm's time, gives exactly the dates OccursOn gives.
struct AlarmRule
{
    DateTime first;           // the first date on which the alarm occurs, at 00:00:00
    icalrecurrencetype rule;  // rscale is always null
    std::string Text() const; // the rule as RRULE writes it
};
// The rule, or nothing with the reason (a sentence fragment such as "never occurs") when the
// alarm's dates cannot be written as one rule. The rule is checked against OccursOn.
std::optional<AlarmRule> RuleFor(const Alarm& alarm, const LocalZone& zone, std::string& why);

// The local dates and times of a rule from dtstart up to and including `until` (local), at most
// `limit` of them; false when libical needed more steps than it may take.
// `toLocal` turns each occurrence into the local date-time that counts.
using ToLocal = std::function<DateTime(const icaltimetype&)>;
bool ExpandRule(const icalrecurrencetype& rule, const icaltimetype& dtstart, const ToLocal& toLocal,
                const DateTime& from, const DateTime& until, size_t limit, std::vector<DateTime>& out);

// Whether the alarm rings exactly at the given local date-times between from and until (dates):
// on each of their dates at its time, and on no other date of that span.
bool RingsExactlyAt(const Alarm& alarm, const std::vector<DateTime>& times, const DateTime& from,
                    const DateTime& until);

// A text with every byte sequence that is not UTF-8 replaced by U+FFFD.
std::string ValidUtf8(const std::string& text);

// The names of the properties that carry our own fields, and their values' forms.
constexpr const char* kFlagsProperty = "X-CHIMEWARDEN-FLAGS";        // Alarm::flags, decimal
constexpr const char* kSnoozeProperty = "X-CHIMEWARDEN-SNOOZE";      // minutes
constexpr const char* kSoundProperty = "X-CHIMEWARDEN-SOUND";        // path
constexpr const char* kMusicProperty = "X-CHIMEWARDEN-MUSIC";        // path
constexpr const char* kRunProperty = "X-CHIMEWARDEN-RUN";            // path
constexpr const char* kLastRingProperty = "X-CHIMEWARDEN-LAST-RING"; // HH:MM
constexpr const char* kRecordProperty = "X-CHIMEWARDEN-RECORD";      // the recurrence fields, RecordText

// An own-property value with '%', control characters, ',', ';' and '\\' as %XX, so that any path
// stays one plain value, and back.
std::string EncodeValue(const std::string& text);
std::string DecodeValue(const std::string& text);
// The recurrence fields of a record as "period=... interval=... month-day=... end-type=...
// events=... date=... start=... end=...", and read back over a record (false when malformed).
std::string RecordText(const Alarm& alarm);
bool ReadRecordText(const std::string& text, Alarm& alarm);

// The display line of an alarm for messages, with its date for a target-date alarm.
std::string AlarmName(const Alarm& alarm, const DateTime* date = nullptr);

} // namespace calendar_detail
