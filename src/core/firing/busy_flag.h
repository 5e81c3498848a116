// SPDX-License-Identifier: GPL-3.0-or-later
// busy_flag.h - the busy state: while it is set the heartbeat does nothing.
#pragma once

// The number of busy operations under way; none when idle. Held around every operation that runs
// a modal loop, hides or shows the main window or drags it, so that no alarm is examined twice
// and no alarm array changes under a scan. The main window owns one and hands it to its heartbeat
// and to the parts that mark themselves busy.
class BusyState
{
public:
    BusyState() = default;
    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

    bool Busy() const { return m_depth > 0; }
    // How many scopes are open now.
    int Depth() const { return m_depth; }

private:
    friend class BusyScope;
    int m_depth = 0;
};

// Holds the busy state for the life of the object. Scopes nest: the state stays busy until the
// last one ends, so a Show or a drag inside an open dialog does not let the heartbeat in.
class BusyScope
{
public:
    explicit BusyScope(BusyState& state) : m_state(state) { ++m_state.m_depth; }
    ~BusyScope() { --m_state.m_depth; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyState& m_state;
};
