// SPDX-License-Identifier: GPL-3.0-or-later
// sample_alarms.h - the small alarms and dates the store and list tests build their cases from.
#pragma once

#include "core/model/alarm.h"
#include "core/model/date_time.h"

#include <cstdint>
#include <string>

namespace sample_alarms {

// The period flag of a weekday: Sunday's shifted by the day's place in the week.
inline constexpr uint32_t kWednesday = PeriodFlag::Sunday << 3;
inline constexpr uint32_t kThursday = PeriodFlag::Sunday << 4;
inline constexpr uint32_t kFriday = PeriodFlag::Sunday << 5;

// An alarm with a message at h:m; a periodical one (period flags given) starts from `date`.
inline Alarm MakeAlarm(int h, int m, const std::string& text = "", uint32_t period = 0, DateTime date = {})
{
    Alarm alarm(h, m);
    alarm.text = text;
    alarm.periodFlags = period;
    if (period)
        alarm.date = date;
    return alarm;
}

// The day at 00:00:00.
inline DateTime Day(int y, int mo, int d)
{
    return DateTime(y, mo, d, 0, 0, 0);
}

} // namespace sample_alarms
