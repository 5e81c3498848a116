// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_listing.cpp - alarms as the command line and D-Bus show them: with ids, as JSON or a table.
#include "core/commands/alarm_listing.h"

#include "core/commands/command_line.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>

namespace {

// Gives alarms stable ids and renders them as JSON or as a text table. listAlarms hashes the
// settings of each alarm through DigestOf, joins the hash to a date or a "p-" prefix, and numbers
// repeated ids. The two output functions take that finished list and read ids, dates and settings
// from it without changing it. The digest is a 64-bit FNV-1a hash fed byte by byte and folded to
// 32 bits, so the order and the form in which values go in are part of every id.
class Digest
{
public:
    void Add(const std::string& text)
    {
        // The length goes in before the bytes, so neighbouring texts can't run together: "ab" then
        // "c" hashes other input than "a" then "bc".
        Add(static_cast<uint64_t>(text.size()));
        for (const unsigned char c : text)
            Byte(c);
    }
    void Add(uint64_t value)
    {
        // Shifting takes the lowest byte first whatever the machine's byte order, so the same
        // alarm gets the same id on every platform.
        for (int i = 0; i < 8; ++i)
            Byte(static_cast<unsigned char>(value >> (8 * i)));
    }
    void Add(const DateTime& date)
    {
        // A date that is not valid goes in as -1, that is eight 0xFF bytes, so it still takes its
        // place in the sequence.
        Add(static_cast<uint64_t>(date.GetStatus() == DateTime::valid ? DayKey(date) : -1));
    }
    // Folds the upper half into the lower one, so that all 64 bits have a say in the eight hex
    // digits of the id.
    uint32_t Value() const { return static_cast<uint32_t>(m_hash ^ (m_hash >> 32)); }

private:
    static int64_t DayKey(const DateTime& date)
    {
        DateTime::Parts p{};
        if (!date.Break(p))
            return -1;
        // Month and day get the ranges 13 and 32, more than they can fill, so two different
        // date-times never share a key. 5 January 2027 at 00:00:01 gives ((2027 * 13 + 1) * 32 +
        // 5) * 86400 + 1 = 72858441601, which needs the 64-bit type.
        return ((int64_t{p.year} * 13 + p.month) * 32 + p.day) * 86400 + p.hour * 3600 + p.minute * 60 +
               p.second;
    }
    void Byte(unsigned char c)
    {
        m_hash ^= c;
        m_hash *= 0x100000001b3ULL; // FNV-1a
    }
    uint64_t m_hash = 0xcbf29ce484222325ULL;
};

// The alarm's own settings, without what ringing changes.
uint32_t DigestOf(const Alarm& alarm)
{
    // Adding, dropping or reordering a field here changes the ids of existing alarms, and an id
    // that a user noted down earlier would no longer be found.
    Digest digest;
    // Done is masked out because ringing sets it; with it in the digest, an alarm's id would
    // change once it has rung.
    digest.Add(uint64_t{alarm.flags & ~AlarmFlag::Done});
    digest.Add(static_cast<uint64_t>(alarm.time.hour * 60 + alarm.time.minute));
    digest.Add(alarm.text);
    digest.Add(alarm.soundFile);
    digest.Add(alarm.runFile);
    digest.Add(alarm.musicFile);
    digest.Add(uint64_t{alarm.periodFlags});
    digest.Add(alarm.date);
    digest.Add(alarm.start);
    digest.Add(alarm.end);
    digest.Add(static_cast<uint64_t>(alarm.endType));
    digest.Add(static_cast<uint64_t>(alarm.interval));
    digest.Add(static_cast<uint64_t>(alarm.eventCount));
    digest.Add(static_cast<uint64_t>(alarm.monthDay));
    return digest.Value();
}

// The format must take exactly three ints, in the order year, month, day. listAlarms passes one
// without dashes for its ids; a date that can't be broken down becomes the word "invalid".
std::string DateText(const DateTime& date, const char* format = "%04d-%02d-%02d")
{
    DateTime::Parts p{};
    if (!date.Break(p))
        return "invalid";
    char text[32];
    std::snprintf(text, sizeof text, format, p.year, p.month, p.day);
    return text;
}

std::string TimeText(const TimeOfDay& time)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
    return text;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD, so the output is always valid JSON.
std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        const size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // The length is checked against the end of the text first, since the loop below reads the
        // following bytes without a check of its own.
        bool valid = length != 0 && i + length <= text.size();
        // Keeps the payload bits of the lead byte: five for a two-byte character, four for three
        // bytes, three for four bytes. Each following byte then adds six more.
        uint32_t code = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses code points written in more bytes than they need, surrogates and values above
        // U+10FFFF. ED A0 80 has well-formed following bytes but decodes to 0xD800, so it is not
        // copied.
        valid = valid && !(length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) &&
                !(length == 4 && (code < 0x10000 || code > 0x10FFFF));
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Skips only the one byte that failed, so a proper character that starts right after
            // it is still kept.
            ++i;
        }
    }
    return out + "\"";
}

