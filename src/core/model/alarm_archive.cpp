// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_archive.cpp - reading and writing the alarm file byte layout.
#include "core/model/alarm_archive.h"

#include "core/model/snooze_choices.h"
#include "core/model/text_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Turns alarms into the bytes of an alarm file and back. Writing goes through a fixed buffer into
// a sink, reading walks over a span of bytes, and both remember their first failure, so a run of
// calls can be checked once at the end. WriteAlarm() and ReadAlarm() must keep the same field
// order and version conditions, since the records carry no field marks. Buffered bytes reach the
// sink only when the buffer fills or Flush() is called.
constexpr uint8_t kLongPrefix = 0xFF;
constexpr uint16_t kWideMarker = 0xFFFE;
constexpr uint16_t kLongerPrefix = 0xFFFF;
constexpr uint32_t kReplacement = 0xFFFD;

// Each following byte carries six bits: U+20AC becomes E2 82 AC. The caller replaces stray
// surrogates before they get here.
void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool MemorySink::Write(const uint8_t* data, size_t size)
{
    m_bytes.insert(m_bytes.end(), data, data + size);
    return true;
}

void ArchiveWriter::WriteBytes(const uint8_t* data, size_t size)
{
    // Data larger than the free space is split: 5000 bytes into an empty buffer copy 4096, flush,
    // then leave 904 buffered.
    while (m_ok && size > 0) {
        if (m_used == kBufferSize && !Flush())
            return;
        const size_t n = std::min(size, kBufferSize - m_used);
        std::memcpy(m_buffer + m_used, data, n);
        m_used += n;
        data += n;
        size -= n;
    }
}

bool ArchiveWriter::Flush()
{
    if (m_ok && m_used > 0)
        m_ok = m_sink.Write(m_buffer, m_used);
    // The buffer is emptied even after a failure; its bytes are dropped and not tried again.
    m_used = 0;
    return m_ok;
}

void ArchiveWriter::WriteU8(uint8_t value)
{
    WriteBytes(&value, 1);
}

void ArchiveWriter::WriteU16(uint16_t value)
{
    // Shifting fixes the order as low byte first whatever the machine's own: 0x1234 is written as
    // 34 12.
    const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    WriteBytes(b, sizeof b);
}

void ArchiveWriter::WriteU32(uint32_t value)
{
    const uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    WriteBytes(b, sizeof b);
}

void ArchiveWriter::WriteDouble(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    // Low half first, so the eight bytes together are little-endian; ReadDouble() joins them in
    // the same order.
    WriteU32(static_cast<uint32_t>(bits));
    WriteU32(static_cast<uint32_t>(bits >> 32));
}

void ArchiveWriter::WriteText(const std::string& text)
{
    const size_t length = text.size();
    // Each form stops short of the values that mark the next: 254 bytes take the prefix FE, 255
    // take FF FF 00, and 65534 takes the 7-byte form, because FF FE FF would read as the UTF-16
    // marker.
    if (length < kLongPrefix) {
        WriteU8(static_cast<uint8_t>(length));
    } else if (length < kWideMarker) {
        WriteU8(kLongPrefix);
        WriteU16(static_cast<uint16_t>(length));
    } else if (length < 0xFFFFFFFFu) {
        WriteU8(kLongPrefix);
        WriteU16(kLongerPrefix);
        WriteU32(static_cast<uint32_t>(length));
    } else {
        m_ok = false; // no prefix can say this length
        return;
    }
    WriteBytes(reinterpret_cast<const uint8_t*>(text.data()), length);
}

void ArchiveWriter::WriteDateTime(const DateTime& value)
{
    // The double is written whatever the status, so a date-time takes 12 bytes in every case.
    WriteI32(value.GetStatus());
    WriteDouble(value.m_dt);
}

bool ArchiveReader::ReadBytes(void* out, size_t size)
{
    // Comparing with what remains, rather than adding to m_pos, cannot overflow. On failure
    // neither the position nor the output changes.
    if (!m_ok || size > Remaining())
        return m_ok = false;
    std::memcpy(out, m_bytes.data() + m_pos, size);
    m_pos += size;
    return true;
}

bool ArchiveReader::ReadU8(uint8_t& value)
{
    return ReadBytes(&value, 1);
}

bool ArchiveReader::ReadU16(uint16_t& value)
{
    uint8_t b[2];
    if (!ReadBytes(b, sizeof b))
        return false;
    value = static_cast<uint16_t>(b[0] | b[1] << 8);
    return true;
}

