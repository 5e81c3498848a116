// clock.h - the process clock: where "now" comes from. Tests replace it with a fake.
#pragma once

#include "core/model/date_time.h"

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
};

// The process clock: the system clock unless a test has installed another.
Clock& ProcessClock();
// Installs a clock for the whole process; nullptr restores the system clock.
void SetClock(Clock* clock);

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

// Installs a clock for the life of the object (tests).
class ScopedClock
{
public:
    explicit ScopedClock(Clock& clock) { SetClock(&clock); }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
