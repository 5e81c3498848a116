// clock.h - the process clock: where "now" comes from. Tests replace it with a fake.
#pragma once

#include "model/ole_date_time.h"

class IClock
{
public:
    virtual ~IClock() = default;
    // The current local date and time, to the second.
    virtual COleDateTime Now() const = 0;
    // Minutes by which local time is ahead of universal time now; it changes when daylight
    // saving begins or ends.
    virtual int UtcOffsetMinutes() const { return 0; }
};

// The local wall clock of the machine.
class SystemClock : public IClock
{
public:
    COleDateTime Now() const override;
    int UtcOffsetMinutes() const override;
};

// The process clock: the system clock unless a test has installed another.
IClock& Clock();
// Installs a clock for the whole process; nullptr restores the system clock.
void SetClock(IClock* clock);

// A clock that says what it is told, for tests and simulations.
class FixedClock : public IClock
{
public:
    explicit FixedClock(COleDateTime now = {}) : m_now(now) {}
    COleDateTime Now() const override { return m_now; }
    void Set(const COleDateTime& now) { m_now = now; }
    void Advance(long seconds) { m_now += COleDateTimeSpan(0, 0, 0, static_cast<int>(seconds)); }

private:
    COleDateTime m_now;
};

// Installs a clock for the life of the object (tests).
class ScopedClock
{
public:
    explicit ScopedClock(IClock& clock) { SetClock(&clock); }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
