// SPDX-License-Identifier: GPL-3.0-or-later
// text_scan.h - reading decimal numbers out of texts the way a "%d" conversion does.
#pragma once

#include <charconv>
#include <string_view>

// Skips white space, then reads an optionally signed decimal integer at pos and moves pos
// behind it; false (pos after the blanks) when no number is there or it does not fit.
inline bool ScanInt(std::string_view text, size_t& pos, int& value)
{
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r')))
        ++pos;
    size_t start = pos;
    if (start + 1 < text.size() && text[start] == '+' && text[start + 1] >= '0' && text[start + 1] <= '9')
        ++start;
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (ec != std::errc())
        return false;
    pos = static_cast<size_t>(end - text.data());
    return true;
}
