// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_export.cpp - alarms as VEVENTs with rules, display alarms and our own fields.
#include "platform/calendar/calendar_export.h"

#include "platform/calendar/ical_support.h"

#include <cstdint>
#include <cstdio>
#include <map>

using namespace calendar_detail;

namespace {
// Builds the text of an iCalendar file from alarms with the help of libical. ExportCalendar
// prepares the calendar and its time zone, then gives each alarm that can be expressed a UID from
// UidOf and an event from EventFor; the others end up as warnings. Properties and components pass
// to the parent they are added to, so the calendar at the top owns the whole tree. The map of used
// UIDs is shared by the dated and the periodical loop, which keeps UIDs distinct across one
// export.
bool IsUtc(const LocalZone& zone)
{
    return zone.Zone() == icaltimezone_get_utc_timezone();
}

// A date-time property at a local time: with the zone's TZID, or in UTC.
icalproperty* TimeProperty(icalproperty* (*make)(icaltimetype), const DateTime& local, const LocalZone& zone)
{
    icaltimetype t = zone.ToIcal(local);
    if (!zone.Zone() || IsUtc(zone))
        return make(t);
    // The zone is named by the TZID parameter alone and the value is a plain local time. The name
    // must equal the TZID that ExportCalendar gives the VTIMEZONE, so both take it from
    // Location().
    t.zone = nullptr;
    icalproperty* property = make(t);
    icalproperty_add_parameter(property, icalparameter_new_tzid(zone.Location().c_str()));
    return property;
}

void AddOwnProperty(icalcomponent* event, const char* name, const std::string& value)
{
    icalproperty* property = icalproperty_new_x(EncodeValue(value).c_str());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(event, property);
}

// The same alarm gets the same UID in every export, so that a calendar updates it in place.
std::string UidOf(const Alarm& alarm, const DateTime& date, std::map<std::string, int>& used)
{
    // A hash spelled out here rather than std::hash, whose results may differ between libraries or
    // runs. Changing the constants, the fields mixed in or their order gives alarms new UIDs, and
    // a calendar holding an earlier export would no longer recognize them.
    uint64_t hash = 1469598103934665603ULL;
    auto mix = [&](const std::string& s) {
        for (const unsigned char c : s) {
            hash ^= c;
            hash *= 1099511628211ULL;
        }
        // Ends each field with a byte that valid UTF-8 does not contain, so that "1" then "23"
        // hashes differently from "12" then "3".
        hash ^= 0xFF;
        hash *= 1099511628211ULL;
    };
    // Only period, date, time, text and start identify an alarm. A new sound or snooze time keeps
    // the UID, while a changed text or time makes it a new event.
    mix(std::to_string(alarm.periodFlags));
    mix(date.Format());
    mix(std::to_string(alarm.time.hour) + ":" + std::to_string(alarm.time.minute));
    mix(alarm.text);
    mix(alarm.start.Format());
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    std::string uid = buffer;
    // Equal alarms are told apart by a running number: the first keeps the bare hash, the second
    // gets "-2", the third "-3". Which one gets which depends on the order of export.
    if (const int n = used[uid]++; n > 0)
        uid += "-" + std::to_string(n + 1);
    return uid + "@chime-warden";
}

icalcomponent* EventFor(const Alarm& alarm, const DateTime& firstDate, const icalrecurrencetype* rule,
                        const LocalZone& zone, const icaltimetype& stamp, const std::string& uid)
{
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event,
                               TimeProperty(icalproperty_new_dtstart,
                                            firstDate.AtTime(alarm.time.hour, alarm.time.minute, 0), zone));
    // An empty text leaves out the summary, but the reminder below still gets its description, as
    // iCalendar requires one in a display alarm.
    const std::string text = ValidUtf8(alarm.text);
    if (!text.empty())
        icalcomponent_add_property(event, icalproperty_new_summary(text.c_str()));
    if (rule)
        icalcomponent_add_property(event, icalproperty_new_rrule(*rule));

