// SPDX-License-Identifier: GPL-3.0-or-later
// week_options_dialog.h - the weeks options: the first day of the week and the week the weeks
// counter counts as the first of the year.
#pragma once

#include "core/model/clock.h"
#include "ui/controls/skin_colored_dialog.h"

#include <QStringList>

class DateTime;
class DesktopOpener;
class Settings;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WeekOptionsDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    static constexpr const char* kHelpTopic = "WeeksCounterDialogBox.htm";

    // Shows the week start and first week of the settings; OK writes both back into them (they
    // are saved with the other settings by the options dialog's OK).
    // The week starts are shown for the week of the clock's today.
    WeekOptionsDialog(Settings& options, const Clock& clock, DesktopOpener& desktop,
                      const QColor& dialogColor, QWidget* parent = nullptr);

    // The days a week starts on (Sundays for week start 0, else Mondays) as "%02d/%02d/%04d",
    // month first: the one between 25 and 31 December of the year before today's, then every
    // one of today's year.
    static QStringList WeekStarts(const DateTime& today, int weekStart);

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillWeekStarts();
    void OnWeekStartClicked();
    void OnWeekChosen(int index);

    DesktopOpener& m_desktop;
    Settings& m_options;
    const Clock& m_clock;
    int m_weekStart = 0;
    int m_firstWeekNumber = 1;
    QRadioButton* m_sunday;
    QRadioButton* m_monday;
    QComboBox* m_weekStarts;
    QLineEdit* m_number;
    QPushButton* m_ok;
};
