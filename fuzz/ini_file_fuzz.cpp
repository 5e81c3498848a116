// SPDX-License-Identifier: GPL-3.0-or-later
// ini_file_fuzz.cpp - any text as an INI file: it is kept byte for byte, reads never fail, and
// a key written into it reads back as written while the rest of the text stays.
#include "fuzz_check.h"

#include "core/skin/ini_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The lines without their line ends.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

size_t Utf8Chars(const std::string& s)
{
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A name or value that a write keeps as it is: one line, no surrounding blanks or quotes, and
// nothing that would make its line read as something else.
bool Clean(const std::string& s, const char* forbidden)
{
    if (s.empty() || IsBlank(s.front()) || IsBlank(s.back()))
        return false;
    if (s.find_first_of(forbidden) != std::string::npos || s.find_first_of("\r\n", 0) != std::string::npos)
        return false;
    return s.front() != '"' && s.front() != '\'' && s.rfind("\xEF\xBB\xBF", 0) != 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(24);
    const std::string key = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(48);
    const size_t maxChars = input.ConsumeIntegralInRange<size_t>(0, 2048);
    const std::string text = input.ConsumeRemainingBytesAsString();

    IniFile file(text);
    FUZZ_CHECK(file.Text() == text);
    const std::string got = file.Get(section, key, value, maxChars);
    FUZZ_CHECK(Utf8Chars(got) <= maxChars);

    file.Set(section, key, value);
    const IniFile reread(file.Text());
    if (Clean(section, "[]") && Clean(key, "=[;") && Clean(value, "")) {
        FUZZ_CHECK(file.Get(section, key, "", 4096) == value);
        FUZZ_CHECK(reread.Get(section, key, "", 4096) == value);
    }
    // A write touches one line at most: the others all stay, in their order.
    const std::vector<std::string> before = Lines(text), after = Lines(file.Text());
    size_t matched = 0, skipped = 0;
    for (const std::string& line : after)
        if (matched < before.size() && line == before[matched])
            ++matched;
        else if (matched < before.size() && skipped == 0 && matched + 1 < before.size() &&
                 line == before[matched + 1])
            matched += 2, skipped = 1;
    FUZZ_CHECK(matched + 1 >= before.size());
    return 0;
}
