// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_page.h - what the alarm dialog asks of each of its pages and sub-pages.
#pragma once

#include <cstdint>

class QWidget;

class AlarmPage
{
public:
    virtual ~AlarmPage() = default;
    // Record to page.
    virtual void Load() = 0;
    // Page to record; runs only when the dialog is confirmed.
    virtual void Save() = 0;
};

// Gives the keyboard focus to the OK button ("okButton") of the dialog that holds the widget, as the pages
// do after most changes; looks at most ten parents up and does nothing outside a dialog.
void FocusDialogOk(QWidget* widget);

// Sets or clears one bit of a flag word.
inline void SetFlag(uint32_t& flags, uint32_t bit, bool on)
{
    flags = on ? flags | bit : flags & ~bit;
}
