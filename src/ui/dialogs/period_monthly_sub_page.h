// period_monthly_sub_page.h - the day of a monthly alarm, counted from the month begin or end.
#pragma once

#include "ui/dialogs/base_sub_page.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;

class CPeriodMonthlySubPage : public CBaseSubPage
{
public:
    using CBaseSubPage::CBaseSubPage;

    void Create() override;
    // A new alarm counts from the month begin on the day of the date the dialog was opened
    // with. A monthly alarm shows its own day and direction; another periodical alarm the day
    // of its date; an alarm that is not periodical leaves both choices open and the day empty.
    void Load() override;
    // The month-end bit from the choice; the day from the box, 1 at least and at most the days
    // of the month of the date the dialog was opened with.
    void Save() override;

private:
    QLabel* m_label = nullptr;
    QLineEdit* m_day = nullptr;
    QRadioButton* m_fromBegin = nullptr;
    QRadioButton* m_beforeEnd = nullptr;
    QButtonGroup* m_group = nullptr;
};
