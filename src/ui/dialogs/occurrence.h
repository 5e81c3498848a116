// SPDX-License-Identifier: GPL-3.0-or-later
// occurrence.h - the choices of the alarm dialog's "Occurs:" box and the kind bits they stand for.
#pragma once

#include "core/model/recurrence.h"

#include <QStringList>
#include <cstdint>

// "Once", "Daily", "Weekly", "Monthly", "Yearly", in the order of PeriodKind.
QStringList OccurrenceTexts();
// The choice of a record's period bits: the first kind bit set of daily, weekly, monthly and
// yearly; PeriodOnce when none is set.
int OccurrenceIndexOf(uint32_t periodFlags);
// The kind bit of a choice; 0 for "Once".
uint32_t KindBitOf(int occurrenceIndex);
