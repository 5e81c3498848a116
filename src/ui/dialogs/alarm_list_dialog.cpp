// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_list_dialog.cpp - the alarm list: rows of alarms, created, edited and removed through the store.
#include "ui/dialogs/alarm_list_dialog.h"
#include "core/commands/store_alarm_book.h"
#include "platform/calendar_module.h"

#include "core/lists/command_file.h"
#include "core/model/alarm_edit_flow.h"
#include "core/model/alarm_store.h"
#include "core/settings/settings.h"
#include "ui/app/help_viewer.h"
#include "ui/dialogs/alarm_list_model.h"
#include "ui/dialogs/dialog_controls.h"
#include "ui/dialogs/export_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
constexpr int kNarrowColumnWidth = 70;
constexpr const char* kCaption = AlarmStore::kCaption;
} // namespace

// Lists the store's alarms by type and sends every creation, edit, removal and calendar import on
// to the store or its edit flow, then reads the rows again with Fill. The model and this dialog
// share m_rows: changes go through the model, while the handlers read type, sort order and rows
// from m_rows directly. A row number holds only until the next Fill, so handlers copy the alarm
// out of its row before they call anything that may change the list.
AlarmListDialog::AlarmListDialog(const Settings& settings, AlarmStore& store, AlarmEditFlow& editFlow,
                                 AlarmFileIndex& collection, DesktopOpener& desktop,
                                 const QColor& dialogColor, ShowDate showDate, QWidget* parent)
    : SkinColoredDialog(dialogColor, parent), m_desktop(desktop), m_settings(settings), m_store(store),
      m_editFlow(editFlow), m_collection(collection), m_showDate(std::move(showDate))
{
    setWindowTitle(QStringLiteral("Alarm List"));

    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("listType"));
    // Entries are added in type order, so an index in the box is also the list type; OnTypeChosen
    // and FollowResult depend on that.
    for (int type = 0; type < kListTypeCount; ++type)
        m_type->addItem(QString::fromStdString(AlarmListRows::TypeName(type)));
    // Opens on the first type, showing its name with no entry chosen.
    SetTextWithoutChoice(m_type, QString::fromStdString(AlarmListRows::TypeName(ThisDateAlarms)));
    m_type->setCurrentIndex(-1);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("dateCaption"));

    // A view over the rows: a cell's text is made only when it is shown.
    m_model = new AlarmListModel(m_rows, this);
    m_list = new QTreeView(this);
    m_list->setObjectName(QStringLiteral("alarmList"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    // Equal row heights spare the view from measuring each row, which would ask the model for
    // texts that are not on screen.
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setSectionsClickable(true);
    m_list->setMinimumSize(460, 220);
    // Key presses reach the view itself while mouse events reach its viewport, so eventFilter has
    // to be installed on both.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);

    auto* hint = new QLabel(QStringLiteral("Double mouse click to edit the item."), this);
    auto* newButton = DialogButton(QStringLiteral("New"), QStringLiteral("newButton"), this);
    m_remove = DialogButton(QStringLiteral("Remove"), QStringLiteral("removeButton"), this);
    auto* exportButton = DialogButton(QStringLiteral("Export"), QStringLiteral("exportButton"), this);
    auto* calendar = DialogButton(QStringLiteral("Calendar"), QStringLiteral("calendarButton"), this);
    auto* calendarMenu = new QMenu(calendar);
    calendarMenu->addAction(QStringLiteral("Export to calendar file..."), this,
                            &AlarmListDialog::ExportToCalendar);
    calendarMenu->addAction(QStringLiteral("Import calendar file..."), this,
                            &AlarmListDialog::ImportCalendar);
    calendar->setMenu(calendarMenu);
    auto* help = DialogButton(QStringLiteral("Help"), QStringLiteral("helpButton"), this);
    auto* ok = DialogButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
    ok->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(m_type);
    top->addStretch(1);
    top->addWidget(m_caption);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(m_remove);
    buttons->addWidget(exportButton);
    buttons->addWidget(calendar);
    buttons->addStretch(1);
    buttons->addWidget(help);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addWidget(hint);
    layout->addLayout(buttons);

    // The activated signal comes only from a choice by the user, so setting the index in code does
    // not run OnTypeChosen.
    connect(m_type, &QComboBox::activated, this, &AlarmListDialog::OnTypeChosen);
    // The selection model exists only once setModel has run, and another setModel call would
    // replace it and leave this connection behind on the old one.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AlarmListDialog::UpdateRemoveButton);
    connect(m_list, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { OnRowClicked(index.row()); });
    connect(m_list, &QTreeView::customContextMenuRequested, this, &AlarmListDialog::OnContextMenu);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &AlarmListDialog::OnHeaderClicked);
    connect(newButton, &QPushButton::clicked, this, &AlarmListDialog::NewAlarm);
    connect(m_remove, &QPushButton::clicked, this, &AlarmListDialog::RemoveSelected);
    connect(exportButton, &QPushButton::clicked, this, &AlarmListDialog::OnExport);
    connect(help, &QPushButton::clicked, this, &AlarmListDialog::OnHelp);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    BuildColumns();
    Fill();
}

