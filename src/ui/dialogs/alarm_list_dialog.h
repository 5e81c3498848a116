// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_list_dialog.h - the alarm list: the alarms of a date, of all dates or all periodical alarms as
// table rows, created, edited and removed through the alarm store.
#pragma once

#include "core/commands/command_runner.h"
#include "core/lists/alarm_list_rows.h"
#include "ui/controls/skin_colored_dialog.h"

#include <functional>

class AlarmFileIndex;
class DesktopOpener;
class AlarmEditFlow;
class AlarmStore;
class Settings;
class DateTime;
class QComboBox;
class QLabel;
class AlarmListModel;
class QPushButton;
class QTreeView;

class AlarmListDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    static constexpr const char* kHelpTopic = "ListDialogBox.htm";
    static constexpr const char* kDeleteQuestion = "You try to delete alarms. Are you sure?";
    static constexpr const char* kToPeriodicalWarning =
        "Warning: \nYou have created a Periodical Alarm from the All Target Date Alarms list. \n"
        "The list type will be changed to the All Periodical Alarms list.";
    static constexpr const char* kToTargetDateWarning =
        "Warning: \nYou have created a Target Date Alarm from the All Periodical Alarms list. \n"
        "The list type will be changed to the All Target Date Alarms list.";

    // The main window's "show date": selects the date in the store and brings the calendar and
    // the clock face to it. Without one the list selects the date in the store itself.
    using ShowDate = std::function<void(const DateTime& date)>;

    // Works on the one store, through its edit flow, and the main window's alarm-file
    // collection; run it with exec(). The settings give where an export goes and its version.
    AlarmListDialog(const Settings& settings, AlarmStore& store, AlarmEditFlow& editFlow,
                    AlarmFileIndex& collection, DesktopOpener& desktop, const QColor& dialogColor,
                    ShowDate showDate = {}, QWidget* parent = nullptr);
    ~AlarmListDialog() override;

    // "<full month name> %02d, %04d" in the user's language; "" for a date without a month.
    static QString DateCaption(const DateTime& date);

    int Type() const { return m_rows.Type(); }

signals:
    // The store's alarms are about to be edited or removed: a mark the clock face highlights by
    // its place in the store no longer stands for the same alarm.
    void alarmsChanging();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildColumns();
    void Fill();
    void ChangeType(int type);
    void OnTypeChosen(int index);
    void OnRowClicked(int row);
    void OnDoubleClick(int row);
    // A click on a column's title sorts by it, a second one the other way round.
    void OnHeaderClicked(int column);
    void ShowSortOrder();
    void OnContextMenu(const QPoint& pos);
    void NewAlarm();
    void EditRow(int row);
    void RemoveSelected();
    void OnHelp();
    void OnExport();
    // The alarms the list shows to an iCalendar file, and a file's events in as alarms.
    void ExportToCalendar();
    void ImportCalendar();
    Command CalendarCommand(CommandKind kind, const QString& file) const;
    void ReportCalendar(const CommandOutput& output);
    // In the lists of one kind, an alarm that became the other kind switches the list to it.
    void FollowResult(const Alarm& result);
    void ShowRowDate(int row);
    int FirstSelectedRow() const;
    void UpdateRemoveButton();
    void UpdateCaption();

    DesktopOpener& m_desktop;
    const Settings& m_settings;
    AlarmStore& m_store;
    AlarmEditFlow& m_editFlow;
    AlarmFileIndex& m_collection;
    ShowDate m_showDate;
    AlarmListRows m_rows;
    int m_contextItem = -1;
    QComboBox* m_type;
    AlarmListModel* m_model;
    QTreeView* m_list;
    QLabel* m_caption;
    QPushButton* m_remove;
};
