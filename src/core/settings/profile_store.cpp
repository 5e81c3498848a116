// SPDX-License-Identifier: GPL-3.0-or-later
// profile_store.cpp - the in-memory settings store.
#include "core/settings/profile_store.h"

#include <charconv>

// Keeps each value as text in one map under its section and key. Integers become text on writing
// and are parsed again on reading, so both kinds share the same keys and a later write of either
// kind replaces the earlier one.
int MemoryProfileStore::GetInt(const std::string& section, const std::string& key, int def) const
{
    const auto raw = Raw(section, key);
    if (!raw)
        return def;
    int value = 0;
    const char* end = raw->data() + raw->size();
    const auto [ptr, ec] = std::from_chars(raw->data(), end, value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12x" and " 12" give
    // the default.
    return ec == std::errc() && ptr == end ? value : def;
}

std::string MemoryProfileStore::GetString(const std::string& section, const std::string& key,
                                          const std::string& def) const
{
    return Raw(section, key).value_or(def);
}

bool MemoryProfileStore::WriteInt(const std::string& section, const std::string& key, int value)
{
    m_values[{section, key}] = std::to_string(value);
    return true;
}

bool MemoryProfileStore::WriteString(const std::string& section, const std::string& key,
                                     const std::string& value)
{
    m_values[{section, key}] = value;
    return true;
}

std::optional<std::string> MemoryProfileStore::Raw(const std::string& section, const std::string& key) const
{
    const auto it = m_values.find({section, key});
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}
