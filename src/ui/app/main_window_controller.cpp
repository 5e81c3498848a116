// almanac_shell.cpp - the main window's commands, date navigation, tray icon and heartbeat.
#include "ui/app/main_window_controller.h"

#include "core/firing/alarm_actions.h"
#include "core/firing/busy_flag.h"
#include "core/settings/settings.h"
#include "platform/desktop_opener.h"
#include "platform/help_viewer.h"
#include "platform/system_file_opener.h"
#include "platform/window_finder.h"
#include "ui/app/app_icon.h"
#include "ui/app/exit_dialog.h"
#include "ui/app/main_window.h"
#include "ui/clockface/clock_face.h"
#include "ui/controls/month_calendar.h"
#include "ui/controls/qt_dates.h"
#include "ui/controls/skin_text.h"
#include "ui/controls/skin_toggle_button.h"
#include "ui/dialogs/alarm_list_dialog.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/firing/countdown_timer.h"
#include "ui/skin/skin.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>

#include <cerrno>
#include <cstring>

namespace {
// Names the window title, the tray entry and its first tooltip; ShowDueList() later puts the due
// alarms in the tooltip's place.
const QString kProgramName = QStringLiteral("Chime Warden");
// Only looked for inside window titles. The file itself comes from NotesPath() in the settings, so
// the two have to agree for an open notes window to be found.
const QString kNotesTitle = QStringLiteral("ChimeWardenNotes.txt");
} // namespace

// Only wires things up; the timer stays still until Init(). The initialisers depend on the
// declaration order in the class: the store comes before its adapter, and the adapter and the
// firing windows before the heartbeat that receives them.
MainWindowController::MainWindowController(MainWindow& window, AlarmActions& actions, QObject* parent)
    : QObject(parent), m_window(window), m_actions(actions), m_heartbeatStore(m_store),
      m_heartbeat(m_heartbeatStore, *this, m_firingWindows, actions), m_alarmDialog(&window)
{
    m_heartbeatTimer.setInterval(kHeartbeatMs);
    // Modal dialogs run an event loop of their own, so this timeout keeps arriving while one is
    // open. That is why the commands below that open a dialog hold a BusyScope.
    connect(&m_heartbeatTimer, &QTimer::timeout, this, [this] { m_heartbeat.Tick(); });
    connect(&m_window, &MainWindow::buttonClicked, this, &MainWindowController::Command);
    // The snapshot is refreshed before the window is brought up, so that the skin has the new
    // picture by then. The plain open request below skips this step.
    connect(&m_tray, &TrayIcon::showRequested, this, [this] {
        CurrentSkin().RefreshDesktopSnapshot(&m_window);
        Show();
    });
    connect(&m_tray, &TrayIcon::freeNotesRequested, this, &MainWindowController::FreeNotes);
    connect(&m_tray, &TrayIcon::openRequested, this, &MainWindowController::Show);
    connect(&m_tray, &TrayIcon::optionsRequested, this, &MainWindowController::OpenOptions);
    connect(&m_tray, &TrayIcon::exitRequested, this, &MainWindowController::Close);
    // From here eventFilter() sees close requests, keys and minimising before the window does.
    m_window.installEventFilter(this);
}

MainWindowController::~MainWindowController()
{
    m_heartbeatTimer.stop();
}

// Hands the editor to the store at once, and also keeps it for Init(), so it works before or after
// the start. The editor is not owned here and has to stay alive while the store can open it.
void MainWindowController::SetAlarmEditor(AlarmEditor* editor)
{
    m_editor = editor;
    m_store.Init(this, m_editor);
}

