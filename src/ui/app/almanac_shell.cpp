// almanac_shell.cpp - the main window's commands, date navigation, tray icon and heartbeat.
#include "ui/app/almanac_shell.h"

#include "firing/alarm_actions.h"
#include "firing/busy_flag.h"
#include "platform/desktop_opener.h"
#include "platform/file_opener.h"
#include "platform/help_viewer.h"
#include "platform/window_finder.h"
#include "settings/options.h"
#include "ui/app/almanac_dlg.h"
#include "ui/app/app_icon.h"
#include "ui/app/exit_dlg.h"
#include "ui/clockface/scale.h"
#include "ui/controls/color_radio_btn.h"
#include "ui/controls/qf_calendar.h"
#include "ui/controls/qt_dates.h"
#include "ui/controls/static_text.h"
#include "ui/dialogs/list_dlg.h"
#include "ui/dialogs/options_dlg.h"
#include "ui/firing/timer.h"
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
// Turns button clicks, tray requests, calendar picks, key presses and heartbeat ticks into actions
// on the alarm store and the main window. The constructor only wires signals; Init() builds the
// clock face, calendar and timer, attaches them to the skin and starts the ticking. A date command
// changes the selection in m_store first, then RefreshDisplay() copies it from there to the
// calendar, the texts and the bold days. Commands that open a dialog hold a BusyScope while it is
// up. Leaving goes through Close(), which asks first and then emits exitRequested.
const QString kProgramName = QStringLiteral("Chime Warden");
const QString kNotesTitle = QStringLiteral("ChimeWardenNotes.txt");
} // namespace

CAlmanacShell::CAlmanacShell(CAlmanacDlg& window, CAlarmActions& actions, QObject* parent)
    : QObject(parent), m_window(window), m_actions(actions), m_heartbeatStore(m_store, m_editFlow),
      m_heartbeat(m_heartbeatStore, *this, m_firingWindows, actions), m_alarmDialog(&window)
{
    // Only the interval is set here. The timer starts in Init(), so no tick can reach the
    // heartbeat before the store has been initialised.
    m_heartbeatTimer.setInterval(kHeartbeatMs);
    connect(&m_heartbeatTimer, &QTimer::timeout, this, [this] { m_heartbeat.Tick(); });
    connect(&m_window, &CAlmanacDlg::buttonClicked, this, &CAlmanacShell::Command);
    // The desktop snapshot is refreshed before the window is shown. The openRequested connection
    // below goes straight to Show() and leaves the snapshot as it is.
    connect(&m_tray, &CTrayIcon::showRequested, this, [this] {
        Skin().RefreshDesktopSnapshot(&m_window);
        Show();
    });
    connect(&m_tray, &CTrayIcon::freeNotesRequested, this, &CAlmanacShell::FreeNotes);
    connect(&m_tray, &CTrayIcon::openRequested, this, &CAlmanacShell::Show);
    connect(&m_tray, &CTrayIcon::optionsRequested, this, &CAlmanacShell::Options);
    connect(&m_tray, &CTrayIcon::exitRequested, this, &CAlmanacShell::Close);
    // From here on eventFilter() sees the window's close, key and state events before the window
    // does.
    m_window.installEventFilter(this);
}

CAlmanacShell::~CAlmanacShell()
{
    m_heartbeatTimer.stop();
}

// The editor is kept as a plain pointer and not owned, so it must outlive its use here. The edit
// flow gets the new editor before the store is initialised again with this shell as its view.
void CAlmanacShell::SetAlarmEditor(IAlarmEditor* editor)
{
    m_editor = editor;
    m_editFlow.setEditor(m_editor);
    m_store.Init(this);
}

