// SPDX-License-Identifier: GPL-3.0-or-later
// occurrence.cpp - occurrence choices and kind bits.
#include "ui/dialogs/occurrence.h"

#include "core/model/alarm.h"

// Translates between the index of an occurrence choice, its text and its kind bit; all three
// depend on the numbering of PeriodKind.
QStringList OccurrenceTexts()
{
    return {QStringLiteral("Once"), QStringLiteral("Daily"), QStringLiteral("Weekly"),
            QStringLiteral("Monthly"), QStringLiteral("Yearly")};
}

int OccurrenceIndexOf(uint32_t periodFlags)
{
    for (int index = PeriodDaily; index <= PeriodYearly; ++index)
        if (periodFlags & KindBitOf(index))
            return index;
    return PeriodOnce;
}

uint32_t KindBitOf(int occurrenceIndex)
{
    // Index 1 gives bit 1, 2 gives 2, 3 gives 4 and 4 gives 8; an index out of range gives no bit.
    return occurrenceIndex >= PeriodDaily && occurrenceIndex <= PeriodYearly ? 1u << (occurrenceIndex - 1)
                                                                             : 0u;
}
