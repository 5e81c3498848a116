// SPDX-License-Identifier: GPL-3.0-or-later
// profile_store.h - the per-user settings store: integers and texts by section and key.
#pragma once

#include <map>
#include <optional>
#include <string>

class ProfileStore
{
public:
    virtual ~ProfileStore() = default;
    // The stored value, or the default when the key is absent (or not a number).
    virtual int GetInt(const std::string& section, const std::string& key, int def) const = 0;
    virtual std::string GetString(const std::string& section, const std::string& key,
                                  const std::string& def) const = 0;
    // False when the value could not be written.
    virtual bool WriteInt(const std::string& section, const std::string& key, int value) = 0;
    virtual bool WriteString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
    // Writes between BeginWrites() and EndWrites() may be held back and stored together at the
    // end, so that an interruption keeps all of them or none. EndWrites() is false when storing
    // failed. A store whose every write is whole by itself needs neither.
    virtual void BeginWrites() {}
    virtual bool EndWrites() { return true; }
    // Reads between BeginReads() and EndReads() may share one look at the store; they nest.
    virtual void BeginReads() const {}
    virtual void EndReads() const {}
};

// Several reads of one store as one look at it, for the life of the object.
class ProfileReads
{
public:
    explicit ProfileReads(const ProfileStore& store) : m_store(store) { m_store.BeginReads(); }
    ~ProfileReads() { m_store.EndReads(); }
    ProfileReads(const ProfileReads&) = delete;
    ProfileReads& operator=(const ProfileReads&) = delete;

private:
    const ProfileStore& m_store;
};

// A store held in memory: the store of the tests and of the tools.
class MemoryProfileStore : public ProfileStore
{
public:
    int GetInt(const std::string& section, const std::string& key, int def) const override;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& def) const override;
    bool WriteInt(const std::string& section, const std::string& key, int value) override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override;

    std::optional<std::string> Raw(const std::string& section, const std::string& key) const;
    void Clear() { m_values.clear(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};
