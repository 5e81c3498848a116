// store_view.h - what the alarm store asks of the main window after it changes alarms.
#pragma once

#include <string>

class StoreView
{
public:
    virtual ~StoreView() = default;
    // The calendar, the month text, the bold days and the past-date text follow the selected date.
    virtual void RefreshDisplay() = 0;
    virtual void RedrawClockFace() = 0;
    // The bold days of the calendar are worked out again from the data folder.
    virtual void RefreshCalendarMarks() = 0;
    // A message box with an OK button over the main window.
    virtual void ShowErrorMessage(const std::string& text, const std::string& caption) = 0;
};