AlarmListDialog::~AlarmListDialog()
{
    // The dialog's widgets and the model go after its members, with its base: the view must not
    // ask the model for rows that are gone while it is taken down (hiding lays it out again).
    m_list->setModel(nullptr);
}

// Gives an empty caption when the month is not 1 to 12, as for a date without a valid value. The
// month name comes from the system's locale and passes through UTF-8 because asprintf expects that
// for %s. In an English locale, day 5 of month 3 in 2024 becomes "March 05, 2024".
QString AlarmListDialog::DateCaption(const DateTime& date)
{
    const int month = date.GetMonth();
    if (month < 1 || month > 12)
        return {};
    const QString name = QLocale::system().monthName(month, QLocale::LongFormat);
    return QString::asprintf("%s %02d, %04d", name.toUtf8().constData(), date.GetDay(), date.GetYear());
}

// Sets the widths for the columns the model has now, so it must run again after a type change. The
// last column is left out because the header stretches it: with four columns, 0 to 2 get the
// narrow width.
void AlarmListDialog::BuildColumns()
{
    const int columns = m_model->columnCount();
    for (int i = 0; i + 1 < columns; ++i)
        m_list->setColumnWidth(i, kNarrowColumnWidth);
    ShowSortOrder();
}

void AlarmListDialog::Fill()
{
    m_model->Fill(m_store, m_collection);
    // If the model resets, Qt clears the selection without sending selectionChanged, so the button
    // is brought up to date by hand.
    UpdateRemoveButton();
    UpdateCaption();
}

// The type must be set first, since the column count and the rows to be filled follow from it. The
// type box is not touched here: after a user's choice it is already right, and FollowResult moves
// it itself.
void AlarmListDialog::ChangeType(int type)
{
    m_model->SetType(type);
    BuildColumns();
    Fill();
}

void AlarmListDialog::OnHeaderClicked(int column)
{
    // A first click on a column sorts it ascending, a second one descending, a third ascending
    // again. With column 1 sorted ascending, clicking 1 gives true and not false, so descending;
    // clicking column 2 instead starts ascending.
    const bool descending = column == m_rows.SortColumn() && !m_rows.SortDescending();
    m_model->sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    ShowSortOrder();
}

