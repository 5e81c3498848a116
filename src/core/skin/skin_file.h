// SPDX-License-Identifier: GPL-3.0-or-later
// skin_file.h - the current skin's geometry file: its values read and written one key at a time.
//
// The file's path is built anew for each value from the skin the settings name, so a switch to
// the fallback skin partway through a load takes effect at the next value. The default text of
// a read is formatted from the value the program holds.
#pragma once

#include "core/skin/ini_file.h"
#include "core/skin/skin_values.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Settings;

class SkinFile
{
public:
    explicit SkinFile(const Settings& settings) : m_settings(settings) {}
    SkinFile(const SkinFile&) = delete;
    SkinFile& operator=(const SkinFile&) = delete;

    // "Skins/<skin>/<skin>.ini" of the skin the settings name now.
    std::string Path() const;

    std::string ReadText(std::string_view section, std::string_view key, std::string_view def,
                         std::size_t maxChars) const;
    // Writes one value into the file at once, or into the write batch that is open.
    bool WriteText(std::string_view section, std::string_view key, std::string_view value);

    void ReadInt(std::string_view section, std::string_view key, int& value) const;
    // A point, rectangle or any run of integers, with the fields' current values as the default.
    void ReadInts(std::string_view section, std::string_view key, std::initializer_list<int*> fields,
                  std::size_t maxChars) const;
    bool WriteInts(std::string_view section, std::string_view key, std::initializer_list<int> values);
    // Colors follow "UsedAlpfa" of the skin they are read from (usedAlpha).
    void ReadRgb(std::string_view section, std::string_view key, RgbColor& color, bool usedAlpha) const;
    void ReadArgb(std::string_view section, std::string_view key, ArgbColor& color, bool usedAlpha) const;
    void ReadFileName(std::string_view section, std::string_view key, std::string& name) const;
    void ReadHandPoints(std::string_view section, std::string_view key, std::vector<SkinPoint>& points) const;
    std::vector<SkinPoint> ReadAlphaPoints(std::string_view section, std::string_view key) const;

private:
    friend class SkinReadBatch;
    friend class SkinWriteBatch;

    // One reading of the file, or the values written to it and not yet committed.
    struct Snapshot
    {
        std::string path;
        IniFile file;
        bool changed = false;
    };

    const Settings& m_settings;
    std::optional<Snapshot> m_reading;
    std::optional<Snapshot> m_pending;
};

// While one lives, values are read from one reading of the skin's geometry file rather than from
// the file again for every value: a whole skin's load reads the file once. A value of another
// skin (after a switch to the fallback skin) is read from its file.
class SkinReadBatch
{
public:
    explicit SkinReadBatch(SkinFile& file);
    ~SkinReadBatch();
    SkinReadBatch(const SkinReadBatch&) = delete;
    SkinReadBatch& operator=(const SkinReadBatch&) = delete;

private:
    SkinFile& m_file;
};

// While one lives, the values written into the skin's geometry file are collected, and they go to
// the file together in one replacement when it ends: an interrupted save leaves the old file or
// the new one, never a layout half of each. Values read meanwhile come from the file.
class SkinWriteBatch
{
public:
    explicit SkinWriteBatch(SkinFile& file);
    ~SkinWriteBatch();
    SkinWriteBatch(const SkinWriteBatch&) = delete;
    SkinWriteBatch& operator=(const SkinWriteBatch&) = delete;

    // Writes the collected values now; false when the file could not be written.
    bool Commit();

private:
    SkinFile& m_file;
};