void CAlmanacShell::Init(bool startHidden)
{
    // With startHidden false nothing here shows the window; that is left to the caller.
    if (startHidden)
        m_window.hide();
    ::Options().Load();
    m_window.setWindowIcon(AppIcon());
    m_window.setWindowTitle(kProgramName);
    // The clock face's alarm tips show also while another program is active.
    m_window.setAttribute(Qt::WA_AlwaysShowToolTips);

    // The window is passed as parent to all three widgets, so Qt deletes them with it. As the
    // window outlives the shell, the raw pointers stay valid for the shell's life.
    m_scale = new CScale(&m_window);
    m_scale->SetStore(&m_store);
    m_scale->setEditFlow(&m_editFlow);
    m_window.AttachElement(m_scale);
    m_calendar = new CQFCalendar(&m_window);
    m_window.AttachElement(m_calendar);
    connect(m_calendar, &CQFCalendar::dateSelected, this, &CAlmanacShell::OnCalendarSelection);
    connect(m_calendar, &CQFCalendar::newAlarmOnDate, this, &CAlmanacShell::NewAlarmOnDate);
    connect(m_calendar, &CQFCalendar::listForDate, this, &CAlmanacShell::ListForDate);
    m_timer = new CTimer(&m_window);
    m_window.AttachElement(m_timer);

    // Has to come before MonthYearText(), which reads the selected date out of the store.
    m_store.Init(this);
    m_window.Text("MonthYearTxt")->SetText(MonthYearText());

    m_tray.Add(kProgramName);
    m_tray.SetTooltip(kProgramName);
    m_heartbeatTimer.start();
    // Runs after the three AttachElement() calls, because an attached element gets its placement
    // only from the next skin load. RefreshDisplay() follows, since it reads the skin's
    // ShowPastWarning value.
    m_window.LoadAllGeometry();
    RefreshDisplay();
}

void CAlmanacShell::Command(int controlId)
{
    switch (controlId) {
    case CAlmanacDlg::kOptionsBtn:
        Options();
        break;
    case CAlmanacDlg::kListBtn:
        List();
        break;
    case CAlmanacDlg::kNewBtn:
        NewAlarm();
        break;
    case CAlmanacDlg::kFreeNotesBtn:
        FreeNotes();
        break;
    // Both buttons hide the window, so the minimize button leaves no minimized window behind.
    case CAlmanacDlg::kHideBtn:
    case CAlmanacDlg::kMinimizeBtn:
        Hide();
        break;
    case CAlmanacDlg::kHelpBtn:
        Help();
        break;
    case CAlmanacDlg::kExitBtn:
        Close();
        break;
    case CAlmanacDlg::kPrevBtn:
        PrevMonth();
        break;
    case CAlmanacDlg::kNextBtn:
        NextMonth();
        break;
    case CAlmanacDlg::kTodayBtn:
        Today();
        break;
    case CAlmanacDlg::kAmBtn:
        SetDialMode(0);
        break;
    case CAlmanacDlg::kPmBtn:
        SetDialMode(1);
        break;
    case CAlmanacDlg::k24Btn:
        SetDialMode(2);
        break;
    case CAlmanacDlg::kAboutBtn:
        About();
        break;
    // Ids without a command, such as kTimer or kCalendar, are ignored.
    default:
        break;
    }
}

void CAlmanacShell::Show()
{
    BusyScope busy;
    // To the front without staying on top.
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    // Showing comes first: a hidden window can be neither raised nor activated.
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

void CAlmanacShell::Hide()
{
    BusyScope busy;
    m_window.hide();
}

void CAlmanacShell::NewAlarm()
{
    BusyScope busy;
    m_editFlow.EditAt(9, 0, true);
    m_window.update();
}

void CAlmanacShell::FreeNotes()
{
    // The leading :: reaches the global settings; inside this class a plain Options() names the
    // command that opens the options dialog.
    const QString path = QString::fromStdString(::Options().NotesPath());
    QFile notes(path);
    if (!notes.exists() && !notes.open(QIODevice::WriteOnly)) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno)).left(1023);
        QMessageBox::warning(&m_window, QStringLiteral("Chime Warden Error"), error);
    }
    // Lets go of a file just created by the open above, before another program is asked to open
    // it. For a file that already existed it was never opened, and this does nothing.
    notes.close();
    // A window already showing the notes is brought forward instead of opening the file a second
    // time.
    if (ActivateWindowWithTitleContaining(kNotesTitle))
        return;
    // The path is captured by value, so the error callback can still use it if it runs after this
    // method has returned.
    OpenWithDesktop(path, [path] { CFileOpener::ShowErrorBox(CFileOpener::ErrorText(path)); });
}

void CAlmanacShell::Help()
{
    OpenHelp();
}

