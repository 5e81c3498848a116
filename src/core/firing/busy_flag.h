// busy_flag.h - the process-wide busy flag: while it is set the heartbeat does nothing.
#pragma once

// The number of busy operations under way; 0 when none. Set around every operation that runs a
// modal loop, hides or shows the main window or drags it, so that no alarm is examined twice and
// no alarm array changes under a scan.
int& BusyFlag();

// Holds the busy flag for the life of the object. Scopes nest: the flag stays set until the last
// one ends, so a Show or a drag inside an open dialog does not let the heartbeat in.
class BusyScope
{
public:
    BusyScope() { ++BusyFlag(); }
    ~BusyScope()
    {
        if (BusyFlag() > 0)
            --BusyFlag();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
