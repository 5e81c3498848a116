// SPDX-License-Identifier: GPL-3.0-or-later
// calendar_module.cpp - loading the calendar module and calling its entry points.
#include "platform/calendar_module.h"

#include "platform/program_module.h"

#include <QLibrary>

#include <cstdlib>
#include <filesystem>

namespace {
// Loaded at the first calendar file and kept to the end of the process, as a loaded library is.
QLibrary& Module()
{
    // Constructing the QLibrary only records the path; the file is opened by the first resolve().
    // All callers share this one object, so Unavailable() can read the error that a failed load
    // left in it.
    static QLibrary module(ModuleBesideProgram(QStringLiteral("chime-warden-calendar.so")));
    return module;
}

// QLibrary::resolve() loads the library if it isn't loaded yet and gives null when the load fails
// or the name isn't exported, so test the result before calling it. The cast checks nothing: Entry
// has to match the parameter list of the extern "C" function in calendar_module_entry.cpp, and
// both must change together.
template <class Entry> Entry Resolve(const char* name)
{
    return reinterpret_cast<Entry>(Module().resolve(name));
}

CommandOutput Unavailable()
{
    return {1, {}, "cannot read or write calendar files: " + Module().errorString().toStdString(), {}};
}
} // namespace

std::vector<std::string> CalendarSafeFolders()
{
    std::vector<std::string> folders;
    if (const char* home = std::getenv("HOME"); home && *home)
        folders.emplace_back(home);
    // With the error_code overload, a working folder that has been deleted leaves Media out of the
    // list instead of throwing.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (!ec)
        folders.push_back((here / "Media").string());
    return folders;
}

CommandOutput RunExportIcs(CommandRunner& runner, const Command& command, const Clock& clock)
{
    using Entry = void (*)(CommandOutput&, CommandRunner&, const Command&, const Clock&);
    const auto entry = Resolve<Entry>("cw_export_calendar_file");
    if (!entry)
        return Unavailable();
    // The entry returns void and assigns its result through this reference.
    CommandOutput output;
    entry(output, runner, command, clock);
    return output;
}

CommandOutput RunImportIcs(AlarmBook& book, const Command& command, const AlarmPresetting& presetting,
                           const Clock& clock, const std::vector<std::string>& safeFolders)
{
    using Entry = void (*)(CommandOutput&, AlarmBook&, const Command&, const AlarmPresetting&, const Clock&,
                           const std::vector<std::string>&);
    const auto entry = Resolve<Entry>("cw_import_calendar_file");
    // Returning here leaves the book untouched.
    if (!entry)
        return Unavailable();
    CommandOutput output;
    entry(output, book, command, presetting, clock, safeFolders);
    return output;
}

std::vector<std::string> IcsFileActions(const std::string& file, const AlarmPresetting& presetting,
                                        const Clock& clock, const std::vector<std::string>& safeFolders)
{
    using Entry = void (*)(std::vector<std::string>&, const std::string&, const AlarmPresetting&,
                           const Clock&, const std::vector<std::string>&);
    // Stays empty if the entry can't be resolved, with no error reported here.
    std::vector<std::string> described;
    if (const auto entry = Resolve<Entry>("cw_calendar_file_actions"))
        entry(described, file, presetting, clock, safeFolders);
    return described;
}
