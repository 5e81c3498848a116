// SPDX-License-Identifier: GPL-3.0-or-later
// store_view.h - what the alarm store tells the main window when it writes alarm files.
#pragma once

#include <string>

class StoreView
{
public:
    virtual ~StoreView() = default;
    // A day file was written: the bold days of the calendar are worked out again from the data
    // folder.
    virtual void RefreshCalendarMarks() = 0;
    // A message box with an OK button over the main window (a file could not be written).
    virtual void ShowErrorMessage(const std::string& text, const std::string& caption) = 0;
};
