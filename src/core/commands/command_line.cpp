// SPDX-License-Identifier: GPL-3.0-or-later
// command_line.cpp - the words of `chime-warden COMMAND ...`, read into a request.
#include "core/commands/command_line.h"

#include "core/model/date_time.h"
#include "core/model/snooze_choices.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Reads the words after the program name into a Command, or into one error text for the user.
// isCommandLine decides whether the words are a command at all; parseCommandLine then picks the
// command by its first word and sets up an OptionReader with the options that command knows. The
// reader calls a small handler for each option, which writes straight into the Command.
// Throughout, an empty string means success and any other string is the error. The parse and
// format functions for dates and times are shared with other code.
bool AllDigits(const std::string& text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A whole number from lo to hi written in decimal digits only.
std::optional<int> ParseNumber(const std::string& text, int lo, int hi)
{
    // Nine digits at most give 999999999, which fits an int, so from_chars can't overflow and its
    // result needs no check. Signs and spaces are refused by the digit test, while leading zeros
    // are fine: "08" reads as 8.
    if (!AllDigits(text) || text.size() > 9)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

// "mon,wed,fri" as weekday bits (bit 0 Sunday).
std::optional<uint32_t> ParseWeekdays(const std::string& text)
{
    uint32_t bits = 0;
    size_t from = 0;
    // The end position itself is let in on purpose: after "mon," the search resumes there, finds
    // an empty name and refuses the list. An empty text is refused the same way.
    while (from <= text.size()) {
        const size_t comma = text.find(',', from);
        const std::string name =
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        bool known = false;
        for (size_t day = 0; day < kWeekdayWords.size(); ++day) {
            if (name == kWeekdayWords[day]) {
                // A day named twice sets the same bit again, so "mon,mon" equals "mon".
                bits |= 1u << day;
                known = true;
            }
        }
        if (!known)
            return std::nullopt;
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return bits;
}

std::string SnoozeValues()
{
    std::string values;
    // Starts at index 1 because the message that uses this list already names 0, for none, on its
    // own.
    for (int i = 1; i < SnoozeChoices::kCount; ++i)
        values += (i > 1 ? ", " : "") + std::to_string(SnoozeChoices::Minutes(i));
    return values;
}

// Reads the options of one command from the words after it.
class OptionReader
{
public:
    using Handler = std::function<std::string(const std::string& value)>; // "" or an error

    explicit OptionReader(std::string command) : m_command(std::move(command)) {}

    // Handlers are stored here and run later inside Read. Those in this code hold references to
    // the Command being filled, so the reader must not outlive it.
    void Flag(const std::string& name, std::function<void()> set) { m_flags[name] = std::move(set); }
    void Value(const std::string& name, Handler set) { m_values[name] = std::move(set); }
    // Options of one group exclude each other (--daily, --weekly, ...).
    void Group(std::vector<std::string> names) { m_groups.push_back(std::move(names)); }

    // Options anywhere; the remaining words are the positional ones, which must be exactly
    // `positional` many. Returns an error or "".
    std::string Read(const std::vector<std::string>& words, size_t first,
                     std::vector<std::string>& positional, size_t wanted, const std::string& what)
    {
        std::vector<std::string> seen;
        for (size_t i = first; i < words.size(); ++i) {
            const std::string& word = words[i];
            // Words with a single dash, and a bare "--", count as positional ones. "-x" therefore
            // ends up as an unexpected or wrong argument and not as an unknown option.
            if (word.size() < 2 || word.compare(0, 2, "--") != 0 || word == "--") {
                positional.push_back(word);
                continue;
            }
            const size_t equals = word.find('=');
            // Without an equals sign find gives npos, and substr then returns the whole word.
            const std::string name = word.substr(0, equals);
            // Also keeps each name in the list at most once, which the group check below relies on
            // when it takes a second match for a conflict.
            for (const std::string& earlier : seen) {
                if (earlier == name)
                    return name + " is given twice";
            }
            seen.push_back(name);
            if (const auto flag = m_flags.find(name); flag != m_flags.end()) {
                // A flag written with a value, such as "--json=1", is an error and the value is
                // not silently dropped.
                if (equals != std::string::npos)
                    return name + " takes no value";
                flag->second();
                continue;
            }
            const auto value = m_values.find(name);
            if (value == m_values.end())
                return "unknown option " + name + " for " + m_command;
            std::string argument;
            if (equals != std::string::npos) {
                // Splits at the first equals sign only, so "--text=a=b" gives "a=b", and "--text="
                // gives an empty value.
                argument = word.substr(equals + 1);
            } else if (i + 1 < words.size()) {
                // Takes the next word whatever it looks like, so "--text --daily" sets the text to
                // "--daily". Moving i on keeps that word from being read again as an option.
                argument = words[++i];
            } else {
                return name + " needs a value";
            }
            // The handler has run by now and may have changed its target even when it reports an
            // error, so callers must not use the command after one.
            if (std::string error = value->second(argument); !error.empty())
                return name + ": " + error;
        }
        // Checked only after all words are read, so the order in which the user typed the options
        // makes no difference. The message names the two in the group's order: "--weekly mon
        // --daily" reports "--daily and --weekly".
        for (const auto& group : m_groups) {
            std::string chosen;
            for (const std::string& name : group) {
                for (const std::string& given : seen) {
                    if (given != name)
                        continue;
                    if (!chosen.empty())
                        return chosen + " and " + name + " exclude each other";
                    chosen = name;
                }
            }
        }
        // The count of positional words comes last, so a mistake in an option is reported before a
        // missing argument.
        if (positional.size() < wanted)
            return m_command + " needs " + what;
        if (positional.size() > wanted)
            return "unexpected argument \"" + positional[wanted] + "\" for " + m_command;
        return {};
    }

private:
    std::string m_command;
    std::map<std::string, std::function<void()>> m_flags;
    std::map<std::string, Handler> m_values;
    std::vector<std::vector<std::string>> m_groups;
};

// The handler keeps a reference to the target, which must still exist when Read runs. On a bad
// date the target is left empty.
OptionReader::Handler DateInto(std::optional<CalendarDate>& target)
{
    return [&target](const std::string& value) -> std::string {
        target = parseCalendarDate(value);
        return target ? "" : "\"" + value + "\" is not a date (YYYY-MM-DD)";
    };
}

void ScopeOptions(OptionReader& reader, Command& command, bool withAll)
{
    reader.Value("--date", [&command](const std::string& value) -> std::string {
        command.scope = AlarmScope::Date;
        // Makes a date handler and calls it at once, because this option has to set the scope as
        // well as the date.
        return DateInto(command.date)(value);
    });
    reader.Flag("--dated", [&command] { command.scope = AlarmScope::Dated; });
    reader.Flag("--periodical", [&command] { command.scope = AlarmScope::Periodical; });
    // With `withAll` false, "--all" is not registered at all, so `list --all` fails as an unknown
    // option.
    if (withAll) {
        reader.Flag("--all", [&command] { command.scope = AlarmScope::All; });
        reader.Group({"--date", "--dated", "--periodical", "--all"});
    } else {
        reader.Group({"--date", "--dated", "--periodical"});
    }
}

// Sets up the options of `add`, reads them, then checks the rules that tie several options
// together, which no single handler can see.
std::string ReadAdd(const std::vector<std::string>& words, Command& command)
{
    AddRequest& add = command.add;
    OptionReader reader("add");
    reader.Value("--date", DateInto(add.date));
    reader.Value("--text", [&add](const std::string& value) -> std::string {
        add.text = value;
        return {};
    });
    reader.Flag("--daily", [&add] { add.repeat = RepeatKind::Daily; });
    reader.Value("--weekly", [&add](const std::string& value) -> std::string {
        // Set before the days are checked; that is harmless, as an error makes parseCommandLine
        // drop the whole command.
        add.repeat = RepeatKind::Weekly;
        const auto days = ParseWeekdays(value);
        if (!days)
            return "\"" + value + "\" is not a list of days (mon,tue,wed,thu,fri,sat,sun)";
        add.weekdays = *days;
        return {};
    });
    reader.Value("--monthly", [&add](const std::string& value) -> std::string {
        add.repeat = RepeatKind::Monthly;
        const auto day = ParseNumber(value, 1, 31);
        // The 0 is only a filler for a value that was refused; a day that is accepted lies between
        // 1 and 31.
        add.monthDay = day.value_or(0);
        return day ? "" : "\"" + value + "\" is not a day of the month (1 to 31)";
    });
    reader.Value("--monthly-from-end", [&add](const std::string& value) -> std::string {
        add.repeat = RepeatKind::MonthlyFromEnd;
        const auto day = ParseNumber(value, 1, 31);
        add.monthDay = day.value_or(0);
        return day ? ""
                   : "\"" + value + "\" is not a number of days from the month end (1 = the last day, to 31)";
    });
    reader.Flag("--yearly", [&add] { add.repeat = RepeatKind::Yearly; });
    reader.Group({"--daily", "--weekly", "--monthly", "--monthly-from-end", "--yearly"});
    reader.Value("--every", [&add](const std::string& value) -> std::string {
        const auto every = ParseNumber(value, 1, 9999);
        add.every = every.value_or(1);
        return every ? "" : "\"" + value + "\" is not an interval (1 to 9999)";
    });
    reader.Value("--until", DateInto(add.until));
    reader.Value("--count", [&add](const std::string& value) -> std::string {
        add.count = ParseNumber(value, 1, 9999);
        return add.count ? "" : "\"" + value + "\" is not a number of events (1 to 9999)";
    });
    reader.Group({"--until", "--count"});
    reader.Value("--sound", [&add](const std::string& value) -> std::string {
        // Unlike "--text", where an empty value is allowed, an empty file name is refused, as the
        // request would otherwise turn on an action without a file.
        if (value.empty())
            return "the sound file is empty";
        add.sound = value;
        return {};
    });
    reader.Flag("--no-sound", [&add] { add.noSound = true; });
    reader.Group({"--sound", "--no-sound"});
    reader.Flag("--speak", [&add] { add.speak = true; });
    reader.Value("--run", [&add](const std::string& value) -> std::string {
        if (value.empty())
            return "the file to run is empty";
        add.run = value;
        return {};
    });
    reader.Value("--snooze", [&add](const std::string& value) -> std::string {
        // The range, up to the 1440 minutes of a day, only bounds the parsing; the value must also
        // be one that SnoozeChoices accepts.
        const auto minutes = ParseNumber(value, 0, 24 * 60);
        if (!minutes || !SnoozeChoices::IsSnoozeValue(*minutes))
            return "\"" + value + "\" is not a snooze (0 for none, or " + SnoozeValues() + " minutes)";
        add.snoozeMinutes = minutes;
        return {};
    });
    reader.Flag("--if-overdue", [&add] { add.ifOverdue = true; });

    std::vector<std::string> positional;
    // Reading starts at word 1 because word 0 is the command name. Exactly one positional word is
    // wanted, the time, and it may stand before, between or after the options.
    if (std::string error = reader.Read(words, 1, positional, 1, "a time (HH:MM)"); !error.empty())
        return error;
    const auto time = parseTimeOfDay(positional[0]);
    if (!time)
        return "\"" + positional[0] + "\" is not a time (HH:MM)";
    add.time = *time;

    const bool repeats = add.repeat != RepeatKind::Once;
    // Compares with the default value, so "--every 1" passes without a repeat option: it asks for
    // nothing that a one-off alarm lacks.
    if (!repeats && (add.every != 1 || add.until || add.count))
        return "--every, --until and --count need --daily, --weekly, --monthly, --monthly-from-end or "
               "--yearly";
    if (add.repeat == RepeatKind::Yearly && (add.until || add.count || add.every != 1))
        return "a yearly alarm takes no --every, --until or --count";
    // Needs both dates from the user. When "--date" is left out the start depends on the clock,
    // which isn't known here; buildAlarm then refuses an end with no event before it. An end on
    // the start day itself passes.
    if (add.until && add.date) {
        const DateTime start(add.date->year, add.date->month, add.date->day, 0, 0, 0);
        const DateTime until(add.until->year, add.until->month, add.until->day, 0, 0, 0);
        if (until < start)
            return "--until lies before --date";
    }
    return {};
}
} // namespace

std::optional<CalendarDate> parseCalendarDate(const std::string& text)
{
    // The length is tested first, so reading positions 4 and 7 stays within the text. Month and
    // day need both digits: "2027-1-5" is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = ParseNumber(text.substr(0, 4), 100, 9999);
    const auto month = ParseNumber(text.substr(5, 2), 1, 12);
    const auto day = ParseNumber(text.substr(8, 2), 1, 31);
    // The order matters: year and month are known to be good before DaysInMonth is asked.
    // "2027-02-29" passes the range 1 to 31 but fails here, as that February has 28 days.
    if (!year || !month || !day || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

std::optional<TimeOfDay> parseTimeOfDay(const std::string& text)
{
    const size_t colon = text.find(':');
    // Asks for one or two characters on each side of the colon. "9:5" is read as 09:05, while
    // ":30", "12:" and "1:2:3" are refused; "24:00" gets past this test but fails the hour range.
    if (colon == std::string::npos || colon == 0 || colon > 2 || text.size() - colon - 1 == 0 ||
        text.size() - colon - 1 > 2)
        return std::nullopt;
    const auto hour = ParseNumber(text.substr(0, colon), 0, 23);
    const auto minute = ParseNumber(text.substr(colon + 1), 0, 59);
    if (!hour || !minute)
        return std::nullopt;
    return TimeOfDay(*hour, *minute);
}

std::string formatCalendarDate(const CalendarDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Pads both parts to two digits, so a time typed as "9:5" comes back as "09:05" in messages.
std::string formatTimeOfDay(const TimeOfDay& time)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
    return text;
}

bool isCommandLine(const std::vector<std::string>& words)
{
    // No words at all, or the word "StartUp" first, means starting the program itself and not
    // running a command.
    if (words.empty() || words[0] == "StartUp")
        return false;
    // Options of the window toolkit ("-platform offscreen", "-style ...") start the program.
    const std::string& first = words[0];
    // Any first word without a leading dash counts as a command, even an unknown one, so a typing
    // error gets a message from parseCommandLine and doesn't open the window. An empty first word
    // counts too: index 0 of an empty string reads as a zero character.
    return first[0] != '-' || first == "--help" || first == "-h" || first == "--version";
}

ParsedCommand parseCommandLine(const std::vector<std::string>& words)
{
    // Guards the access to the first word below, for callers that did not ask isCommandLine
    // before.
    if (words.empty())
        return {std::nullopt, "no command given (try --help)"};
    Command command;
    const std::string& name = words[0];
    std::string error;
    std::vector<std::string> positional;
    // Help and version return without looking at the words after them, so extra words there are no
    // error.
    if (name == "--help" || name == "-h" || name == "help") {
        command.kind = CommandKind::Help;
    } else if (name == "--version") {
        command.kind = CommandKind::Version;
    } else if (name == "add") {
        command.kind = CommandKind::Add;
        error = ReadAdd(words, command);
    } else if (name == "list") {
        command.kind = CommandKind::List;
        OptionReader reader("list");
        ScopeOptions(reader, command, false);
        reader.Flag("--json", [&command] { command.json = true; });
        error = reader.Read(words, 1, positional, 0, "");
    } else if (name == "delete") {
        command.kind = CommandKind::Delete;
        OptionReader reader("delete");
        error = reader.Read(words, 1, positional, 1, "an alarm id (as list shows it)");
        // Only without an error is there sure to be a first positional word; after a failed read
        // the list may be empty. The branches that take a file follow the same rule.
        if (error.empty())
            command.id = positional[0];
    } else if (name == "export-ics") {
        command.kind = CommandKind::ExportIcs;
        OptionReader reader("export-ics");
        ScopeOptions(reader, command, true);
        error = reader.Read(words, 1, positional, 1, "a file to write");
        if (error.empty())
            command.file = positional[0];
    } else if (name == "import-ics") {
        command.kind = CommandKind::ImportIcs;
        OptionReader reader("import-ics");
        reader.Flag("--allow-actions", [&command] { command.allowActions = true; });
        reader.Value("--all-day-at", [&command](const std::string& value) -> std::string {
            const auto time = parseTimeOfDay(value);
            // The 09:00 given here stands in only for a value that was refused, and the error
            // returned next makes the command unusable anyway.
            command.allDayAt = time.value_or(TimeOfDay(9, 0));
            return time ? "" : "\"" + value + "\" is not a time (HH:MM)";
        });
        error = reader.Read(words, 1, positional, 1, "a calendar file to read");
        if (error.empty())
            command.file = positional[0];
    } else if (name == "show") {
        command.kind = CommandKind::Show;
        OptionReader reader("show");
        error = reader.Read(words, 1, positional, 0, "");
    } else {
        error = "unknown command \"" + name + "\" (try --help)";
    }
    // The result holds either a command or an error, never both, so a half-filled command can't
    // reach the caller.
    if (!error.empty())
        return {std::nullopt, error};
    return {command, {}};
}

std::string commandLineUsage()
{
    // Written by hand and not built from the registered options, so an option added to or removed
    // from a reader above has to be changed here as well.
    return "Usage: chime-warden COMMAND [OPTIONS]\n"
           "\n"
           "Commands:\n"
           "  add HH:MM [--date YYYY-MM-DD] [--text TEXT]\n"
           "      [--daily | --weekly DAYS | --monthly DAY | --monthly-from-end N | --yearly]\n"
           "      [--every N] [--until YYYY-MM-DD | --count N]\n"
           "      [--sound FILE | --no-sound] [--speak] [--run FILE] [--snooze MINUTES] [--if-overdue]\n"
           "                 adds an alarm; DAYS is a comma list of mon,tue,wed,thu,fri,sat,sun\n"
           "  list [--date YYYY-MM-DD | --dated | --periodical] [--json]\n"
           "                 lists alarms: of one date, every target-date alarm, or the periodical ones\n"
           "  delete ID      deletes the alarm with the id that list shows\n"
           "  export-ics FILE [--date YYYY-MM-DD | --dated | --periodical | --all]\n"
           "                 writes alarms to an iCalendar file\n"
           "  import-ics FILE [--allow-actions] [--all-day-at HH:MM]\n"
           "                 adds the events of an iCalendar file as alarms\n"
           "  show           shows the running program's window\n"
           "  --help, --version\n"
           "\n"
           "With the program running, commands go to it and its window updates at once; otherwise\n"
           "they work on the alarm files directly. Exit status: 0 done, 1 failed, 2 usage error.\n";
}