// Meant to run once, since a second call would create and attach another clock face, calendar and
// timer.
void MainWindowController::Init(bool startHidden)
{
    // Without startHidden nothing here shows the window; that is left to the caller.
    if (startHidden)
        m_window.hide();
    ::ProcessSettings().Load();
    m_window.setWindowIcon(AppIcon());
    m_window.setWindowTitle(kProgramName);
    // The clock face's alarm tips show also while another program is active.
    m_window.setAttribute(Qt::WA_AlwaysShowToolTips);

    // The window is the Qt parent of this and the next two elements and deletes them; the members
    // are plain pointers that own nothing.
    m_scale = new ClockFace(&m_window);
    m_scale->SetStore(&m_store);
    m_window.AttachElement(m_scale);
    m_calendar = new MonthCalendar(&m_window);
    m_window.AttachElement(m_calendar);
    connect(m_calendar, &MonthCalendar::dateSelected, this, &MainWindowController::OnCalendarSelection);
    connect(m_calendar, &MonthCalendar::newAlarmOnDate, this, &MainWindowController::NewAlarmOnDate);
    connect(m_calendar, &MonthCalendar::listForDate, this, &MainWindowController::ListForDate);
    m_timer = new CountdownTimer(&m_window);
    m_window.AttachElement(m_timer);

    // Passes m_editor rather than the built-in dialog, so an editor set earlier stays in force.
    m_store.Init(this, m_editor);
    m_window.Text("MonthYearTxt")->SetText(MonthYearText());

    m_tray.Add(kProgramName);
    m_tray.SetTooltip(kProgramName);
    // The first tick comes one interval later at the earliest, and only from an event loop, so it
    // does not cut into the steps below.
    m_heartbeatTimer.start();
    // Has to follow the AttachElement() calls, or the new elements would miss their placement from
    // the skin.
    m_window.LoadAllGeometry();
    // Comes last because the date-in-the-past text depends on ShowPastWarning(), a value of the
    // skin just loaded.
    RefreshDisplay();
}

// Receives the ids sent by buttonClicked; an id without a case is ignored.
void MainWindowController::Command(int controlId)
{
    switch (controlId) {
    case MainWindow::kOptionsButton:
        OpenOptions();
        break;
    case MainWindow::kListButton:
        List();
        break;
    case MainWindow::kNewButton:
        NewAlarm();
        break;
    case MainWindow::kFreeNotesButton:
        FreeNotes();
        break;
    case MainWindow::kHideButton:
    case MainWindow::kMinimizeButton:
        Hide();
        break;
    case MainWindow::kHelpButton:
        Help();
        break;
    case MainWindow::kExitButton:
        Close();
        break;
    case MainWindow::kPrevButton:
        PrevMonth();
        break;
    case MainWindow::kNextButton:
        NextMonth();
        break;
    case MainWindow::kTodayButton:
        Today();
        break;
    case MainWindow::kAmButton:
        SetDialMode(0);
        break;
    case MainWindow::kPmButton:
        SetDialMode(1);
        break;
    case MainWindow::k24Button:
        SetDialMode(2);
        break;
    case MainWindow::kAboutButton:
        About();
        break;
    default:
        break;
    }
}

void MainWindowController::Show()
{
    BusyScope busy;
    // To the front without staying on top.
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

// The heartbeat timer is not stopped, so ticks go on while the window is hidden.
void MainWindowController::Hide()
{
    BusyScope busy;
    m_window.hide();
}

void MainWindowController::NewAlarm()
{
    BusyScope busy;
    // Starts the editor with 9, 0, whereas a new alarm from the calendar starts with 12, 0.
    m_store.EditAt(9, 0, true);
    m_window.update();
}

void MainWindowController::FreeNotes()
{
    const QString path = QString::fromStdString(::ProcessSettings().NotesPath());
    QFile notes(path);
    // A missing notes file is created empty, so that the desktop has something to open. An
    // existing one is not opened here, and its contents stay untouched.
    if (!notes.exists() && !notes.open(QIODevice::WriteOnly)) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno)).left(1023);
        QMessageBox::warning(&m_window, QStringLiteral("Chime Warden Error"), error);
    }
    notes.close();
    // Notes that are already open come to the front instead of being opened a second time.
    if (ActivateWindowWithTitleContaining(kNotesTitle))
        return;
    // The path is captured by copy, so the error callback does not depend on this call's local
    // variable.
    OpenWithDesktop(path, [path] { SystemFileOpener::ShowErrorBox(SystemFileOpener::ErrorText(path)); });
}

void MainWindowController::Help()
{
    OpenHelp();
}