void CAlmanacShell::PrevMonth()
{
    m_store.PrevMonth();
    RefreshDisplay();
}

void CAlmanacShell::NextMonth()
{
    m_store.NextMonth();
    RefreshDisplay();
}

void CAlmanacShell::Today()
{
    m_store.SelectDate(COleDateTime::GetCurrentTime());
    RefreshDisplay();
    RedrawClockFace();
}

// Exactly one of the three buttons is on for modes 0 to 2: mode 1 gives AM off, PM on, 24 off. It
// uses m_scale without a check, so Init() must have run.
void CAlmanacShell::SetDialMode(int mode)
{
    m_window.RadioButton("AmBtn")->SetOn(mode == 0);
    m_window.RadioButton("PmBtn")->SetOn(mode == 1);
    m_window.RadioButton("24Btn")->SetOn(mode == 2);
    m_scale->SetMode(mode);
}

void CAlmanacShell::About()
{
    BusyScope busy;
    QMessageBox about(&m_window);
    about.setWindowTitle(QStringLiteral("About Chime Warden"));
    about.setIconPixmap(AppIcon().pixmap(64, 64));
    about.setText(QStringLiteral("<b>Chime Warden Plus</b><br>Version 4.20"));
    about.setInformativeText(QStringLiteral("A desktop alarm clock and reminder."));
    about.exec();
}

void CAlmanacShell::Options()
{
    BusyScope busy;
    // Remembered before the dialog opens, to tell afterwards whether another skin was chosen. The
    // comparison below is made after Cancel too.
    const std::string geometryFile = ::Options().SkinGeometryFile();
    COptionsDlg dialog(
        ::Options(), [this] { m_window.LoadAllGeometry(); }, &m_window);
    if (dialog.exec() == QDialog::Accepted)
        RecomputeBoldDates();
    // Runs however the dialog was closed, so a sound started from it does not play on.
    m_actions.StopPlayback();
    if (::Options().SkinGeometryFile() != geometryFile)
        m_window.LoadAllGeometry();
    m_window.update();
}

void CAlmanacShell::List()
{
    BusyScope busy;
    OpenList();
    m_window.update();
}

// Takes no BusyScope of its own; List() and ListForDate() hold one around it. The dialog lives on
// the stack, so its connection to the clock face ends when this method returns.
void CAlmanacShell::OpenList()
{
    CListDlg dialog(
        m_store, m_editFlow, m_files, [this](const COleDateTime& date) { ShowDate(date); }, &m_window);
    if (m_scale)
        connect(&dialog, &CListDlg::alarmsChanging, m_scale, &CScale::ClearMarkSelection);
    dialog.exec();
}

bool CAlmanacShell::AskToExit()
{
    CExitDlg question(&m_window);
    question.exec();
    switch (question.GetChoice()) {
    case CExitDlg::HideProgram:
        m_window.hide();
        return false;
    case CExitDlg::ExitProgram:
        // Only the exit choice stops the heartbeat and removes the tray icon. After Hide or Return
        // both must go on, as alarms still have to fire and the tray is the way back to the
        // window.
        m_heartbeatTimer.stop();
        m_tray.Remove();
        return true;
    case CExitDlg::Return:
        return false;
    }
    return false;
}

void CAlmanacShell::Close()
{
    bool exit = false;
    {
        // The inner block ends the busy state before exitRequested is emitted, so the receivers of
        // the signal do not run under it.
        BusyScope busy;
        exit = AskToExit();
    }
    if (exit) {
        m_window.hide();
        emit exitRequested();
    }
}

void CAlmanacShell::ShowDate(const COleDateTime& date)
{
    m_store.SelectDate(date);
    RedrawClockFace();
    RefreshDisplay();
    m_window.update();
}

void CAlmanacShell::NewAlarmOnDate(const QDate& date)
{
    BusyScope busy;
    // EditAt() is given no date, so the selection has to be moved before the editor opens.
    m_store.SelectDate(ToOleDate(date));
    RedrawClockFace();
    RefreshDisplay();
    m_editFlow.EditAt(12, 0, true);
    m_window.update();
}

