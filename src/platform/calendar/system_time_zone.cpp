// SPDX-License-Identifier: GPL-3.0-or-later
// system_time_zone.cpp - the system's time zone location from TZ, /etc/timezone or /etc/localtime.
#include "platform/calendar/system_time_zone.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
// "Europe/Berlin" from ".../zoneinfo/Europe/Berlin", ":Europe/Berlin" or "Europe/Berlin".
std::string LocationOf(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r'))
        text.pop_back();
    if (!text.empty() && text.front() == ':')
        text.erase(0, 1);
    // Searching inside the text also handles relative links such as
    // "../usr/share/zoneinfo/Europe/Berlin". Any other absolute path gives an empty result.
    const auto at = text.find("zoneinfo/");
    if (at != std::string::npos)
        text = text.substr(at + 9);
    else if (!text.empty() && text.front() == '/')
        return {};
    // Both prefixes are six characters long: "posix/Europe/Berlin" becomes "Europe/Berlin".
    if (text.rfind("posix/", 0) == 0 || text.rfind("right/", 0) == 0)
        text = text.substr(6);
    // A POSIX rule such as "CET-1CEST" names no location.
    if (text.find_first_of(",<>") != std::string::npos)
        return {};
    return text;
}
} // namespace

std::string SystemTimeZoneName()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        const std::string name = LocationOf(tz);
        // A rule without a comma, such as "CET-1CEST", gets through LocationOf and is stopped here
        // for want of a '/'; the search then goes on to the files.
        if (!name.empty() && (name.find('/') != std::string::npos || name == "UTC"))
            return name;
    }
    if (std::ifstream in("/etc/timezone"); in) {
        std::string line;
        std::getline(in, line);
        if (const std::string name = LocationOf(line); !name.empty())
            return name;
    }
    // With an error code, a missing /etc/localtime or one that is no link gives an empty name
    // instead of an exception.
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    if (!error)
        return LocationOf(target.string());
    return {};
}