// The store holds the selected date. It changes first, and RefreshDisplay() then carries it to the
// calendar, the heading, the bold days and the past-date text.
void MainWindowController::PrevMonth()
{
    m_store.PrevMonth();
    RefreshDisplay();
}

void MainWindowController::NextMonth()
{
    m_store.NextMonth();
    RefreshDisplay();
}

void MainWindowController::Today()
{
    m_store.SelectDate(DateTime::GetCurrentTime());
    RefreshDisplay();
    RedrawClockFace();
}

// Sets all three buttons each time, so the one that was on goes off: mode 1 gives AM off, PM on,
// 24 hours off. A mode outside 0 to 2 would leave all three off.
void MainWindowController::SetDialMode(int mode)
{
    m_window.RadioButton("AmBtn")->SetOn(mode == 0);
    m_window.RadioButton("PmBtn")->SetOn(mode == 1);
    m_window.RadioButton("24Btn")->SetOn(mode == 2);
    m_scale->SetMode(mode);
}

void MainWindowController::About()
{
    BusyScope busy;
    QMessageBox about(&m_window);
    about.setWindowTitle(QStringLiteral("About Chime Warden"));
    about.setIconPixmap(AppIcon().pixmap(64, 64));
    about.setText(QStringLiteral("<b>Chime Warden Plus</b><br>Version 4.20"));
    about.setInformativeText(QStringLiteral("A desktop alarm clock and reminder."));
    about.exec();
}

