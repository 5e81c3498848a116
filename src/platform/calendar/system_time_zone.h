// SPDX-License-Identifier: GPL-3.0-or-later
// system_time_zone.h - the name of the system's time zone.
#pragma once

#include <string>

// The location of the local time zone ("Europe/Berlin"): from TZ, else /etc/timezone, else the
// target of the /etc/localtime link; empty when none of them names one.
std::string SystemTimeZoneName();