std::string NullOr(bool present, const std::string& json)
{
    return present ? json : "null";
}

std::string Weekdays(const Alarm& alarm)
{
    // The opening bracket makes the size 1, so a larger size means that a day is already there and
    // a comma is due. Kinds other than weekly give an empty array.
    std::string out = "[";
    if (kindName(alarm) == "weekly") {
        for (size_t day = 0; day < kWeekdayWords.size(); ++day) {
            if (alarm.periodFlags & (PeriodFlag::Sunday << day))
                out += std::string(out.size() > 1 ? "," : "") + "\"" + kWeekdayWords[day] + "\"";
        }
    }
    return out + "]";
}
} // namespace

// The bits are tested in a fixed order and the first one set decides; an alarm with none of them
// is "once". The JSON and table code compare or print these exact words.
std::string kindName(const Alarm& alarm)
{
    const uint32_t kind = alarm.periodFlags & PeriodFlag::KindMask;
    if (kind & PeriodFlag::Daily)
        return "daily";
    if (kind & PeriodFlag::Weekly)
        return "weekly";
    if (kind & PeriodFlag::Monthly)
        return "monthly";
    if (kind & PeriodFlag::Yearly)
        return "yearly";
    return "once";
}

std::vector<ListedAlarm> listAlarms(const std::vector<DatedAlarm>& dated,
                                    const std::vector<Alarm>& periodicals)
{
    std::vector<ListedAlarm> listed;
    // Counts how often each base id has come up. The numbering depends on the input order, so the
    // same alarms must be passed in the same order for "-2" to mean the same copy again.
    std::map<std::string, int> seen;
    const auto add = [&](const std::string& base, const DateTime& date, bool periodical, const Alarm& alarm) {
        const int copies = ++seen[base];
        listed.push_back({copies == 1 ? base : base + "-" + std::to_string(copies), date, periodical, alarm});
    };
    // Room for the longer of the two forms: "p-" and eight hex digits are ten characters, plus the
    // terminating zero.
    char digest[16];
    for (const DatedAlarm& entry : dated) {
        std::snprintf(digest, sizeof digest, "-%08x", DigestOf(entry.alarm));
        add(DateText(entry.date, "%04d%02d%02d") + digest, entry.date, false, entry.alarm);
    }
    // A dated id begins with its date and a periodical one with "p-", so the two groups can't take
    // numbers from each other in the shared count.
    for (const Alarm& alarm : periodicals) {
        std::snprintf(digest, sizeof digest, "p-%08x", DigestOf(alarm));
        add(digest, alarm.date, true, alarm);
    }
    return listed;
}