void MainWindowController::OpenOptions()
{
    BusyScope busy;
    // Remembered before the dialog can change it; the comparison after the dialog tells whether
    // another skin geometry has to be loaded.
    const std::string geometryFile = ::ProcessSettings().SkinGeometryFile();
    OptionsDialog dialog(
        ::ProcessSettings(), [this] { m_window.LoadAllGeometry(); }, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        RecomputeBoldDates();
    // Runs after Cancel as well, so playback does not outlast the dialog.
    m_actions.StopPlayback();
    if (::ProcessSettings().SkinGeometryFile() != geometryFile)
        m_window.LoadAllGeometry();
    m_window.update();
}

void MainWindowController::List()
{
    BusyScope busy;
    OpenList();
    m_window.update();
}

// Takes no BusyScope itself; List() and ListForDate() already hold one when they call it.
void MainWindowController::OpenList()
{
    AlarmListDialog dialog(
        m_store, m_files, [this](const DateTime& date) { ShowDate(date); }, &m_window);
    dialog.exec();
}

// Hiding counts as not exiting and returns false with the heartbeat and tray icon intact. Only
// Exit Program takes those down, so a caller that gets true has to go through with the exit.
bool MainWindowController::AskToExit()
{
    ExitDialog question(&m_window);
    question.exec();
    switch (question.GetChoice()) {
    case ExitDialog::HideProgram:
        m_window.hide();
        return false;
    case ExitDialog::ExitProgram:
        m_heartbeatTimer.stop();
        m_tray.Remove();
        return true;
    case ExitDialog::Return:
        return false;
    }
    return false;
}

void MainWindowController::Close()
{
    bool exit = false;
    {
        BusyScope busy;
        exit = AskToExit();
    }
    if (exit) {
        m_window.hide();
        emit exitRequested();
    }
}

void MainWindowController::ShowDate(const DateTime& date)
{
    m_store.SelectDate(date);
    RedrawClockFace();
    RefreshDisplay();
    m_window.update();
}

void MainWindowController::NewAlarmOnDate(const QDate& date)
{
    BusyScope busy;
    // The date is selected before the editor opens, and the window already shows that day behind
    // the dialog.
    m_store.SelectDate(ToSerialDate(date));
    RedrawClockFace();
    RefreshDisplay();
    m_store.EditAt(12, 0, true);
    m_window.update();
}

void MainWindowController::ListForDate(const QDate& date)
{
    BusyScope busy;
    m_store.SelectDate(ToSerialDate(date));
    RedrawClockFace();
    RefreshDisplay();
    OpenList();
    m_window.update();
}

void MainWindowController::OnCalendarSelection(const QDate& date)
{
    m_store.SelectDate(ToSerialDate(date, QTime(1, 1, 1)));
    RedrawClockFace();
    RefreshDisplay();
}

// Drops the time of day, so comparisons with today go by whole days.
QDate MainWindowController::SelectedQDate() const
{
    return ToQDate(m_store.SelectedDate());
}

QString MainWindowController::MonthYearText() const
{
    const QDate selected = SelectedQDate();
    // With an English locale, March 2024 gives "March-2024". The standalone form is the right one
    // for languages that inflect a month name beside a day number.
    return QStringLiteral("%1-%2")
        .arg(QLocale::system().standaloneMonthName(selected.month(), QLocale::LongFormat))
        .arg(selected.year());
}

bool MainWindowController::PastWarningShown() const
{
    return m_window.Text("PastTxt")->ShowText();
}

// Scans the files first, so the marks follow alarms added or removed since the last call. With
// bold dates switched off the mask is 0, which clears the marks.
void MainWindowController::RecomputeBoldDates()
{
    m_files.ScanFiles();
    const uint32_t mask = ::ProcessSettings().boldDatesOn ? m_files.DayMask(m_store.SelectedDate()) : 0;
    if (m_calendar)
        m_calendar->SetBoldDays(mask);
}

// Brings everything that depends on the selected date in line with the store. Today is read afresh
// on each call, so the calendar follows a change of day at the next refresh.
void MainWindowController::RefreshDisplay()
{
    const QDate selected = SelectedQDate();
    const QDate today = ToQDate(DateTime::GetCurrentTime());
    if (m_calendar) {
        m_calendar->SetSelectedDate(selected);
        m_calendar->SetToday(today);
    }
    m_window.Text("MonthYearTxt")->SetText(MonthYearText());
    RecomputeBoldDates();
    // If today is the 10th, selecting the 9th shows the text and selecting the 10th does not; a
    // skin value of 0 hides it in both cases.
    m_window.Text("PastTxt")->SetShowText(selected < today && m_window.ShowPastWarning() != 0);
}

void MainWindowController::RedrawClockFace()
{
    // There is no face before Init(), yet SetAlarmEditor() can already have given the store this
    // object as its view.
    if (m_scale)
        m_scale->Tick();
}

void MainWindowController::AdvanceClockFace()
{
    if (m_scale)
        m_scale->AdvanceTime();
}

void MainWindowController::RefreshCalendarMarks()
{
    RecomputeBoldDates();
}

void MainWindowController::ShowErrorMessage(const std::string& text, const std::string& caption)
{
    QMessageBox::warning(&m_window, QString::fromStdString(caption), QString::fromStdString(text));
}

void MainWindowController::ReleaseMouseCapture()
{
    // Finds a grab by any widget of the program, not just the main window; null means that no
    // widget holds the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void MainWindowController::ShowDueList(const std::string& text)
{
    QString tip = QString::fromStdString(text);
    // Each pair becomes one character, so a text within DueListChars() stays within it.
    tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_tray.SetTooltip(tip);
}

// Other queued events, such as input, are left waiting, so no command can start in the middle of
// the caller's work.
void MainWindowController::RepaintNow()
{
    // Whatever changed has asked for its repaint; only those parts are painted, and now.
    QCoreApplication::sendPostedEvents(&m_window, QEvent::UpdateRequest);
}

bool MainWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // Ignoring the event keeps the window open whatever the answer; the program ends through
        // exitRequested instead.
        event->ignore();
        Close();
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            Close();
            return true;
        }
        if (key == Qt::Key_F1) {
            Help();
            return true;
        }
        // True swallows the key; every other key goes on to the window.
        return key == Qt::Key_Return || key == Qt::Key_Enter; // Enter does nothing here
    }
    case QEvent::WindowStateChange:
        // The state is still changing while this event is delivered, so the rest waits for the
        // next turn of the event loop. There the minimised state is cleared and the window hidden,
        // leaving the tray icon.
        if (m_window.windowState() & Qt::WindowMinimized)
            QTimer::singleShot(0, this, [this] {
                m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
                Hide();
            });
        return false;
    default:
        return false;
    }
}