bool ArchiveReader::ReadU32(uint32_t& value)
{
    uint8_t b[4];
    if (!ReadBytes(b, sizeof b))
        return false;
    value = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
            static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    return true;
}

bool ArchiveReader::ReadI32(int32_t& value)
{
    uint32_t raw;
    // On failure the caller's value stays as it was, as in the other number reads.
    if (!ReadU32(raw))
        return false;
    value = static_cast<int32_t>(raw);
    return true;
}

bool ArchiveReader::ReadDouble(double& value)
{
    uint32_t low, high;
    if (!ReadU32(low) || !ReadU32(high))
        return false;
    value = std::bit_cast<double>(static_cast<uint64_t>(high) << 32 | low);
    return true;
}

bool ArchiveReader::ReadLength(uint64_t& length, bool& wide)
{
    wide = false;
    for (;;) {
        uint8_t b;
        if (!ReadU8(b))
            return false;
        if (b < kLongPrefix) {
            length = b;
            return true;
        }
        uint16_t w;
        if (!ReadU16(w))
            return false;
        // The marker counts only once. A second 0xFFFE falls through and is taken as the length
        // 65534, so the loop runs at most twice.
        if (w == kWideMarker && !wide) {
            wide = true; // the real prefix follows
            continue;
        }
        if (w < kLongerPrefix) {
            length = w;
            return true;
        }
        uint32_t dw;
        if (!ReadU32(dw))
            return false;
        length = dw;
        return true;
    }
}

bool ArchiveReader::ReadText(std::string& text)
{
    uint64_t length;
    bool wide;
    if (!ReadLength(length, wide))
        return false;
    // In 64 bits even the largest 32-bit count can be doubled without overflow.
    const uint64_t bytes = wide ? length * 2 : length;
    // Checked before any text is allocated, so a damaged length cannot ask for more than the
    // buffer holds.
    if (bytes > Remaining())
        return m_ok = false;
    const uint8_t* data = m_bytes.data() + m_pos;
    if (wide)
        text = Utf16LeToUtf8(data, static_cast<size_t>(length));
    else
        text.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    m_pos += static_cast<size_t>(bytes);
    return true;
}

bool ArchiveReader::ReadDateTime(DateTime& value)
{
    int32_t status;
    double dt;
    if (!ReadI32(status) || !ReadDouble(dt))
        return false;
    // An unknown status becomes invalid, so that no value outside the enumeration gets into a
    // DateTime; the double is kept as read.
    const bool known = status == DateTime::valid || status == DateTime::invalid || status == DateTime::null;
    const auto kept = known ? static_cast<DateTime::DateTimeStatus>(status) : DateTime::invalid;
    value = DateTime(dt, kept);
    return true;
}

std::string Utf16LeToUtf8(const uint8_t* data, size_t units)
{
    std::string out;
    // Enough for plain ASCII, one byte per unit; other text may make the string grow.
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = static_cast<uint32_t>(data[2 * i] | data[2 * i + 1] << 8);
        // A high surrogate as the last unit has no partner to look at and is replaced below. D83D
        // followed by DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const uint32_t next = static_cast<uint32_t>(data[2 * i + 2] | data[2 * i + 3] << 8);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
                // Steps over the low half, in addition to the loop's own step.
                ++i;
                continue;
            }
        }
        AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    return out;
}

std::string AlarmFileHeader(int major, int minor)
{
    return "Quillfen QFAlarm file v." + std::to_string(major) + "." + std::to_string(minor) + " ";
}

AlarmFileVersion ParseAlarmFileVersion(const std::string& header)
{
    AlarmFileVersion version;
    const size_t at = header.find("v.");
    if (at == std::string::npos || at == 0)
        return version;
    std::string rest = header.substr(at + 2);
    // Sets the two numbers apart for scanning: "5.0 " becomes "5 0 ". The minor number is tried
    // only when the major one could be read.
    std::replace(rest.begin(), rest.end(), '.', ' ');
    size_t pos = 0;
    if (ScanInt(rest, pos, version.major))
        ScanInt(rest, pos, version.minor);
    return version;
}

