// SPDX-License-Identifier: GPL-3.0-or-later
// main_window.cpp - the main window's elements, skin load and save, painting and dragging, its
// buttons, keys and tray menu, date navigation and the heartbeat.
#include "ui/app/main_window.h"

#include "core/firing/alarm_actions.h"
#include "core/firing/busy_flag.h"
#include "core/settings/settings.h"
#include "core/skin/element_table.h"
#include "core/skin/skin_values.h"
#include "platform/desktop_opener.h"
#include "platform/system_file_opener.h"
#include "platform/window_finder.h"
#include "ui/app/app_icon.h"
#include "ui/app/exit_dialog.h"
#include "ui/app/help_viewer.h"
#include "ui/app/message_boxes.h"
#include "ui/clockface/clock_face.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/qt_dates.h"
#include "ui/controls/skin_button.h"
#include "ui/controls/skin_colored_dialog.h"
#include "ui/controls/skin_text.h"
#include "ui/controls/skin_toggle_button.h"
#include "ui/dialogs/alarm_list_dialog.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/firing/countdown_timer.h"
#include "ui/firing/missed_alarms_dialog.h"
#include "ui/skin/skin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
const QString kProgramName = QStringLiteral("Chime Warden");
// FreeNotes() looks for this text in the titles of open windows, so it has to appear in the title
// of an editor that shows the notes, or the notes are opened a second time.
const QString kNotesTitle = QStringLiteral("ChimeWardenNotes.txt");

// The element at its built-in placement until a skin is loaded.
void PlaceAtBuiltInDefaults(SkinElement& element)
{
    // The defaults have to be filled before they are copied into params, and Apply() comes last
    // because it puts the element where params say.
    SetBuiltInDefaults(element);
    element.params = element.defaults;
    element.Apply();
}
} // namespace

