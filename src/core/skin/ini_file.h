// SPDX-License-Identifier: GPL-3.0-or-later
// ini_file.h - private-profile (INI) files: read one value with a default, write one key in place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The lines of an INI text, kept as they are so that a write touches one line only.
// Section and key names match without regard to case; the first matching section and the
// first matching key in it count. Lines starting with ';' are comments.
class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // False when the file cannot be read; the object is then empty.
    bool Read(const std::string& path);
    // Writes beside the file, puts it on the disk and renames it over the old one, so that a
    // failed or interrupted write leaves the old file whole.
    bool Write(const std::string& path) const;

    // The trimmed value (one pair of matching quotes removed), cut to maxChars characters;
    // def when the section or the key is missing.
    std::string Get(std::string_view section, std::string_view key, std::string_view def,
                    std::size_t maxChars) const;
    // Changes the key's line, or adds the key at the end of its section, or adds the section
    // at the end of the text. Every other line stays as it was.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    struct Line
    {
        std::string text;
        std::string eol; // "\r\n", "\n", or "" for a last line without one
    };
    // [first, end) line range of the section's body; npos when it is missing.
    std::pair<std::size_t, std::size_t> FindSection(std::string_view section) const;
    std::size_t FindKey(std::size_t first, std::size_t end, std::string_view key) const;
    std::string NewLine() const;

    std::vector<Line> m_lines;
};

// Reads one value of an INI file; a missing or unreadable file gives def.
std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view def, std::size_t maxChars);
// Writes one value into an INI file, creating the file when needed; false when it failed.
bool WriteIniText(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value);
