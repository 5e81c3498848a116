// alarm_archive.cpp - reading and writing the alarm file byte layout.
#include "model/alarm_archive.h"

#include "model/snooze_collection.h"
#include "model/text_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr uint8_t kLongPrefix = 0xFF;
constexpr uint16_t kWideMarker = 0xFFFE;
constexpr uint16_t kLongerPrefix = 0xFFFF;
constexpr uint32_t kReplacement = 0xFFFD;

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

void CArchiveWriter::WriteBytes(const uint8_t* data, size_t size)
{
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

bool CArchiveWriter::Flush()
{
    if (m_ok && m_used > 0)
        m_ok = m_sink.Write(m_buffer, m_used);
    m_used = 0;
    return m_ok;
}

void CArchiveWriter::WriteU8(uint8_t value)
{
    WriteBytes(&value, 1);
}

void CArchiveWriter::WriteU16(uint16_t value)
{
    const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    WriteBytes(b, sizeof b);
}

void CArchiveWriter::WriteU32(uint32_t value)
{
    const uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    WriteBytes(b, sizeof b);
}

void CArchiveWriter::WriteDouble(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    WriteU32(static_cast<uint32_t>(bits));
    WriteU32(static_cast<uint32_t>(bits >> 32));
}

void CArchiveWriter::WriteText(const std::string& text)
{
    const size_t length = text.size();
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

void CArchiveWriter::WriteDateTime(const COleDateTime& value)
{
    WriteI32(value.GetStatus());
    WriteDouble(value.m_dt);
}

bool CArchiveReader::ReadBytes(void* out, size_t size)
{
    if (!m_ok || size > Remaining())
        return m_ok = false;
    std::memcpy(out, m_bytes.data() + m_pos, size);
    m_pos += size;
    return true;
}

bool CArchiveReader::ReadU8(uint8_t& value)
{
    return ReadBytes(&value, 1);
}

bool CArchiveReader::ReadU16(uint16_t& value)
{
    uint8_t b[2];
    if (!ReadBytes(b, sizeof b))
        return false;
    value = static_cast<uint16_t>(b[0] | b[1] << 8);
    return true;
}

bool CArchiveReader::ReadU32(uint32_t& value)
{
    uint8_t b[4];
    if (!ReadBytes(b, sizeof b))
        return false;
    value = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
            static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    return true;
}

bool CArchiveReader::ReadI32(int32_t& value)
{
    uint32_t raw;
    if (!ReadU32(raw))
        return false;
    value = static_cast<int32_t>(raw);
    return true;
}

bool CArchiveReader::ReadDouble(double& value)
{
    uint32_t low, high;
    if (!ReadU32(low) || !ReadU32(high))
        return false;
    value = std::bit_cast<double>(static_cast<uint64_t>(high) << 32 | low);
    return true;
}

bool CArchiveReader::ReadLength(uint64_t& length, bool& wide)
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

bool CArchiveReader::ReadText(std::string& text)
{
    uint64_t length;
    bool wide;
    if (!ReadLength(length, wide))
        return false;
    const uint64_t bytes = wide ? length * 2 : length;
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

bool CArchiveReader::ReadDateTime(COleDateTime& value)
{
    int32_t status;
    double dt;
    if (!ReadI32(status) || !ReadDouble(dt))
        return false;
    const bool known =
        status == COleDateTime::valid || status == COleDateTime::invalid || status == COleDateTime::null;
    const auto kept = known ? static_cast<COleDateTime::DateTimeStatus>(status) : COleDateTime::invalid;
    value = COleDateTime(dt, kept);
    return true;
}

std::string Utf16LeToUtf8(const uint8_t* data, size_t units)
{
    std::string out;
    out.reserve(units);
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = static_cast<uint32_t>(data[2 * i] | data[2 * i + 1] << 8);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const uint32_t next = static_cast<uint32_t>(data[2 * i + 2] | data[2 * i + 3] << 8);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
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
    std::replace(rest.begin(), rest.end(), '.', ' ');
    size_t pos = 0;
    if (ScanInt(rest, pos, version.major))
        ScanInt(rest, pos, version.minor);
    return version;
}

void WriteMsg(CArchiveWriter& out, const CMsg& msg, int major)
{
    out.WriteU32(msg.nPeriodFlags);
    out.WriteU32(msg.nFlags);
    out.WriteI32(msg.tmAlarm.nHour);
    out.WriteI32(msg.tmAlarm.nMinute);
    out.WriteText(msg.sText);
    out.WriteText(msg.sMusicFile);
    out.WriteText(msg.sRunFile);
    out.WriteDateTime(msg.dtDate);
    if (major >= 4) {
        out.WriteI32(msg.nSnoozeMinutes);
        out.WriteI32(msg.tmLastRing.nHour);
        out.WriteI32(msg.tmLastRing.nMinute);
        out.WriteText(msg.sSoundFile);
    }
    if (major >= 5) {
        out.WriteDateTime(msg.dtStart);
        out.WriteDateTime(msg.dtEnd);
        out.WriteI32(msg.nEndType);
        out.WriteI32(msg.nInterval);
        out.WriteI32(msg.nEventCount);
        out.WriteI32(msg.nMonthDay);
    }
}

bool ReadMsg(CArchiveReader& in, CMsg& msg, int major)
{
    in.ReadU32(msg.nPeriodFlags);
    in.ReadU32(msg.nFlags);
    in.ReadI32(msg.tmAlarm.nHour);
    in.ReadI32(msg.tmAlarm.nMinute);
    in.ReadText(msg.sText);
    in.ReadText(msg.sMusicFile);
    in.ReadText(msg.sRunFile);
    in.ReadDateTime(msg.dtDate);
    if (major >= 4) {
        in.ReadI32(msg.nSnoozeMinutes);
        in.ReadI32(msg.tmLastRing.nHour);
        in.ReadI32(msg.tmLastRing.nMinute);
        in.ReadText(msg.sSoundFile);
    }
    if (major >= 5) {
        in.ReadDateTime(msg.dtStart);
        in.ReadDateTime(msg.dtEnd);
        in.ReadI32(msg.nEndType);
        in.ReadI32(msg.nInterval);
        in.ReadI32(msg.nEventCount);
        in.ReadI32(msg.nMonthDay);
    }
    return in.Ok(); // a failed read fails every later one, so one check at the end suffices
}

bool WriteAlarmFile(IByteSink& sink, const std::vector<CMsg>& msgs, int major, int minor)
{
    CArchiveWriter out(sink);
    out.WriteText(AlarmFileHeader(major, minor));
    if (msgs.size() > static_cast<size_t>(INT32_MAX))
        return false;
    out.WriteI32(static_cast<int32_t>(msgs.size()));
    for (const CMsg& msg : msgs)
        WriteMsg(out, msg, major);
    return out.Flush();
}

std::vector<CMsg> ReadAlarmFile(std::span<const uint8_t> bytes, const CMsg& model)
{
    std::vector<CMsg> msgs;
    CArchiveReader in(bytes);
    std::string header;
    int32_t count = 0;
    if (!in.ReadText(header) || !in.ReadI32(count))
        return msgs;
    const int major = ParseAlarmFileVersion(header).major;

    CMsg blank(model);
    blank.nSnoozeMinutes = 0;
    for (int32_t i = 0; i < count; ++i) {
        CMsg msg(blank);
        if (!ReadMsg(in, msg, major))
            break;
        if (!CSnoozeCollection::IsSnoozeValue(msg.nSnoozeMinutes))
            msg.nSnoozeMinutes = 0;
        msgs.push_back(std::move(msg));
    }
    return msgs;
}