void AlarmListDialog::ShowSortOrder()
{
    QHeaderView* header = m_list->header();
    // A negative sort column means no sorting was chosen, and the header then shows no arrow.
    header->setSortIndicatorShown(m_rows.SortColumn() >= 0);
    header->setSortIndicator(m_rows.SortColumn(),
                             m_rows.SortDescending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void AlarmListDialog::OnTypeChosen(int index)
{
    // The box also reports a choice of the entry already shown; the list is not rebuilt for that,
    // but it gets the focus back either way.
    if (index >= 0 && index != m_rows.Type())
        ChangeType(index);
    m_list->setFocus();
}

void AlarmListDialog::OnRowClicked(int row)
{
    UpdateRemoveButton();
    // Rows of this type carry different dates, so a click also moves the selected date to the
    // row's. The caption reads the store's selected date and therefore has to be updated after
    // this step.
    if (row >= 0 && m_rows.Type() == AllTargetDateAlarms)
        ShowRowDate(row);
    UpdateCaption();
}

// Row -1 stands for a double click on the empty area, which only reads the list again. The signal
// goes out before the edit, so receivers hear of it while the alarms are still unchanged.
void AlarmListDialog::OnDoubleClick(int row)
{
    emit alarmsChanging();
    if (row >= 0)
        EditRow(row);
    else
        Fill();
}

void AlarmListDialog::OnContextMenu(const QPoint& pos)
{
    const QModelIndex index = m_list->indexAt(pos);
    // Over the empty area the item is -1, and Edit and Delete then do nothing, while New and the
    // calendar entries still work. Delete removes the whole selection, not just the row under the
    // pointer; the item only decides whether it may run.
    m_contextItem = index.isValid() ? index.row() : -1;

    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopUpList"));
    QAction* newAction = menu.addAction(QStringLiteral("&New"));
    QAction* editAction = menu.addAction(QStringLiteral("&Edit"));
    QAction* deleteAction = menu.addAction(QStringLiteral("&Delete"));
    menu.addSeparator();
    QAction* exportCalendar = menu.addAction(QStringLiteral("Export to calendar file..."));
    QAction* importCalendar = menu.addAction(QStringLiteral("Import calendar file..."));
    QFont bold = newAction->font();
    bold.setBold(true);
    newAction->setFont(bold);
    menu.setDefaultAction(newAction);

    // The menu opens at the pointer, with its right edge there.
    const QPoint at = m_list->viewport()->mapToGlobal(pos);
    // With the pointer at x 800 and a menu 180 wide, the menu opens at 620. A menu closed without
    // a choice returns null, which matches none of the actions below.
    QAction* chosen = menu.exec(QPoint(at.x() - menu.sizeHint().width(), at.y()));
    if (chosen == newAction)
        NewAlarm();
    else if (chosen == editAction && m_contextItem >= 0)
        EditRow(m_contextItem);
    else if (chosen == deleteAction && m_contextItem >= 0)
        RemoveSelected();
    else if (chosen == exportCalendar)
        ExportToCalendar();
    else if (chosen == importCalendar)
        ImportCalendar();
    m_contextItem = -1;
}

void AlarmListDialog::NewAlarm()
{
    const DateTime now = m_store.TimeSource().Now();
    Alarm alarm = newAlarm(m_store.NewAlarmPresetting(), now, TimeOfDay(12, 0));
    // In the periodical list a new alarm starts as a daily one from the present moment, so that it
    // belongs to the list it was created in. If it came back from the editor without a period,
    // FollowResult would leave this list.
    if (m_rows.Type() == AllPeriodicalAlarms) {
        alarm.periodFlags = PeriodFlag::Daily;
        alarm.date = now;
    }
    FollowResult(m_editFlow.Edit(alarm, true));
    Fill();
}

void AlarmListDialog::EditRow(int row)
{
    // The sign is checked before the cast, because a negative row would turn into a huge unsigned
    // number.
    if (row < 0 || static_cast<size_t>(row) >= m_rows.Rows().size())
        return;
    // This is a copy on purpose: showing the date and editing may both lead to the rows being
    // rebuilt, and a reference into them would then dangle.
    const Alarm alarm = m_rows.Rows()[static_cast<size_t>(row)].alarm;
    // The edit flow is handed the alarm but not the row's date, so that date is made the current
    // one beforehand.
    if (m_rows.Type() == AllTargetDateAlarms)
        ShowRowDate(row);
    FollowResult(m_editFlow.Edit(alarm, false));
    Fill();
}

// Keeps an edited alarm in view when the edit moved it to the other kind. For example, a dated
// alarm given a weekly period while the dated list is open brings a message and a switch to the
// periodical list. The list for a single date never switches, whatever the result is.
void AlarmListDialog::FollowResult(const Alarm& result)
{
    int target = m_rows.Type();
    const char* warning = nullptr;
    if (target == AllTargetDateAlarms && result.IsPeriodical()) {
        target = AllPeriodicalAlarms;
        warning = kToPeriodicalWarning;
    } else if (target == AllPeriodicalAlarms && !result.IsPeriodical()) {
        target = AllTargetDateAlarms;
        warning = kToTargetDateWarning;
    }
    if (!warning)
        return;
    QMessageBox::information(this, QLatin1String(kCaption), QLatin1String(warning));
    ChangeType(target);
    m_type->setCurrentIndex(target);
}

void AlarmListDialog::RemoveSelected()
{
    // Checked before the question, so that pressing Delete with nothing selected does not ask to
    // remove nothing.
    if (FirstSelectedRow() < 0)
        return;
    if (QMessageBox::question(this, QLatin1String(kCaption), QLatin1String(kDeleteQuestion),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    emit alarmsChanging();
    // Each removal shifts the rows below it, so the selection is asked again every time instead of
    // collecting row numbers first. With rows 2 and 5 selected, removing 2 turns 5 into 4, and the
    // next pass finds 4. The loop ends only if RemoveAt also takes the row out of the selection.
    for (int row = FirstSelectedRow(); row >= 0; row = FirstSelectedRow()) {
        // Copied because RemoveAt discards the row, and the alarm is still needed for the store
        // until then.
        const Alarm alarm = m_rows.Rows()[static_cast<size_t>(row)].alarm;
        if (m_rows.Type() == AllTargetDateAlarms)
            ShowRowDate(row);
        m_store.Delete(alarm);
        m_model->RemoveAt(row);
    }
    Fill();
}

void AlarmListDialog::OnHelp()
{
    m_list->clearSelection();
    UpdateRemoveButton();
    OpenHelp(m_desktop, QLatin1String(kHelpTopic));
}

void AlarmListDialog::OnExport()
{
    ExportDialog dialog(QString::fromStdString(m_settings.dataFolder), DialogColor(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.Path();
    if (!WriteCommandFile(path.toStdString(), m_settings))
        QMessageBox::warning(this, QLatin1String(kCaption),
                             QStringLiteral("File ") + path + QStringLiteral(" open Error!"));
}

// Builds the command shared by export and import, with the scope taken from the list type on show,
// so both act on the kind of alarms the user is looking at.
Command AlarmListDialog::CalendarCommand(CommandKind kind, const QString& file) const
{
    Command command;
    command.kind = kind;
    command.file = file.toStdString();
    switch (m_rows.Type()) {
    case ThisDateAlarms:
        command.scope = AlarmScope::Date;
        // Only this scope is tied to a day, so the date is filled in here and left at its default
        // for the others.
        command.date = calendarDateOf(m_store.SelectedDate());
        break;
    case AllTargetDateAlarms:
        command.scope = AlarmScope::Dated;
        break;
    default:
        command.scope = AlarmScope::Periodical;
        break;
    }
    return command;
}

void AlarmListDialog::ReportCalendar(const CommandOutput& output)
{
    // Exit code 0 selects the normal output, any other code the error text. Trimming removes a
    // final line break, so that the warnings, one to a line, follow without a blank line between.
    QString text = QString::fromStdString(output.exitCode == 0 ? output.out : output.error).trimmed();
    for (const std::string& warning : output.warnings)
        text += QLatin1Char('\n') + QString::fromStdString(warning);
    if (output.exitCode == 0)
        QMessageBox::information(this, QLatin1String(kCaption), text);
    else
        QMessageBox::warning(this, QLatin1String(kCaption), text);
}

void AlarmListDialog::ExportToCalendar()
{
    const QString file = QFileDialog::getSaveFileName(
        this, QStringLiteral("Export to calendar file"), QDir::home().filePath(QStringLiteral("alarms.ics")),
        QStringLiteral("iCalendar files (*.ics);;All files (*)"));
    // The file dialog returns an empty name when it is cancelled.
    if (file.isEmpty())
        return;
    FileAlarmBook book(m_settings, m_store.TimeSource());
    const AlarmPresetting presetting = m_store.NewAlarmPresetting();
    CommandRunner runner(book, presetting, m_store.TimeSource());
    ReportCalendar(RunExportIcs(runner, CalendarCommand(CommandKind::ExportIcs, file), m_store.TimeSource()));
}

void AlarmListDialog::ImportCalendar()
{
    const QString file =
        QFileDialog::getOpenFileName(this, QStringLiteral("Import calendar file"), QDir::homePath(),
                                     QStringLiteral("iCalendar files (*.ics);;All files (*)"));
    if (file.isEmpty())
        return;
    const Clock& clock = m_store.TimeSource();
    const AlarmPresetting presetting = m_store.NewAlarmPresetting();
    // The same folders, presetting and clock go to the listing of actions and to the import
    // itself, so the question describes what the import will judge by the same measure.
    const std::vector<std::string> safeFolders = CalendarSafeFolders();
    Command command = CalendarCommand(CommandKind::ImportIcs, file);
    // A calendar file can come from anyone: what it would run, power off or play from outside
    // the home folder is listed, and kept only when the user says so.
    const std::vector<std::string> actions = IcsFileActions(command.file, presetting, clock, safeFolders);
    // With no such actions there is no question, and allowActions keeps its default.
    if (!actions.empty()) {
        QString list;
        for (const std::string& action : actions)
            list += QStringLiteral("\n- ") + QString::fromStdString(action);
        // No is the default button, so Return alone does not keep the actions. Any answer but Yes
        // sets this to false, yet the import still goes on; only cancelling the file dialog stops
        // it.
        command.allowActions =
            QMessageBox::question(this, QLatin1String(kCaption),
                                  QStringLiteral("The calendar file asks for these actions:") + list +
                                      QStringLiteral("\n\nKeep them? Only do so for a file you trust."),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }
    // Sent after the last question and before the store changes, so a cancelled file choice sends
    // nothing.
    emit alarmsChanging();
    StoreAlarmBook book(m_store, m_settings, clock, {});
    const CommandOutput output = RunImportIcs(book, command, presetting, clock, safeFolders);
    // Filled before the report, so the list behind the message already shows the result.
    Fill();
    ReportCalendar(output);
}

// The row must be valid, since it is not checked here; the callers do that. The date is copied
// because the callback may cause the rows to be rebuilt. When a callback was given, selecting the
// date is left to it; otherwise the store is told directly.
void AlarmListDialog::ShowRowDate(int row)
{
    const DateTime date = m_rows.Rows()[static_cast<size_t>(row)].date;
    if (m_showDate)
        m_showDate(date);
    else
        m_store.SelectDate(date);
}

// Selection ranges come in no particular row order, so the smallest top is searched for: ranges 5
// to 7 and 2 to 3 give 2. The result is -1 when nothing is selected, which the callers use as
// their test for an empty selection.
int AlarmListDialog::FirstSelectedRow() const
{
    int first = -1;
    for (const QItemSelectionRange& range : m_list->selectionModel()->selection())
        if (range.isValid() && (first < 0 || range.top() < first))
            first = range.top();
    return first;
}

void AlarmListDialog::UpdateRemoveButton()
{
    m_remove->setEnabled(FirstSelectedRow() >= 0);
}

void AlarmListDialog::UpdateCaption()
{
    m_caption->setText(DateCaption(m_store.SelectedDate()));
}

void AlarmListDialog::keyPressEvent(QKeyEvent* event)
{
    // The help key is tried first; any key it does not take goes to the base class, which also
    // handles Escape.
    if (!HandleHelpKey(event, kHelpTopic, m_desktop))
        SkinColoredDialog::keyPressEvent(event);
}

bool AlarmListDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            RemoveSelected();
            // Returning true keeps the key from the view, which would otherwise handle it as well.
            return true;
        }
    } else if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QModelIndex index = m_list->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // The view's own doubleClicked signal is sent only for a valid index, so the event is
        // caught here to learn of double clicks on the empty area too. The position is already in
        // viewport coordinates, as indexAt needs it.
        OnDoubleClick(index.isValid() ? index.row() : -1);
        return true;
    }
    return SkinColoredDialog::eventFilter(watched, event);
}
