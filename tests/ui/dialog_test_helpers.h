// SPDX-License-Identifier: GPL-3.0-or-later
// dialog_test_helpers.h - controls by name, the user's choices in lists, and an alarm record as
// bytes for exact comparison.
#pragma once

#include "core/model/alarm.h"
#include "core/model/alarm_archive.h"

#include <QColor>
#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

// The color the dialogs under test are painted in (what a skin without one gives).
inline const QColor kDialogColor(227, 235, 253);

template <class T> T* Child(const QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The user picks an entry of a list.
inline void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Every stored field of a record, for "exactly as it was".
inline std::vector<uint8_t> RecordBytes(const Alarm& alarm)
{
    MemorySink sink;
    ArchiveWriter out(sink);
    WriteAlarm(out, alarm, 5);
    out.Flush();
    return sink.Bytes();
}
