// SPDX-License-Identifier: GPL-3.0-or-later
// clock_change_watch.cpp - a timerfd armed with TFD_TIMER_CANCEL_ON_SET: its read fails with
// ECANCELED once the real-time clock has been set (by the user, NTP stepping it, or a resume).
#include "platform/clock_change_watch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
// Ten years ahead: the timer is there to be cancelled, not to expire.
constexpr time_t kFarAheadSeconds = 10L * 365 * 24 * 3600;
} // namespace

ClockChangeWatch::ClockChangeWatch(QObject* parent) : QObject(parent)
{
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    if (!Arm()) {
        close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(static_cast<qintptr>(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { OnReadable(); });
}

ClockChangeWatch::~ClockChangeWatch()
{
    delete m_notifier;
    if (m_fd >= 0)
        close(m_fd);
}

bool ClockChangeWatch::Arm()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    itimerspec farAhead{};
    farAhead.it_value.tv_sec = now.tv_sec + kFarAheadSeconds;
    return timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farAhead, nullptr) == 0;
}

void ClockChangeWatch::OnReadable()
{
    std::uint64_t expirations = 0;
    const ssize_t got = read(m_fd, &expirations, sizeof expirations);
    const bool changed = got < 0 && errno == ECANCELED;
    if (got < 0 && errno == EAGAIN)
        return;
    // A cancelled timer stays cancelled until it is set again; an expired one is set anew too.
    Arm();
    if (changed)
        emit clockChanged();
}
