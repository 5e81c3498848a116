// busy_flag.h - the process-wide busy flag: while it is set the heartbeat does nothing.
#pragma once

// 0 or 1. Set around every operation that runs a modal loop, hides or shows the main window
// or drags it, so that no alarm is examined twice and no alarm array changes under a scan.
int& BusyFlag();

// Sets the busy flag for the life of the object and clears it at the end.
class BusyScope
{
public:
    BusyScope() { BusyFlag() = 1; }
    ~BusyScope() { BusyFlag() = 0; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};
