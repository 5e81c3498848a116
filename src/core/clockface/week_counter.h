// SPDX-License-Identifier: GPL-3.0-or-later
// week_counter.h - the week number of a date, counted from a week start the user chooses.
//
// Week starts are Sundays (weekStart 0) or Mondays (any other value). The weeks of a year are
// listed from the first week start after 24 December of the year before; firstWeekNum says which
// entry of that list (counted from 1) is week 1. A date with a time of day belongs to the week
// that holds it; a date at exactly midnight belongs to the week that holds the day before, so
// midnight on a week-start day still counts to the week before.
#pragma once

#include "core/model/date_time.h"

#include <string>

// The day number (days from 30 December 1899) of the date rounded up to a day boundary: the
// date's own day at exactly midnight, otherwise the day after. 0 for a date that is not valid.
long DayCeiling(const DateTime& date);

// Dates before the chosen week 1 give 0 or negative numbers; a date that is not valid gives 0.
int WeekNumber(const DateTime& date, int weekStart, int firstWeekNum);
// "Week: %d"
std::string WeekText(int week);
