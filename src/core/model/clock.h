// SPDX-License-Identifier: GPL-3.0-or-later
// clock.h - where "now" comes from: the program passes its clock to whatever reads the time;
// tests pass a fixed one.
#pragma once

#include "core/model/date_time.h"

#include <ctime>

class Clock
{
public:
    virtual ~Clock() = default;
    // The current local date and time, to the second.
    virtual DateTime Now() const = 0;
    // Minutes by which local time is ahead of universal time now; it changes when daylight
    // saving begins or ends.
    virtual int UtcOffsetMinutes() const { return 0; }
};

// The local wall clock of the machine.
class SystemClock : public Clock
{
public:
    DateTime Now() const override;
    int UtcOffsetMinutes() const override;
    // The local time of a moment in the machine's time zone. The zone is read again whenever the
    // moment lies in another minute than the one asked for before on the same thread: a change of
    // the zone shows from the next minute on.
    static DateTime LocalTimeAt(std::time_t t);
};

// A clock that says what it is told, for tests and simulations.
class FixedClock : public Clock
{
public:
    explicit FixedClock(DateTime now = {}) : m_now(now) {}
    DateTime Now() const override { return m_now; }
    void Set(const DateTime& now) { m_now = now; }
    void Advance(long seconds) { m_now += TimeSpan(0, 0, 0, static_cast<int>(seconds)); }

private:
    DateTime m_now;
};
