// msg.cpp - the alarm record: new alarms from the presetting, copies, equality and its texts.
#include "model/msg.h"

#include <string>
#include <utility>

namespace {
// Units of the key in PeriodicalSortKey: each month counts as 31 days and a year slot as 12 * 31 =
// 372 days, so no real day of a month runs into the next month.
constexpr long kMinutesPerDay = 1440;
constexpr long kMinutesIn31Days = 31 * kMinutesPerDay;
constexpr long kMinutesIn372Days = 372 * kMinutesPerDay;
constexpr size_t kDisplayTextLength = 50;

COleDateTime OneSecondPastMidnight(const COleDateTime& t)
{
    return t.AtTime(0, 0, 1);
}

// "%02d" of the number, without a formatter: the tray's due list makes many of these each second.
std::string TwoDigits(int n)
{
    // Numbers outside two digits are written in full, so the (-1, -1) time shows as "-1:-1" rather
    // than as stray characters.
    if (n < 0 || n > 99)
        return std::to_string(n);
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

bool IsUtf8Continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Base of a weekly key: the first weekday set from Sunday, or the group before them all.
long WeeklyBase(uint32_t periodFlags)
{
    // Only the lowest weekday set counts: Monday and Friday give day = 1 and so slot 22, while
    // Saturday alone gives slot 27.
    for (int day = 0; day < 7; ++day) {
        if (periodFlags & (PeriodFlag::Sunday << day))
            return (21 + day) * kMinutesIn372Days;
    }
    return 20 * kMinutesIn372Days;
}
} // namespace

// Counts a character at each byte that is not a continuation byte and cuts just before character n
// + 1, so a multi-byte character is never split. With n = 1, "éa" is cut at byte 2 and keeps both
// bytes of "é".
std::string Utf8Left(const std::string& text, size_t n)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsUtf8Continuation(static_cast<unsigned char>(text[i])))
            continue;
        if (characters == n)
            return text.substr(0, i);
        ++characters;
    }
    return text;
}

CMsg::CMsg() : CMsg(-1, -1) {}

CMsg::CMsg(int hour, int minute)
    : tmAlarm(hour, minute), tmLastRing(hour, minute), sPresetSection("MsgPresetting")
{}

// Start and end share one time of day, which puts them exactly 1825 days (5 * 365) apart. dtDate
// is not set here; CMsgStore::AddPeriodical sets it when the alarm is filed.
CMsg newAlarm(const AlarmPresetting& presetting, const COleDateTime& now, CHourMinute time)
{
    CMsg msg(time.nHour, time.nMinute);
    msg.dtStart = OneSecondPastMidnight(now);
    msg.dtEnd = OneSecondPastMidnight(now + COleDateTimeSpan(1825.0));
    msg.nFlags = presetting.flags;
    msg.nSnoozeMinutes = presetting.snoozeMinutes;
    msg.sText = presetting.text;
    msg.sSoundFile = presetting.soundFile;
    msg.sMusicFile = presetting.musicFile;
    msg.sRunFile = presetting.runFile;
    return msg;
}

// One field list for copies and moves; sPresetSection belongs to the constructed object only.
template <class Source> void CMsg::Transfer(CMsg& to, Source&& from)
{
    // A field missing from this list is silently lost in each copy, move and assignment.
    to.nFlags = from.nFlags;
    to.nSnoozeMinutes = from.nSnoozeMinutes;
    to.tmAlarm = from.tmAlarm;
    to.tmLastRing = from.tmLastRing;
    // Forwarding the same source repeatedly is sound because each line takes a different member:
    // an rvalue source gives up its strings, a const one is copied.
    to.sText = std::forward<Source>(from).sText;
    to.sSoundFile = std::forward<Source>(from).sSoundFile;
    to.sRunFile = std::forward<Source>(from).sRunFile;
    to.sMusicFile = std::forward<Source>(from).sMusicFile;
    to.nPeriodFlags = from.nPeriodFlags;
    to.dtDate = from.dtDate;
    to.dtStart = from.dtStart;
    to.dtEnd = from.dtEnd;
    to.nEndType = from.nEndType;
    to.nInterval = from.nInterval;
    to.nEventCount = from.nEventCount;
    to.nMonthDay = from.nMonthDay;
}

CMsg::CMsg(const CMsg& other)
{
    Transfer(*this, other);
}

CMsg& CMsg::operator=(const CMsg& other)
{
    if (this != &other)
        Transfer(*this, other);
    return *this;
}

CMsg::CMsg(CMsg&& other) noexcept
{
    Transfer(*this, std::move(other));
}

CMsg& CMsg::operator=(CMsg&& other) noexcept
{
    // Without this test a self-move would move each string onto itself and could lose its text.
    if (this != &other)
        Transfer(*this, std::move(other));
    return *this;
}

// CMsgStore::Delete and Edit find a record through this. Snooze, interval, last ring, start and
// end are not compared, so changing them keeps the record findable, whereas a changed flag such as
// Done does not.
bool CMsg::operator==(const CMsg& other) const
{
    return nPeriodFlags == other.nPeriodFlags && nFlags == other.nFlags && tmAlarm == other.tmAlarm &&
           sText == other.sText && sMusicFile == other.sMusicFile && sRunFile == other.sRunFile &&
           sSoundFile == other.sSoundFile && dtDate == other.dtDate;
}

// CMsgStore::UpcomingText sorts these lines as text, so the zero-padded "HH:MM " must stay in
// front.
std::string CMsg::DisplayLine() const
{
    std::string text = Utf8Left(sText, kDisplayTextLength);
    if (text.empty())
        text = "No text";
    std::string line = TwoDigits(tmAlarm.nHour) + ':' + TwoDigits(tmAlarm.nMinute) + ' ' + text;
    if (nSnoozeMinutes != 0)
        line += " Z.z.z";
    return line;
}

std::string CMsg::PeriodName() const
{
    std::string name = "Once";
    if (nPeriodFlags & PeriodFlag::Daily)
        name = "Daily";
    else if (nPeriodFlags & PeriodFlag::Weekly)
        name = "Weekly";
    else if (nPeriodFlags & PeriodFlag::Monthly)
        name = "Monthly";
    else if (nPeriodFlags & PeriodFlag::Yearly)
        name = "Yearly";
    // An interval of 2 on a weekly alarm gives "Weekly*2"; 1 adds nothing.
    if (nInterval != 1) {
        name += '*';
        name += std::to_string(nInterval);
    }
    return name;
}

// The kind picks a slot (daily 10, weekly 20 to 27, monthly 30, yearly 40), then month, day and
// time order alarms within it. Yearly on 15 March at 07:30 gives 21427200 + 133920 + 21600 + 450 =
// 21583170.
long CMsg::PeriodicalSortKey() const
{
    if (!IsPeriodical())
        return -1;
    long base = 0, month = 0, day = 0;
    if (nPeriodFlags & PeriodFlag::Daily) {
        base = 10 * kMinutesIn372Days;
    } else if (nPeriodFlags & PeriodFlag::Weekly) {
        base = WeeklyBase(nPeriodFlags);
    } else if (nPeriodFlags & PeriodFlag::Monthly) {
        base = 30 * kMinutesIn372Days;
        day = dtDate.GetDay();
    } else {
        base = 40 * kMinutesIn372Days;
        month = dtDate.GetMonth();
        day = dtDate.GetDay();
    }
    return base + month * kMinutesIn31Days + day * kMinutesPerDay + tmAlarm.MinutesOfDay();
}
