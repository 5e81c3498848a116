// SPDX-License-Identifier: GPL-3.0-or-later
// ini_file.cpp - private-profile (INI) parsing and in-place writing.
#include "core/skin/ini_file.h"

#include "core/model/atomic_file.h"

#include <algorithm>
#include <cstdio>

namespace {
// Keeps an INI text as a list of lines, each with its own line end, and interprets them only while
// searching. Get and Set both find the section's body first and then the key within it, on views
// that leave the stored lines untouched. Text() joins the lines again, so whatever Set did not
// touch comes out as it was read. The two free functions do a full round for one value: read the
// file, look up or change the key and, for a write, replace the whole file.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A fixed ASCII set, so the bytes of a UTF-8 character are not taken for blanks in any locale.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The four-iterator form of std::equal compares lengths too, so "Win" does not match "Window".
// Only A-Z are folded; other bytes must be equal.
bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The line without a byte-order mark and surrounding blanks.
std::string_view Content(const std::string& text)
{
    std::string_view s = text;
    // A text shorter than the mark just gives a shorter substr, so no length check is needed.
    if (s.substr(0, kBom.size()) == kBom)
        s.remove_prefix(kBom.size());
    return Trim(s);
}

bool IsSectionLine(std::string_view content)
{
    return !content.empty() && content.front() == '[';
}

std::string_view SectionName(std::string_view content)
{
    // Needs a content that starts with '[', which callers check with IsSectionLine first.
    content.remove_prefix(1);
    // Without a ']' the whole rest is the name: "[Timer" still opens the section Timer.
    const auto close = content.find(']');
    return Trim(content.substr(0, close));
}

bool IsComment(std::string_view content)
{
    return !content.empty() && content.front() == ';';
}

// Cuts a UTF-8 text after maxChars characters.
std::string CutToChars(std::string_view s, std::size_t maxChars)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
        // before a whole character. "aéb" cut to 2 characters keeps "aé", which is three bytes.
        const bool continuation = (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
        if (!continuation && chars++ == maxChars)
            return std::string(s.substr(0, i));
    }
    return std::string(s);
}

// A line break inside a value would split the stored line, and its second half would be read as a
// line of its own.
std::string OneLine(std::string_view value)
{
    std::string out(value);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}
} // namespace

IniFile::IniFile(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto nl = text.find('\n', pos);
        // A last line without a line end is stored with an empty one, so Text() does not add it.
        if (nl == std::string_view::npos) {
            m_lines.push_back({std::string(text.substr(pos)), ""});
            break;
        }
        // The test nl > pos keeps the index valid when the text begins with '\n'. For "a=1\r\n",
        // nl is 4 and the stored text is the three characters "a=1".
        const bool crlf = nl > pos && text[nl - 1] == '\r';
        m_lines.push_back({std::string(text.substr(pos, nl - pos - (crlf ? 1 : 0))), crlf ? "\r\n" : "\n"});
        pos = nl + 1;
    }
}

bool IniFile::Read(const std::string& path)
{
    // C streams, so that a path that names a folder or fails while reading is only unreadable.
    *this = IniFile();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::string text;
    char chunk[8192];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, n);
    // The error flag has to be read before fclose; after an error the part already read is
    // dropped.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (ok)
        *this = IniFile(text);
    return ok;
}

bool IniFile::Write(const std::string& path) const
{
    const std::string text = Text();
    AtomicFile file(path);
    // Commit is reached only after a successful open and write, so an incomplete text does not
    // replace the old file.
    return file.Open() && file.Write(reinterpret_cast<const uint8_t*>(text.data()), text.size()) &&
           file.Commit();
}

std::pair<std::size_t, std::size_t> IniFile::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto content = Content(m_lines[i].text);
        if (!IsSectionLine(content) || !SameName(SectionName(content), section))
            continue;
        std::size_t end = i + 1;
        // The body ends before the next section line or at the end of the text; for an empty
        // section both ends of the range are equal.
        while (end < m_lines.size() && !IsSectionLine(Content(m_lines[end].text)))
            ++end;
        return {i + 1, end};
    }
    return {std::string::npos, std::string::npos};
}

std::size_t IniFile::FindKey(std::size_t first, std::size_t end, std::string_view key) const
{
    for (std::size_t i = first; i < end; ++i) {
        const auto content = Content(m_lines[i].text);
        const auto eq = content.find('=');
        // The name ends at the first '=', so a value may contain more of them; lines without one
        // are passed over.
        if (!IsComment(content) && eq != std::string_view::npos && SameName(Trim(content.substr(0, eq)), key))
            return i;
    }
    return std::string::npos;
}

std::string IniFile::Get(std::string_view section, std::string_view key, std::string_view def,
                         std::size_t maxChars) const
{
    const auto [first, end] = FindSection(section);
    // A missing section passes its npos on, so one test below covers both cases.
    const auto line = first == std::string::npos ? first : FindKey(first, end, key);
    if (line == std::string::npos)
        return CutToChars(def, maxChars);
    const auto content = Content(m_lines[line].text);
    auto value = Trim(content.substr(content.find('=') + 1));
    // The length check keeps a lone quote as a value. Trimming came before, so blanks inside the
    // quotes survive.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return CutToChars(value, maxChars);
}

std::string IniFile::NewLine() const
{
    // The first line end found is used for added lines, so they match a file with "\r\n".
    for (const auto& line : m_lines)
        if (!line.eol.empty())
            return line.eol;
    return "\n";
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string eol = NewLine();
    const auto [first, end] = FindSection(section);
    if (first == std::string::npos) {
        // Without a line end here the last line and the new one would run together in Text().
        if (!m_lines.empty() && m_lines.back().eol.empty())
            m_lines.back().eol = eol;
        // Puts one blank line before the new section, unless the text already ends with one.
        if (!m_lines.empty() && !Content(m_lines.back().text).empty())
            m_lines.push_back({"", eol});
        m_lines.push_back({"[" + std::string(section) + "]", eol});
        m_lines.push_back({std::string(key) + "=" + OneLine(value), eol});
        return;
    }
    const auto line = FindKey(first, end, key);
    if (line != std::string::npos) {
        const auto content = Content(m_lines[line].text);
        // Keeps the key's spelling from the file and the line's own end; blanks around '=' and
        // quotes around the old value go.
        m_lines[line].text = std::string(Trim(content.substr(0, content.find('=')))) + "=" + OneLine(value);
        return;
    }
    // Steps back over blank lines, so the new key follows the last entry and the gap before the
    // next section stays. In an empty section it lands right under the header.
    std::size_t at = end;
    while (at > first && Content(m_lines[at - 1].text).empty())
        --at;
    if (at > 0 && m_lines[at - 1].eol.empty())
        m_lines[at - 1].eol = eol;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   Line{std::string(key) + "=" + OneLine(value), eol});
}

std::string IniFile::Text() const
{
    std::string out;
    for (const auto& line : m_lines)
        out += line.text + line.eol;
    return out;
}

std::string ReadIniText(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view def, std::size_t maxChars)
{
    IniFile file;
    // The result is not needed: after a failed read the object is empty, and Get returns def.
    file.Read(path);
    return file.Get(section, key, def, maxChars);
}

bool WriteIniText(const std::string& path, std::string_view section, std::string_view key,
                  std::string_view value)
{
    IniFile file;
    file.Read(path);
    file.Set(section, key, value);
    return file.Write(path);
}
