// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_archive.h - the byte layout of alarm files: values, texts, date-times, records, header.
//
// All numbers are little-endian and unaligned. A text is a length prefix (1, 3 or 7 bytes)
// followed by its bytes; a reader also accepts the 16-bit form (0xFF, 0xFFFE, then a prefix
// counting UTF-16 units), converted to UTF-8. A date-time is its int32 status and its double.
// A file is the header text "Quillfen QFAlarm file v.<major>.<minor> ", an int32 count and the
// records in the layout of the major version.
#pragma once

#include "core/model/alarm.h"
#include "core/model/date_time.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Where a writer puts its bytes.
class ByteSink
{
public:
    virtual ~ByteSink() = default;
    // Writes every byte; false when they could not all be written.
    virtual bool Write(const uint8_t* data, size_t size) = 0;
};

// A sink that collects the bytes in memory.
class MemorySink : public ByteSink
{
public:
    bool Write(const uint8_t* data, size_t size) override;
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Writes values through a 4096-byte buffer. After the first failure nothing more is written
// and Ok() stays false.
class ArchiveWriter
{
public:
    explicit ArchiveWriter(ByteSink& sink) : m_sink(sink) {}
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    void WriteU8(uint8_t value);
    void WriteU16(uint16_t value);
    void WriteU32(uint32_t value);
    void WriteI32(int32_t value) { WriteU32(static_cast<uint32_t>(value)); }
    void WriteDouble(double value);
    void WriteText(const std::string& text);
    void WriteDateTime(const DateTime& value);
    // Hands the buffered bytes to the sink; false when any write so far failed.
    bool Flush();
    bool Ok() const { return m_ok; }

private:
    void WriteBytes(const uint8_t* data, size_t size);

    static constexpr size_t kBufferSize = 4096;
    ByteSink& m_sink;
    uint8_t m_buffer[kBufferSize];
    size_t m_used = 0;
    bool m_ok = true;
};

// Reads values from a byte buffer. A read that runs past the end fails, and so does every
// read after it; nothing is ever allocated beyond what the buffer still holds.
class ArchiveReader
{
public:
    explicit ArchiveReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool ReadU8(uint8_t& value);
    bool ReadU16(uint16_t& value);
    bool ReadU32(uint32_t& value);
    bool ReadI32(int32_t& value);
    bool ReadDouble(double& value);
    bool ReadText(std::string& text);
    bool ReadDateTime(DateTime& value);
    bool Ok() const { return m_ok; }
    size_t Remaining() const { return m_bytes.size() - m_pos; }

private:
    bool ReadBytes(void* out, size_t size);
    bool ReadLength(uint64_t& length, bool& wide);

    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
    bool m_ok = true;
};

struct AlarmFileVersion
{
    int major = 0;
    int minor = 0;
};

// "Quillfen QFAlarm file v.%d.%d ".
std::string AlarmFileHeader(int major, int minor);
// The version named after the first "v." of a header; 0.0 when "v." is missing or starts the
// text, and 0 for a number that cannot be read.
AlarmFileVersion ParseAlarmFileVersion(const std::string& header);

// One record in the layout of a major version (versions above 5 use the layout of 5).
void WriteAlarm(ArchiveWriter& out, const Alarm& alarm, int major);
// Reads the fields the version holds over alarm; false when the bytes ran out.
bool ReadAlarm(ArchiveReader& in, Alarm& alarm, int major);

// Header, count and records. False when the sink failed.
bool WriteAlarmFile(ByteSink& sink, const std::vector<Alarm>& alarms, int major, int minor);
// Every record read completely before the end or the first damage. Fields the version does
// not hold keep the values of the model (the program gives a new alarm), but for the snooze,
// which is 0 then; a snooze that is not one of the choices reads as 0 too.
std::vector<Alarm> ReadAlarmFile(std::span<const uint8_t> bytes, const Alarm& model);

// UTF-16LE units to UTF-8; surrogate pairs are joined and stray units become U+FFFD.
std::string Utf16LeToUtf8(const uint8_t* data, size_t units);
