// SPDX-License-Identifier: GPL-3.0-or-later
// skin_file.cpp - reading and writing the values of the current skin's geometry file.
#include "core/skin/skin_file.h"

#include "core/settings/settings.h"

// Reads and writes typed values of the current skin's geometry file, all of them passing through
// ReadText and WriteText. The path is asked from the settings on each call, so a change of skin
// takes effect at once. Without a batch each call works on the file itself; while a SkinReadBatch
// or SkinWriteBatch lives, calls use its snapshot in memory as long as the path still matches. The
// two snapshots are separate, so reads do not see pending writes until these are committed.
std::string SkinFile::Path() const
{
    return m_settings.SkinGeometryFile();
}

std::string SkinFile::ReadText(std::string_view section, std::string_view key, std::string_view def,
                               std::size_t maxChars) const
{
    const std::string path = Path();
    if (m_reading && m_reading->path == path)
        return m_reading->file.Get(section, key, def, maxChars);
    return ReadIniText(path, section, key, def, maxChars);
}

bool SkinFile::WriteText(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string path = Path();
    // Once the skin has changed, the pending snapshot belongs to another file, so the value goes
    // straight to the new one.
    if (!m_pending || m_pending->path != path)
        return WriteIniText(path, section, key, value);
    m_pending->file.Set(section, key, value);
    m_pending->changed = true;
    // True means only that the value was taken into memory; a failure to write the file shows in
    // Commit().
    return true;
}

void SkinFile::ReadInt(std::string_view section, std::string_view key, int& value) const
{
    ReadInts(section, key, {&value}, kIntChars);
}

void SkinFile::ReadInts(std::string_view section, std::string_view key, std::initializer_list<int*> fields,
                        std::size_t maxChars) const
{
    std::string def;
    // The present values become the default text: fields holding 4 and 7 give "4 7", so a missing
    // key parses back to them.
    for (const int* field : fields)
        def += (def.empty() ? "" : " ") + std::to_string(*field);
    ScanInts(ReadText(section, key, def, maxChars), fields);
    for (int* field : fields)
        *field = SkinNumber(*field);
}

bool SkinFile::WriteInts(std::string_view section, std::string_view key, std::initializer_list<int> values)
{
    return WriteText(section, key, FormatInts(values));
}

void SkinFile::ReadRgb(std::string_view section, std::string_view key, RgbColor& color, bool usedAlpha) const
{
    // The present color is formatted as the default text, so the caller must set it before the
    // call.
    color = ParseRgb(ReadText(section, key, FormatRgb(color, usedAlpha), kColorChars), usedAlpha, color);
}

void SkinFile::ReadArgb(std::string_view section, std::string_view key, ArgbColor& color,
                        bool usedAlpha) const
{
    color = ParseArgb(ReadText(section, key, FormatArgb(color, usedAlpha), kColorChars), usedAlpha, color);
}

void SkinFile::ReadFileName(std::string_view section, std::string_view key, std::string& name) const
{
    name = ReadText(section, key, name, kFileNameChars);
}

void SkinFile::ReadHandPoints(std::string_view section, std::string_view key,
                              std::vector<SkinPoint>& points) const
{
    points = ParseHandPoints(ReadText(section, key, FormatPointList(points), kPointListChars), points);
}

std::vector<SkinPoint> SkinFile::ReadAlphaPoints(std::string_view section, std::string_view key) const
{
    return ParseAlphaPoints(ReadText(section, key, "", kPointListChars));
}

SkinReadBatch::SkinReadBatch(SkinFile& file) : m_file(file)
{
    // The path is fixed here for the life of the batch. Batches of one kind do not nest on one
    // SkinFile: the inner one replaces the outer's snapshot, and its end clears it.
    SkinFile::Snapshot reading{file.Path(), {}, false};
    reading.file.Read(reading.path);
    m_file.m_reading = std::move(reading);
}

SkinReadBatch::~SkinReadBatch()
{
    m_file.m_reading.reset();
}

SkinWriteBatch::SkinWriteBatch(SkinFile& file) : m_file(file)
{
    SkinFile::Snapshot pending{file.Path(), {}, false};
    pending.file.Read(pending.path);
    m_file.m_pending = std::move(pending);
}

SkinWriteBatch::~SkinWriteBatch()
{
    // Has to come before the reset, which drops the pending text. The result is lost here, so a
    // caller that must know of a failure calls Commit() itself.
    Commit();
    m_file.m_pending.reset();
}

bool SkinWriteBatch::Commit()
{
    std::optional<SkinFile::Snapshot>& pending = m_file.m_pending;
    // With no value set, the file is not rewritten.
    if (!pending || !pending->changed)
        return true;
    // Cleared before writing, so the destructor does not write again after an explicit Commit(),
    // whether that one succeeded or failed.
    pending->changed = false;
    return pending->file.Write(pending->path);
}