std::string alarmsAsJson(const std::vector<ListedAlarm>& alarms)
{
    std::string out = "[";
    for (const ListedAlarm& entry : alarms) {
        const Alarm& a = entry.alarm;
        const bool monthly = kindName(a) == "monthly";
        // As with the weekdays, a size above 1 means an object came before this one, so the
        // separator goes in front and none trails after the last object.
        out += std::string(out.size() > 1 ? ",\n " : "\n ") + "{";
        out += "\"id\":" + JsonString(entry.id);
        out += ",\"date\":" + JsonString(DateText(entry.date));
        out += ",\"time\":" + JsonString(TimeText(a.time));
        out += ",\"text\":" + JsonString(a.text);
        out += ",\"kind\":" + JsonString(kindName(a));
        // A one-off alarm reports 1 whatever its field holds, and a periodical one reports at
        // least 1.
        out += ",\"interval\":" + std::to_string(a.IsPeriodical() ? std::max(1, a.interval) : 1);
        out += ",\"weekdays\":" + Weekdays(a);
        out += ",\"monthDay\":" + NullOr(monthly, std::to_string(a.monthDay));
        out += ",\"fromMonthEnd\":" +
               std::string(monthly && (a.periodFlags & PeriodFlag::FromMonthEnd) ? "true" : "false");
        // The end date is turned into text even when null is printed; that does no harm, as a date
        // that can't be broken down only yields a word that is then dropped.
        out +=
            ",\"until\":" + NullOr(a.IsPeriodical() && a.endType == EndOnDate, JsonString(DateText(a.end)));
        out += ",\"count\":" +
               NullOr(a.IsPeriodical() && a.endType == EndAfterEventsType, std::to_string(a.eventCount));
        out += ",\"done\":" + std::string(a.IsDone() ? "true" : "false");
        out += ",\"snoozeMinutes\":" + std::to_string(a.snoozeMinutes);
        out += ",\"sound\":" + NullOr((a.flags & AlarmFlag::PlaySound) != 0, JsonString(a.soundFile));
        out += ",\"speak\":" + std::string(a.flags & AlarmFlag::Speak ? "true" : "false");
        out += ",\"run\":" + NullOr((a.flags & AlarmFlag::RunFile) != 0, JsonString(a.runFile));
        out += "}";
    }
    return out + (alarms.empty() ? "]\n" : "\n]\n");
}

std::string alarmsAsTable(const std::vector<ListedAlarm>& alarms)
{
    if (alarms.empty())
        return "No alarms.\n";
    // Starts at the width of the heading "ID" and grows to the longest id, so ids with a copy
    // number keep the columns aligned.
    size_t idWidth = 2;
    for (const ListedAlarm& entry : alarms)
        idWidth = std::max(idWidth, entry.id.size());
    std::string out;
    char line[128];
    std::snprintf(line, sizeof line, "%-*s  %-10s  %-5s  %-9s  %-4s  %s\n", static_cast<int>(idWidth), "ID",
                  "DATE", "TIME", "KIND", "DONE", "TEXT");
    out += line;
    for (const ListedAlarm& entry : alarms) {
        const Alarm& a = entry.alarm;
        std::string kind = kindName(a);
        // An interval above 1 shows behind the kind: every second week reads "weekly*2".
        if (a.IsPeriodical() && a.interval > 1)
            kind += "*" + std::to_string(a.interval);
        std::string text = a.text;
        // Line breaks and tabs in the text would break the rule of one alarm a line, so a copy of
        // the text gets spaces in their place.
        for (char& c : text) {
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        }
        std::snprintf(line, sizeof line, "%-*s  %-10s  %-5s  %-9s  %-4s  ", static_cast<int>(idWidth),
                      entry.id.c_str(), DateText(entry.date).c_str(), TimeText(a.time).c_str(), kind.c_str(),
                      a.IsDone() ? "yes" : "");
        // The text is joined on as a string and not through the buffer, so its length doesn't
        // count against the 128 bytes that the other columns share.
        out += line + Utf8Left(text, 60) + "\n";
    }
    return out;
}