// The base SkinElement receives m_skin and m_layoutEditing before either member is constructed, so
// it may bind the references but not use them yet. The same holds for m_alarmDialog, whose address
// m_editFlow takes although the dialog is declared further down. Members are built in the order
// the header declares them, not in the order of this list, so moving a declaration there can
// change what is ready when.
MainWindow::MainWindow(Settings& settings, AlarmActions& actions, const Clock& clock, DesktopOpener& desktop,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      SkinElement("Main Window", m_skin, m_layoutEditing), m_settings(settings), m_actions(actions),
      m_clock(clock), m_desktop(desktop), m_heartbeatStore(m_store, m_editFlow),
      m_heartbeat(m_heartbeatStore, *this, m_firingWindows, actions, settings, clock, m_busy),
      m_missedLog(settings.Store())
{
    m_skin.ReadPicturesAhead(); // read on a thread of their own while the window is built
    setObjectName(QStringLiteral("Main Window"));
    setWindowTitle(kProgramName);
    setAttribute(Qt::WA_OpaquePaintEvent); // the paint covers everything; nothing is erased first
    // The window sets its own size from params here, as it does in LoadAllGeometry(), instead of
    // going through PlaceAtBuiltInDefaults().
    SetBuiltInDefaults(*this);
    params = defaults;
    resize(params.width, params.height);

    // Created in this order, so that the face, the calendar and the timer lie above the buttons
    // and texts where they meet.
    SkinButton* hide = addButton("HideBtn", QStringLiteral("Hide"), &MainWindow::hideToTray);
    SkinButton* options = addButton("OptionsBtn", QStringLiteral("Options"), &MainWindow::openOptions);
    SkinButton* list = addButton("ListBtn", QStringLiteral("List"), &MainWindow::List);
    SkinButton* newAlarm = addButton("NewBtn", QStringLiteral("New"), &MainWindow::NewAlarm);
    SkinButton* freeNotes = addButton("FreeNotesBtn", QStringLiteral("Free Notes"), &MainWindow::FreeNotes);
    SkinButton* help = addButton("HelpBtn", QStringLiteral("Help"), &MainWindow::Help);
    SkinButton* minimize = addButton("MinimizeBtn", QStringLiteral("Minimize"), &MainWindow::hideToTray);
    SkinButton* exit = addButton("ExitBtn", QStringLiteral("Exit"), &MainWindow::askToExit);
    SkinButton* prev = addButton("PrevBtn", QStringLiteral("Previous month"), &MainWindow::PrevMonth);
    SkinButton* next = addButton("NextBtn", QStringLiteral("Next month"), &MainWindow::NextMonth);
    SkinButton* today = addButton("TodayBtn", QStringLiteral("Today"), &MainWindow::Today);
    SkinToggleButton* pm = addDialButton("PmBtn", QStringLiteral("PM dial"), &MainWindow::showPmDial);
    SkinToggleButton* am = addDialButton("AmBtn", QStringLiteral("AM dial"), &MainWindow::showAmDial);
    SkinToggleButton* hours24 =
        addDialButton("24Btn", QStringLiteral("24-hour dial"), &MainWindow::show24HourDial);
    SkinButton* about = addButton("AboutBtn", QStringLiteral("About"), &MainWindow::About);
    SkinText* monthYear = addText("MonthYearTxt");
    SkinText* past = addText("PastTxt");

    m_scale = new ClockFace(m_settings, m_clock, m_busy, m_skin, m_layoutEditing, this);
    // The face works on the window's own store and edit flow, so an alarm edited there and one
    // edited through a button go through the same objects.
    m_scale->SetStore(&m_store);
    m_scale->setEditFlow(&m_editFlow);
    m_calendar = new MonthCalendar(m_skin, m_layoutEditing, this);
    connect(m_calendar, &MonthCalendar::dateSelected, this, &MainWindow::OnCalendarSelection);
    connect(m_calendar, &MonthCalendar::newAlarmOnDate, this, &MainWindow::NewAlarmOnDate);
    connect(m_calendar, &MonthCalendar::listForDate, this, &MainWindow::ListForDate);
    m_timer = new CountdownTimer(m_actions, m_settings, m_clock, m_skin, m_layoutEditing, this);
    // The three pointers have different types, and a braced list in a range-for needs a single
    // one, hence the casts.
    for (SkinElement* element : {static_cast<SkinElement*>(m_scale), static_cast<SkinElement*>(m_calendar),
                                 static_cast<SkinElement*>(m_timer)})
        PlaceAtBuiltInDefaults(*element);

    // The skin's sections are read in this order.
    m_elements = {this,     hide,  options, list,    newAlarm,   freeNotes, help,
                  minimize, exit,  prev,    next,    today,      pm,        am,
                  hours24,  about, m_scale, m_timer, m_calendar, monthYear, past};
    for (SkinElement* element : m_elements)
        element->SetBusyState(m_busy);

    // Tab goes round the window as the eye does: the dial's modes, the calendar, the alarm
    // buttons, then the title bar.
    const QList<QWidget*> tabOrder = {
        am,   pm,   hours24, m_calendar->View(), prev,  next, today,    newAlarm,
        list, help, options, freeNotes,          about, hide, minimize, exit};
    // Each call puts one widget behind the one before it, so the 16 widgets take 15 calls and the
    // loop starts at 1: first pm after am, then hours24 after pm.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // This lights the button only. The face is not told, unlike in selectDialMode(), so its
    // starting mode has to be the 24-hour one for the two to agree.
    hours24->SetOn(true);
    past->SetText(QStringLiteral("Date in the Past !!!"));
    // Hidden until RefreshDisplay() has compared the selected date with today.
    past->SetShowText(false);
    // Until a skin gives "TextColor": the warning's own orange-red, opaque so that it shows.
    past->SetTextColor(MakeArgb(255, 230, 50, 0));

    connect(&m_heartbeatTimer, &HeartbeatTimer::tick, this, [this] { m_heartbeat.Tick(); });
    // The snapshot of the desktop is renewed before the window comes to the front; openRequested
    // below goes to the front without that step.
    connect(&m_tray, &TrayIcon::showRequested, this, [this] {
        m_skin.RefreshDesktopSnapshot(this, m_busy);
        bringToFront();
    });
    connect(&m_tray, &TrayIcon::freeNotesRequested, this, &MainWindow::FreeNotes);
    connect(&m_tray, &TrayIcon::openRequested, this, &MainWindow::bringToFront);
    connect(&m_tray, &TrayIcon::optionsRequested, this, &MainWindow::openOptions);
    connect(&m_tray, &TrayIcon::exitRequested, this, &MainWindow::askToExit);
}

MainWindow::~MainWindow()
{
    // Stopped before anything is deleted, because a tick can reach m_scale through
    // AdvanceClockFace(). After the deletes m_elements still holds the three old pointers, so
    // nothing may walk it or call Element() from here on.
    m_heartbeatTimer.Stop();
    // The face, calendar and timer go while the store and the window they use are still whole.
    delete m_scale;
    delete m_calendar;
    delete m_timer;
}

// The button is a child of the window, which owns and deletes it. The section is also the name by
// which Element() and Button() look the element up, so it has to be unique in m_elements. The
// clicked signal carries a bool that the slot does not take, and Qt drops it.
SkinButton* MainWindow::addButton(const char* section, const QString& name, void (MainWindow::*slot)())
{
    auto* button = new SkinButton(section, m_skin, m_layoutEditing, this);
    button->setAccessibleName(name);
    connect(button, &QAbstractButton::clicked, this, slot);
    PlaceAtBuiltInDefaults(*button);
    return button;
}

// Built like addButton(), but the slots given here end in selectDialMode(), which sets all three
// dial buttons itself. Whatever a click did to the button's own state is therefore overwritten.
SkinToggleButton* MainWindow::addDialButton(const char* section, const QString& name,
                                            void (MainWindow::*slot)())
{
    auto* button = new SkinToggleButton(section, m_skin, m_layoutEditing, this);
    button->setAccessibleName(name);
    connect(button, &QAbstractButton::clicked, this, slot);
    PlaceAtBuiltInDefaults(*button);
    return button;
}

SkinText* MainWindow::addText(const char* section)
{
    auto* text = new SkinText(section, m_busy, m_skin, m_layoutEditing, this);
    PlaceAtBuiltInDefaults(*text);
    return text;
}

// The window keeps the bare pointer and does not delete it, so the editor has to live as long as
// it is in use. Calling this initialises the store again with the window as its view.
void MainWindow::SetAlarmEditor(AlarmEditor* editor)
{
    m_editor = editor;
    m_editFlow.setEditor(m_editor);
    m_store.Init(this);
}

void MainWindow::Init(bool startHidden, AlarmStore::DayChangeWrite dayChange)
{
    if (startHidden) {
        hide();
        m_skin.ReleasePictures(); // read when the window first shows
    }
    // Loaded before the steps below, which take the sound, the loudness and the missed-alarm
    // choice from m_settings.
    m_settings.Load();
    // The clock face's alarm tips show also while another program is active.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    // MonthYearText() reads the selected date from the store, so the store is initialised before
    // the text is set.
    m_store.Init(this, dayChange);
    Text("MonthYearTxt")->SetText(MonthYearText());

    m_actions.SetFallbackSound(m_settings.programSound);
    m_actions.SetLoudness(m_settings.alarmVolume, m_settings.fadeInSeconds);
    // Missed alarms not yet seen when the program last ended are shown again.
    m_missedLog.Load();
    // The saved entries are loaded before the heartbeat gets the log and before its timer starts,
    // so an alarm missed from now on joins the old entries instead of meeting a log still to be
    // loaded.
    m_heartbeat.SetMissedLog(&m_missedLog);
    if (m_missedLog.Count() > 0 && m_settings.showMissedAlarms)
        ShowMissedAlarms();
    m_heartbeatTimer.Start();
    LoadAllGeometry();
    // Comes after the skin is loaded, because the skin's ShowPastWarning decides whether the
    // past-date text may show.
    RefreshDisplay();
}

void MainWindow::ShowInTray()
{
    // The program name is only the first tooltip; ShowDueList() replaces it with the due list.
    m_tray.Add(kProgramName);
    m_tray.SetTooltip(kProgramName);
}

// Runs at start, when the options dialog asks for it and when the skin has changed, so it has to
// work on a window that already carries another skin. Regions are collected from scratch: the
// window adds its own, then each element adds one, and the shape is set from them.
void MainWindow::LoadAllGeometry()
{
    const SkinReadBatch reading(m_skin.File()); // the skin's file is read once for the whole layout
    // Without this the outlines of the previous layout would stay in the list and shape the window
    // along with the new ones.
    m_skin.ClearRegionList();
    m_skin.LoadSkin(this, m_busy);

    // Defaults go back to the built-in ones before each Load(), so values from the skin loaded
    // before cannot serve as defaults for this one.
    SetBuiltInDefaults(*this);
    Load(m_skin.File());
    resize(params.width, params.height);
    AddRegion();
    // At this point the list holds the window's own region only. The shape is set again after the
    // loop, when the elements have added theirs.
    m_skin.SetWindowShape(this);

    // Starts at the second entry because the first is this window, handled above. Whoever reorders
    // m_elements has to keep the window first, or it would be loaded twice and another element not
    // at all.
    for (auto it = m_elements.begin() + 1; it != m_elements.end(); ++it) {
        SkinElement* element = *it;
        element->BeforeLoad();
        SetBuiltInDefaults(*element);
        element->Load(m_skin.File());
        element->Apply();
        element->AddRegion();
        element->AfterLoad();
        element->SetHoverCursor();
    }
    m_skin.SetWindowShape(this);
    SetHoverCursor();
    update();
}

// Sections come in SaveOrder(), not in the load order of m_elements, and a section without an
// element is passed over without counting as a failure.
bool MainWindow::SaveAllGeometry()
{
    SkinWriteBatch batch(m_skin.File()); // the whole layout replaces the old one in one step
    bool written = true;
    for (const std::string& section : SaveOrder())
        if (SkinElement* element = Element(section))
            written &= element->Save(m_skin.File());
    // Commit() stands on the left so that it runs even if an element failed; with the operands
    // swapped, a false in written would skip it. Likewise the &= above calls Save() for every
    // element found, so one failure does not stop the rest. With one failed element and a good
    // commit, the result is false.
    return batch.Commit() && written;
}

// SaveAllGeometry() is not called here, nor is the window's shape set again; callers that want
// either do it afterwards.
void MainWindow::RestoreAllDefaults()
{
    for (SkinElement* element : m_elements)
        element->RestoreDefaults();
    update();
}

// Compares the whole name, with upper and lower case distinct, and the first match wins. An
// unknown section gives nullptr, which callers have to expect.
SkinElement* MainWindow::Element(std::string_view section) const
{
    for (SkinElement* element : m_elements)
        if (element->name == section)
            return element;
    return nullptr;
}

// The cast gives nullptr both for an unknown section and for an element of another kind, such as a
// text.
SkinButton* MainWindow::Button(std::string_view section) const
{
    return dynamic_cast<SkinButton*>(Element(section));
}

SkinToggleButton* MainWindow::RadioButton(std::string_view section) const
{
    return dynamic_cast<SkinToggleButton*>(Element(section));
}

// Several methods here use the result without a check, so "MonthYearTxt" and "PastTxt" have to
// remain sections made by addText().
SkinText* MainWindow::Text(std::string_view section) const
{
    return dynamic_cast<SkinText*>(Element(section));
}

void MainWindow::bringToFront()
{
    // Showing the window sends events that are handled inside these calls, among them showEvent();
    // the scope keeps the heartbeat out meanwhile.
    BusyScope busy(m_busy);
    // To the front without staying on top.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void MainWindow::hideToTray()
{
    BusyScope busy(m_busy);
    // hideEvent() does the rest: it releases the pictures and reschedules the heartbeat.
    hide();
}

void MainWindow::NewAlarm()
{
    BusyScope busy(m_busy);
    // The new alarm goes to the date already selected and starts at 9:00; NewAlarmOnDate() starts
    // at 12:00.
    m_editFlow.EditAt(9, 0, true);
    update();
}

void MainWindow::FreeNotes()
{
    const QString path = QString::fromStdString(m_settings.NotesPath());
    QFile notes(path);
    // The order of the two tests protects the notes: opening with WriteOnly empties a file that
    // exists, so open() may be tried only when there is none. In that case it creates an empty
    // file for the editor to open.
    if (!notes.exists() && !notes.open(QIODevice::WriteOnly)) {
        // errno is read at once, before another call can overwrite it.
        const QString error = QString::fromLocal8Bit(std::strerror(errno)).left(1023);
        QMessageBox::warning(this, QStringLiteral("Chime Warden Error"), error);
    }
    // Closes the file just created, so that it is not held open while the editor works on it;
    // without an open file this does nothing.
    notes.close();
    if (ActivateWindowWithTitleContaining(kNotesTitle))
        return;
    // The callback keeps its own copy of the path, so it does not depend on this method still
    // running.
    m_desktop.Open(path, [path] { ShowErrorBox(SystemFileOpener::ErrorText(path)); });
}

void MainWindow::Help()
{
    OpenHelp(m_desktop);
}

void MainWindow::PrevMonth()
{
    // The store moves the selected date, and RefreshDisplay() reads it back for the calendar, the
    // month text and the bold days.
    m_store.PrevMonth();
    RefreshDisplay();
}

void MainWindow::NextMonth()
{
    m_store.NextMonth();
    RefreshDisplay();
}

void MainWindow::Today()
{
    // Taken from the same clock that RefreshDisplay() uses for today, so the selected day is not
    // earlier than today and the past-date text goes off.
    m_store.SelectDate(m_clock.Now());
    RefreshDisplay();
    RedrawClockFace();
}

void MainWindow::showAmDial()
{
    selectDialMode(0);
}

void MainWindow::showPmDial()
{
    selectDialMode(1);
}

void MainWindow::show24HourDial()
{
    selectDialMode(2);
}

// Each button is set by comparison, which keeps exactly one lit for modes 0 to 2: mode 1 gives AM
// off, PM on, 24 hours off. Clicking the button that is already on leaves it on.
void MainWindow::selectDialMode(int mode)
{
    RadioButton("AmBtn")->SetOn(mode == 0);
    RadioButton("PmBtn")->SetOn(mode == 1);
    RadioButton("24Btn")->SetOn(mode == 2);
    m_scale->SetMode(mode);
}

void MainWindow::About()
{
    BusyScope busy(m_busy);
    QMessageBox about(this);
    about.setWindowTitle(QStringLiteral("About Chime Warden"));
    about.setIconPixmap(AppIcon().pixmap(64, 64));
    about.setText(QStringLiteral("<b>Chime Warden Plus</b><br>Version 4.20"));
    about.setInformativeText(
        QStringLiteral("A desktop alarm clock and reminder.\n\nFree software under the GNU "
                       "General Public License, version 3 or later (GPL-3.0-or-later)."));
    // In the skin's dialog color like the other dialogs, and wide enough for its title.
    QPalette palette = about.palette();
    palette.setColor(QPalette::Window, m_skin.DialogColor());
    about.setPalette(palette);
    // A fixed spacer in a new last row, across all columns, keeps the box at least as wide as its
    // title. rowCount() is the index of that row, since rows count from 0. If the box had another
    // kind of layout, the cast would give null and the spacer would be left out.
    if (auto* grid = qobject_cast<QGridLayout*>(about.layout()))
        grid->addItem(
            new QSpacerItem(SkinColoredDialog::TitleWidth(about.windowTitle()), 0, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    about.exec();
}

void MainWindow::openOptions()
{
    BusyScope busy(m_busy);
    // A copy taken before the dialog runs, because the dialog changes m_settings and the old path
    // is needed for the comparison afterwards.
    const std::string geometryFile = m_settings.SkinGeometryFile();
    OptionsDialog dialog(
        m_settings, m_actions, m_clock, [this] { LoadAllGeometry(); }, m_desktop, m_skin.DialogColor(), this);
    if (dialog.exec() == QDialog::Accepted)
        RecomputeBoldDates();
    // From here on the steps run however the dialog was closed, since a sound or a loudness tried
    // out in it must not outlast it.
    m_actions.StopPlayback();
    m_actions.SetLoudness(m_settings.alarmVolume, m_settings.fadeInSeconds); // Try may have changed it
    if (m_settings.SkinGeometryFile() != geometryFile)
        LoadAllGeometry();
    update();
}

void MainWindow::List()
{
    BusyScope busy(m_busy);
    OpenList();
    update();
}

// Kept apart from List() so that ListForDate() can select a date first and open the list within
// its own busy scope. The dialog is modal and local, so its connection to the face ends with it.
void MainWindow::OpenList()
{
    AlarmListDialog dialog(
        m_settings, m_store, m_editFlow, m_files, m_desktop, m_skin.DialogColor(),
        [this](const DateTime& date) { ShowDate(date); }, this);
    if (m_scale)
        connect(&dialog, &AlarmListDialog::alarmsChanging, m_scale, &ClockFace::ClearMarkSelection);
    dialog.exec();
    // An import may have added alarms on any day.
    RefreshDisplay();
    RedrawClockFace();
}

void MainWindow::askToExit()
{
    // Carries the answer out of the block below, so that the busy scope has ended by the time
    // exitRequested is emitted and its receivers do not run with m_busy held.
    bool exiting = false;
    {
        BusyScope busy(m_busy);
        ExitDialog question(m_skin.DialogColor(), this);
        question.exec();
        switch (question.GetChoice()) {
        case ExitDialog::Choice::HideProgram:
            hide();
            break;
        case ExitDialog::Choice::ExitProgram:
            m_heartbeatTimer.Stop();
            m_tray.Remove();
            exiting = true;
            break;
        case ExitDialog::Choice::Return:
            break;
        }
    }
    if (exiting) {
        hide();
        emit exitRequested();
    }
}

void MainWindow::ShowDate(const DateTime& date)
{
    // The date is selected first, because the redraws below show what the store has selected.
    m_store.SelectDate(date);
    RedrawClockFace();
    RefreshDisplay();
    update();
}

void MainWindow::NewAlarmOnDate(const QDate& date)
{
    // One scope spans the change of date and the dialog, so the heartbeat stays out between the
    // two. The window already shows the clicked day when the dialog opens.
    BusyScope busy(m_busy);
    m_store.SelectDate(FromQDate(date));
    RedrawClockFace();
    RefreshDisplay();
    m_editFlow.EditAt(12, 0, true);
    update();
}

void MainWindow::ListForDate(const QDate& date)
{
    BusyScope busy(m_busy);
    m_store.SelectDate(FromQDate(date));
    RedrawClockFace();
    RefreshDisplay();
    OpenList();
    update();
}

void MainWindow::OnCalendarSelection(const QDate& date)
{
    // RefreshDisplay() hands the date back to the calendar that sent it, so the calendar ends up
    // showing what the store holds.
    m_store.SelectDate(FromQDate(date, 1, 1, 1));
    RedrawClockFace();
    RefreshDisplay();
}

QDate MainWindow::SelectedQDate() const
{
    return ToQDate(m_store.SelectedDate());
}

QString MainWindow::MonthYearText() const
{
    // With English month names, a selected day in June 2024 gives "June-2024". The standalone form
    // is the one for a month named without a day, which differs in some languages.
    const QDate selected = SelectedQDate();
    return QStringLiteral("%1-%2")
        .arg(QLocale::system().standaloneMonthName(selected.month(), QLocale::LongFormat))
        .arg(selected.year());
}

bool MainWindow::PastWarningShown() const
{
    return Text("PastTxt")->ShowText();
}

void MainWindow::RecomputeBoldDates()
{
    // The files are scanned again on each call, so the marks follow alarms that were added or
    // removed. With boldDatesOn off the mask is 0 and no day is bold, which also clears marks set
    // earlier.
    m_files.ScanFiles();
    const uint32_t mask = m_settings.boldDatesOn ? m_files.DayMask(m_store.SelectedDate()) : 0;
    m_calendar->SetBoldDays(mask);
}

void MainWindow::RefreshDisplay()
{
    // The alarms may have changed: one due now rings within the second, as it would on show.
    m_heartbeat.ScanAtNextTick();
    m_heartbeatTimer.TickSoon();
    const QDate selected = SelectedQDate();
    const QDate today = ToQDate(m_clock.Now());
    m_calendar->SetSelectedDate(selected);
    m_calendar->SetToday(today);
    Text("MonthYearTxt")->SetText(MonthYearText());
    RecomputeBoldDates();
    // QDate compares whole days, so the time plays no part: with today 10 June, a selected 9 June
    // shows the warning and 10 June does not. A 0 in the skin hides it for either.
    Text("PastTxt")->SetShowText(selected < today && m_showPastWarning != 0);
}

void MainWindow::RedrawClockFace()
{
    m_scale->Tick();
}

void MainWindow::AdvanceClockFace()
{
    m_scale->AdvanceTime();
}

void MainWindow::RefreshCalendarMarks()
{
    // Lighter than RefreshDisplay(): it asks for no extra tick and leaves the dates and texts
    // alone.
    RecomputeBoldDates();
}

void MainWindow::ShowErrorMessage(const std::string& text, const std::string& caption)
{
    QMessageBox::warning(this, QString::fromStdString(caption), QString::fromStdString(text));
}

void MainWindow::ReleaseMouseCapture()
{
    // The grabber can be any widget of the application, not only one in this window, and is null
    // when none holds the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void MainWindow::ShowDueList(const std::string& text)
{
    if (text != m_dueList) { // it is handed over every second, mostly unchanged
        m_dueList = text;
        m_dueListTip = QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    // Set on each call, even when the text is the same, so a tooltip set elsewhere, such as the
    // name in ShowInTray(), is replaced by the next call.
    m_tray.SetTooltip(m_dueListTip);
}

void MainWindow::ShowMissedAlarms()
{
    // m_missedWindow is a QPointer and the dialog deletes itself on close, so the pointer turns
    // null by itself and the next call builds a new one. While the dialog is open only its entries
    // are replaced, and its signal stays connected just once.
    if (!m_missedWindow) {
        m_missedWindow = new MissedAlarmsDialog([this](const MissedAlarm& missed) { EditMissed(missed); },
                                                m_skin.DialogColor(), this);
        // A top-level window of its own: it shows while the main window is hidden.
        m_missedWindow->setWindowFlag(Qt::Window);
        m_missedWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_missedWindow, &MissedAlarmsDialog::seen, this, [this] {
            // Cleared before the tooltip is written, which then counts 0 missed alarms.
            m_missedLog.Clear();
            ShowDueList(MissedAlarmLog::Tooltip(0, m_store.UpcomingText(TrayIcon::kMaxTooltip)));
        });
    }
    m_missedWindow->SetEntries(m_missedLog.Entries());
    m_missedWindow->show();
    m_missedWindow->raise();
}

MissedAlarmsDialog* MainWindow::MissedWindow() const
{
    return m_missedWindow.data();
}

void MainWindow::EditMissed(const MissedAlarm& missed)
{
    BusyScope busy(m_busy);
    // Selected before the lists are asked for, so that the search runs on the alarms of the missed
    // day.
    m_store.SelectDate(missed.due);
    const std::vector<Alarm>& alarms = missed.periodical ? m_store.Periodicals() : m_store.DateAlarms();
    const auto same = [&](const Alarm& alarm) {
        return alarm.text == missed.text &&
               alarm.time == TimeOfDay(missed.due.GetHour(), missed.due.GetMinute());
    };
    // The entry is matched by text, hour and minute, and the first match is edited. An entry due
    // at 7:30 no longer matches its alarm once that has moved to 8:00; then no dialog opens, but
    // the window still goes to the day.
    if (const auto it = std::find_if(alarms.begin(), alarms.end(), same); it != alarms.end())
        m_editFlow.Edit(*it, false);
    RefreshDisplay();
    RedrawClockFace();
}

void MainWindow::RepaintNow()
{
    // Whatever changed has asked for its repaint; only those parts are painted, and now.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void MainWindow::SetHoverCursor()
{
    m_skin.ShowCursor(CursorRole::Main, this);
}

void MainWindow::LoadExtra(const SkinFile& file)
{
    // The value is only stored here; the text follows at the next RefreshDisplay().
    file.ReadInt(name, "ShowPastWarning", m_showPastWarning);
    m_skin.RefreshDesktopSnapshot(this, m_busy);
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The window is marked opaque for painting, so every pixel of the event's region has to be
    // drawn here, or old contents would remain there.
    m_skin.PaintMainWindow(painter, this, event->region(), params.width, params.height, EditingLayout());
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // A press that an element let pass on to its parent is still the element's: it neither drags
    // the window nor opens the window's properties.
    if (childAt(event->position().toPoint()))
        return;
    if (event->button() == Qt::RightButton) {
        EditContextPress();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    m_skin.ShowCursor(CursorRole::MoveMain, this);
    // Global positions are used because the window moves under the pointer; positions relative to
    // it would shift with each step of the drag.
    m_drag.Begin(this, event->globalPosition().toPoint());
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.Active())
        m_drag.Move(event->globalPosition().toPoint());
    else
        m_skin.ShowCursor(EditingLayout() ? CursorRole::MainConstructor : CursorRole::Main, this);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A left release can arrive without a drag, for example after a press on an element, so End()
    // has to cope with none having begun.
    m_drag.End();
    m_skin.ShowCursor(EditingLayout() ? CursorRole::MainConstructor : CursorRole::Main, this);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        askToExit();
        break;
    case Qt::Key_F1:
        Help();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break; // Enter does nothing here
    default:
        QWidget::keyPressEvent(event);
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open while the question is asked; what happens to it
    // depends on the answer alone.
    event->ignore();
    askToExit();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The timer picks its pace with a test that includes isVisible(), so it is rescheduled
    // whenever that changes. Otherwise a window just shown could stand still for up to a minute.
    m_heartbeatTimer.Reschedule(); // the second hand moves again
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) // put away into the tray, not a desktop switched
        m_skin.ReleasePictures();
    m_heartbeatTimer.Reschedule(); // hidden, the heartbeat waits for the next minute
}

// Turns minimizing into hiding to the tray. The work waits for the event loop, so the change of
// state under way is finished first, and passing this as context drops the call if the window is
// gone by then.
void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            // Clearing the bit first lets the window come back at normal size. It also causes
            // another state change, but that one fails the minimized test above, so nothing
            // repeats.
            setWindowState(windowState() & ~Qt::WindowMinimized);
            hideToTray();
        });
}