    icalcomponent* reminder = icalcomponent_new_valarm();
    icalcomponent_add_property(reminder, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(reminder, icalproperty_new_description(text.c_str()));
    icaltriggertype trigger{};
    // With a null time libical writes the trigger as a duration, and a zero duration makes the
    // reminder go off at the start of the event.
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    icalcomponent_add_property(reminder, icalproperty_new_trigger(trigger));
    icalcomponent_add_component(event, reminder);

    AddOwnProperty(event, kFlagsProperty, std::to_string(alarm.flags));
    AddOwnProperty(event, kSnoozeProperty, std::to_string(alarm.snoozeMinutes));
    if (!alarm.soundFile.empty())
        AddOwnProperty(event, kSoundProperty, alarm.soundFile);
    if (!alarm.musicFile.empty())
        AddOwnProperty(event, kMusicProperty, alarm.musicFile);
    if (!alarm.runFile.empty())
        AddOwnProperty(event, kRunProperty, alarm.runFile);
    // A time outside the day means there is no last ring to write, so the property is left out.
    // The check also keeps the text at five characters, such as "07:05", which fits the buffer.
    if (alarm.lastRing.hour >= 0 && alarm.lastRing.hour < 24 && alarm.lastRing.minute >= 0 &&
        alarm.lastRing.minute < 60) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", alarm.lastRing.hour, alarm.lastRing.minute);
        AddOwnProperty(event, kLastRingProperty, buffer);
    }
    AddOwnProperty(event, kRecordProperty, RecordText(alarm));
    return event;
}

bool ValidTime(const TimeOfDay& time)
{
    return time.hour >= 0 && time.hour < 24 && time.minute >= 0 && time.minute < 60;
}
} // namespace

CalendarExport ExportCalendar(const std::vector<DatedAlarm>& datedAlarms,
                              const std::vector<Alarm>& periodicalAlarms,
                              const CalendarExportOptions& options)
{
    CalendarExport result;
    const LocalZone zone(options.timeZone);
    // Only a name that was given and not found earns the warning; an empty name goes on without
    // one.
    if (!zone.Zone() && !options.timeZone.empty())
        result.warnings.push_back("The time zone \"" + options.timeZone +
                                  "\" is unknown: times are written in UTC.");

    ComponentPtr calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Quillfen//Chime Warden Plus//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    if (zone.Zone() && !IsUtc(zone)) {
        // Cloned because the original belongs to libical's own zone data: the copy can be renamed
        // and handed to the calendar without changing or freeing the shared one.
        icalcomponent* timezone = icalcomponent_new_clone(icaltimezone_get_component(zone.Zone()));
        icalproperty* tzid = icalcomponent_get_first_property(timezone, ICAL_TZID_PROPERTY);
        icalproperty_set_tzid(tzid, zone.Location().c_str());
        icalcomponent_add_component(calendar.get(), timezone);
    }
    // One stamp serves all events of the export, converted to UTC as iCalendar demands for
    // DTSTAMP.
    const icaltimetype stamp =
        icaltime_convert_to_zone(zone.ToIcal(options.now), icaltimezone_get_utc_timezone());

    std::map<std::string, int> uids;
    for (const DatedAlarm& dated : datedAlarms) {
        const DateTime date = DateOnly(dated.date);
        // Checked before UidOf is called, so a skipped alarm does not use up a number in uids.
        if (!date.IsValid() || !ValidTime(dated.alarm.time)) {
            result.warnings.push_back("The alarm " + AlarmName(dated.alarm) +
                                      " has no valid date or time and is not exported.");
            continue;
        }
        icalcomponent_add_component(calendar.get(), EventFor(dated.alarm, date, nullptr, zone, stamp,
                                                             UidOf(dated.alarm, date, uids)));
        ++result.eventCount;
    }
    for (const Alarm& alarm : periodicalAlarms) {
        std::string why;
        // RuleFor is not asked about an alarm that is not periodical; why then stays empty and the
        // warning below supplies its own reason.
        const auto rule = alarm.IsPeriodical() ? RuleFor(alarm, zone, why) : std::nullopt;
        if (!rule) {
            result.warnings.push_back("The alarm " + AlarmName(alarm) + " " +
                                      (why.empty() ? std::string("is not periodical") : why) +
                                      " and is not exported.");
            continue;
        }
        // The event starts on the first date the rule gives, while the UID is made from the
        // alarm's own date, so it does not depend on how the rule picks its start.
        icalcomponent_add_component(calendar.get(), EventFor(alarm, rule->first, &rule->rule, zone, stamp,
                                                             UidOf(alarm, alarm.date, uids)));
        ++result.eventCount;
    }
    // libical owns the returned buffer and reuses it later, so the text is copied into the result
    // and not freed here.
    result.text = icalcomponent_as_ical_string(calendar.get());
    return result;
}