void CAlmanacShell::ListForDate(const QDate& date)
{
    BusyScope busy;
    m_store.SelectDate(ToOleDate(date));
    RedrawClockFace();
    RefreshDisplay();
    OpenList();
    m_window.update();
}

void CAlmanacShell::OnCalendarSelection(const QDate& date)
{
    m_store.SelectDate(ToOleDate(date, QTime(1, 1, 1)));
    RedrawClockFace();
    RefreshDisplay();
}

QDate CAlmanacShell::SelectedQDate() const
{
    return ToQDate(m_store.SelectedDate());
}

// Uses the system's language and the standalone form of the month name, which some languages spell
// differently from the form used within a date. March 2024 gives "March-2024" on an English
// system.
QString CAlmanacShell::MonthYearText() const
{
    const QDate selected = SelectedQDate();
    return QStringLiteral("%1-%2")
        .arg(QLocale::system().standaloneMonthName(selected.month(), QLocale::LongFormat))
        .arg(selected.year());
}

bool CAlmanacShell::PastWarningShown() const
{
    return m_window.Text("PastTxt")->ShowText();
}

void CAlmanacShell::RecomputeBoldDates()
{
    m_files.ScanFiles();
    // With bold dates switched off the mask is 0, which clears marks set earlier; skipping the
    // call would leave them on the calendar.
    const uint32_t mask = ::Options().bBoldDatesOn ? m_files.DayMask(m_store.SelectedDate()) : 0;
    if (m_calendar)
        m_calendar->SetBoldDays(mask);
}

void CAlmanacShell::RefreshDisplay()
{
    const QDate selected = SelectedQDate();
    const QDate today = ToQDate(COleDateTime::GetCurrentTime());
    if (m_calendar) {
        m_calendar->SetSelectedDate(selected);
        m_calendar->SetToday(today);
    }
    m_window.Text("MonthYearTxt")->SetText(MonthYearText());
    RecomputeBoldDates();
    // Whole days are compared, so today does not count as past at any hour. With today 10 May,
    // selecting 9 May shows the text unless the skin sets ShowPastWarning to 0.
    m_window.Text("PastTxt")->SetShowText(selected < today && m_window.ShowPastWarning() != 0);
}

void CAlmanacShell::RedrawClockFace()
{
    // The clock face is null until Init() has built it; a redraw asked for earlier does nothing.
    if (m_scale)
        m_scale->Tick();
}

void CAlmanacShell::AdvanceClockFace()
{
    if (m_scale)
        m_scale->AdvanceTime();
}

void CAlmanacShell::RefreshCalendarMarks()
{
    RecomputeBoldDates();
}

void CAlmanacShell::ShowErrorMessage(const std::string& text, const std::string& caption)
{
    QMessageBox::warning(&m_window, QString::fromStdString(caption), QString::fromStdString(text));
}

void CAlmanacShell::ReleaseMouseCapture()
{
    // mouseGrabber() looks across the whole application, so a grab held by another window's widget
    // is released too; it is null when nothing holds the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

void CAlmanacShell::ShowDueList(const std::string& text)
{
    QString tip = QString::fromStdString(text);
    // Each pair becomes a single character, so the replacement can only shorten the text and keeps
    // it within the length given by DueListChars().
    tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_tray.SetTooltip(tip);
}

void CAlmanacShell::RepaintNow()
{
    // Whatever changed has asked for its repaint; only those parts are painted, and now.
    QCoreApplication::sendPostedEvents(&m_window, QEvent::UpdateRequest);
}

// Returning true keeps the event from the window; returning false lets the window handle it as
// well.
bool CAlmanacShell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // The close is refused here and the event swallowed, so the window stays until Close() has
        // asked the question and acted on the answer.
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
        return key == Qt::Key_Return || key == Qt::Key_Enter; // Enter does nothing here
    }
    case QEvent::WindowStateChange:
        // Minimizing is turned into hiding. A zero timer puts that off until the state change has
        // been handled, and with this shell as context it is dropped if the shell is destroyed
        // first.
        if (m_window.windowState() & Qt::WindowMinimized)
            QTimer::singleShot(0, this, [this] {
                // Clears the minimized state before hiding, so the window does not come back
                // minimized when it is next shown.
                m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
                Hide();
            });
        return false;
    default:
        return false;
    }
}