void WriteAlarm(ArchiveWriter& out, const Alarm& alarm, int major)
{
    out.WriteU32(alarm.periodFlags);
    out.WriteU32(alarm.flags);
    out.WriteI32(alarm.time.hour);
    out.WriteI32(alarm.time.minute);
    out.WriteText(alarm.text);
    out.WriteText(alarm.musicFile);
    out.WriteText(alarm.runFile);
    out.WriteDateTime(alarm.date);
    // The layouts build on each other: below 4 a record ends with the date, 4 adds these fields,
    // and 5 adds the ones after them.
    if (major >= 4) {
        out.WriteI32(alarm.snoozeMinutes);
        out.WriteI32(alarm.lastRing.hour);
        out.WriteI32(alarm.lastRing.minute);
        out.WriteText(alarm.soundFile);
    }
    if (major >= 5) {
        out.WriteDateTime(alarm.start);
        out.WriteDateTime(alarm.end);
        out.WriteI32(alarm.endType);
        out.WriteI32(alarm.interval);
        out.WriteI32(alarm.eventCount);
        out.WriteI32(alarm.monthDay);
    }
}

// The single results are ignored here. After a failure the fields already read stay changed, so
// the alarm is then a mix of old and new values.
bool ReadAlarm(ArchiveReader& in, Alarm& alarm, int major)
{
    in.ReadU32(alarm.periodFlags);
    in.ReadU32(alarm.flags);
    in.ReadI32(alarm.time.hour);
    in.ReadI32(alarm.time.minute);
    in.ReadText(alarm.text);
    in.ReadText(alarm.musicFile);
    in.ReadText(alarm.runFile);
    in.ReadDateTime(alarm.date);
    if (major >= 4) {
        in.ReadI32(alarm.snoozeMinutes);
        in.ReadI32(alarm.lastRing.hour);
        in.ReadI32(alarm.lastRing.minute);
        in.ReadText(alarm.soundFile);
    }
    if (major >= 5) {
        in.ReadDateTime(alarm.start);
        in.ReadDateTime(alarm.end);
        in.ReadI32(alarm.endType);
        in.ReadI32(alarm.interval);
        in.ReadI32(alarm.eventCount);
        in.ReadI32(alarm.monthDay);
    }
    return in.Ok(); // a failed read fails every later one, so one check at the end suffices
}

bool WriteAlarmFile(ByteSink& sink, const std::vector<Alarm>& alarms, int major, int minor)
{
    ArchiveWriter out(sink);
    out.WriteText(AlarmFileHeader(major, minor));
    // Returning before the flush leaves the short header in the buffer, so the sink gets nothing.
    if (alarms.size() > static_cast<size_t>(INT32_MAX))
        return false;
    out.WriteI32(static_cast<int32_t>(alarms.size()));
    for (const Alarm& alarm : alarms)
        WriteAlarm(out, alarm, major);
    // Without this the last part of the file, or all of a small one, would stay in the buffer.
    return out.Flush();
}

std::vector<Alarm> ReadAlarmFile(std::span<const uint8_t> bytes, const Alarm& model)
{
    std::vector<Alarm> alarms;
    ArchiveReader in(bytes);
    std::string header;
    int32_t count = 0;
    // Without a readable header text and count the result is empty. The header's wording is not
    // checked; one without a version reads as major 0, the shortest layout.
    if (!in.ReadText(header) || !in.ReadI32(count))
        return alarms;
    const int major = ParseAlarmFileVersion(header).major;

    Alarm blank(model);
    blank.snoozeMinutes = 0;
    // Each record starts from a copy of blank. The texts that every record of the version reads
    // are left empty there: copied from the presetting only to be read over, each would cost an
    // allocation per record.
    blank.text.clear();
    blank.musicFile.clear();
    blank.runFile.clear();
    // Below version 4 the record holds no sound file, so the model's stays in place.
    if (major >= 4)
        blank.soundFile.clear();
    // Room for the count the file gives, as far as its bytes can hold that many records.
    constexpr std::size_t kLeastRecordBytes = 16;
    // The count is not relied on for memory: a count of 1000000 in a file of 1600 bytes reserves
    // 100 records. A negative count reserves none and skips the loop.
    alarms.reserve(std::min<std::size_t>(count > 0 ? static_cast<std::size_t>(count) : 0,
                                         bytes.size() / kLeastRecordBytes));
    for (int32_t i = 0; i < count; ++i) {
        Alarm alarm(blank);
        // The half-read record is dropped; the complete ones before it are returned.
        if (!ReadAlarm(in, alarm, major))
            break;
        if (!SnoozeChoices::IsSnoozeValue(alarm.snoozeMinutes))
            alarm.snoozeMinutes = 0;
        alarms.push_back(std::move(alarm));
    }
    return alarms;
}
