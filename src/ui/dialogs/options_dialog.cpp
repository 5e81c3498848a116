// SPDX-License-Identifier: GPL-3.0-or-later
// options_dialog.cpp - the options: skin applied at once, sounds with Try and Stop, display switches.
#include "ui/dialogs/options_dialog.h"

#include "core/firing/alarm_actions.h"
#include "core/settings/settings.h"
#include "ui/app/help_viewer.h"
#include "ui/dialogs/dialog_controls.h"
#include "ui/dialogs/week_options_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Shows the settings in a form and writes them back on OK. The constructor fills the controls from
// Settings; accept copies the sound, volume and display choices back and saves them. A skin is
// different: it is applied as soon as it is chosen, and reject returns to the one remembered at
// opening. The Try buttons play what the controls show at that moment, through the shared
// AlarmActions, so a sound can be heard before it is stored.
QCheckBox* CheckBox(const QString& text, const QString& name, int value, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(value != 0);
    return box;
}

QLineEdit* PathEdit(const std::string& path, const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::fromStdString(path), parent);
    edit->setObjectName(name);
    edit->setMinimumWidth(220);
    return edit;
}

// The boxes of the sub-options sit under their switch, indented.
QLayout* Indented(QWidget* widget, int indent)
{
    // The row has no parent yet; the layout it is added to with addLayout takes ownership of it.
    auto* row = new QHBoxLayout;
    row->addSpacing(indent);
    row->addWidget(widget, 1);
    return row;
}
} // namespace

OptionsDialog::OptionsDialog(Settings& options, AlarmActions& actions, const Clock& clock,
                             ReloadSkin reloadSkin, DesktopOpener& desktop, const QColor& dialogColor,
                             QWidget* parent, MediaChooser chooseMediaFile)
    : SkinColoredDialog(dialogColor, parent), m_desktop(desktop), m_options(options), m_actions(actions),
      m_clock(clock), m_reloadSkin(std::move(reloadSkin)), m_chooseMediaFile(std::move(chooseMediaFile))
{
    setWindowTitle(QStringLiteral("Chime Warden: Options"));
    // A caller can supply its own chooser. The default one asks the settings for the start folder
    // at each Browse rather than once here, because the folder choice can change while the dialog
    // is open.
    if (!m_chooseMediaFile)
        m_chooseMediaFile = [this](QWidget* owner, QString& path) {
            return ChooseMediaFile(owner, QString::fromStdString(m_options.MediaStartFolder()), path);
        };

    // Called before skins is read, so that the box is filled from the list this leaves behind.
    m_options.ListSkins();
    // Two copies with different lives: m_skinAtOpen stays fixed for reject to return to, while
    // m_appliedSkin follows each choice so that the same skin is not loaded twice in a row.
    m_skinAtOpen = m_appliedSkin = m_options.skinName;
    const QString current = QString::fromStdString(m_options.skinName);
    QStringList skins;
    for (const std::string& skin : m_options.skins)
        skins << QString::fromStdString(skin);
    // After sorting, a position in the box no longer matches one in m_options.skins, so a skin has
    // to be identified by its text and not by its index.
    skins.sort(Qt::CaseInsensitive);
    m_skins = new QComboBox(this);
    m_skins->setObjectName(QStringLiteral("skinList"));
    m_skins->addItems(skins);
    // A current skin that is not among the folders is still named, with no entry chosen.
    SetTextWithoutChoice(m_skins, current);
    // indexOf gives -1 for a name not in the list, which leaves no entry chosen and lets the
    // placeholder text show.
    m_skins->setCurrentIndex(static_cast<int>(skins.indexOf(current)));

    m_mediaFolder = new QComboBox(this);
    m_mediaFolder->setObjectName(QStringLiteral("mediaFolderList"));
    m_mediaFolder->addItems(
        {QStringLiteral("Non"), QStringLiteral("Windows Media"), QStringLiteral("My Music")});
    // A stored value outside 0 to 2 selects nothing. A stored 7, for example, opens an empty box,
    // and accept leaves the 7 in place unless the user picks an entry.
    m_mediaFolder->setCurrentIndex(
        m_options.StartMediaFolder >= 0 && m_options.StartMediaFolder < 3 ? m_options.StartMediaFolder : -1);

    m_timerSound = PathEdit(m_options.timerSound, QStringLiteral("timerSoundEdit"), this);
    m_defaultSound = PathEdit(m_options.defaultAlarmSound, QStringLiteral("defaultSoundEdit"), this);
    auto* timerBrowse = DialogButton(QStringLiteral("Browse"), QStringLiteral("timerBrowseButton"), this);
    auto* timerTry = DialogButton(QStringLiteral("Try"), QStringLiteral("timerTryButton"), this);
    auto* timerStop = DialogButton(QStringLiteral("Stop"), QStringLiteral("timerStopButton"), this);
    auto* defaultBrowse = DialogButton(QStringLiteral("Browse"), QStringLiteral("defaultBrowseButton"), this);
    auto* defaultTry = DialogButton(QStringLiteral("Try"), QStringLiteral("defaultTryButton"), this);
    auto* defaultStop = DialogButton(QStringLiteral("Stop"), QStringLiteral("defaultStopButton"), this);

    m_soundsOn =
        CheckBox(QStringLiteral("Sounds On"), QStringLiteral("soundsOnBox"), m_options.soundOn, this);
    m_timerRepeat = CheckBox(QStringLiteral("Timer Sound Repeat"), QStringLiteral("timerRepeatBox"),
                             m_options.timerSoundRepeat, this);
    m_markDates = CheckBox(QStringLiteral("Mark calendar dates that have alarms"),
                           QStringLiteral("markDatesBox"), m_options.boldDatesOn, this);
    m_scaleCalendar = CheckBox(QStringLiteral("Show scale calendar"), QStringLiteral("scaleCalendarBox"),
                               m_options.showFaceCalendar, this);
    m_calendar = CheckBox(QStringLiteral("Show Calendar"), QStringLiteral("calendarBox"),
                          m_options.showDigitalCalendar, this);
    m_weeksCounter = CheckBox(QStringLiteral("Show Weeks Counter"), QStringLiteral("weeksCounterBox"),
                              m_options.showWeekCounter, this);
    m_zodiacName = CheckBox(QStringLiteral("Show Zodiacal Name"), QStringLiteral("zodiacNameBox"),
                            m_options.showZodiacName, this);
    m_zodiacSign = CheckBox(QStringLiteral("Show Zodiacal Sign"), QStringLiteral("zodiacSignBox"),
                            m_options.showZodiacSign, this);

    m_showMissed = CheckBox(QStringLiteral("Show missed alarms"), QStringLiteral("missedAlarmsBox"),
                            m_options.showMissedAlarms, this);
    m_volume = new QSpinBox(this);
    m_volume->setObjectName(QStringLiteral("alarmVolumeBox"));
    m_volume->setRange(0, 100);
    m_volume->setSuffix(QStringLiteral(" %"));
    // A stored volume out of range is brought to the nearest limit: 150 shows as 100, and OK then
    // stores 100.
    m_volume->setValue(std::clamp(m_options.alarmVolume, 0, 100));
    m_fadeIn = new QSpinBox(this);
    m_fadeIn->setObjectName(QStringLiteral("fadeInBox"));
    m_fadeIn->setRange(0, Settings::kMaxFadeInSeconds);
    m_fadeIn->setValue(std::clamp(m_options.fadeInSeconds, 0, Settings::kMaxFadeInSeconds));
    m_tryProblem = TryProblemLabel(this);

    auto* weeks = DialogButton(QStringLiteral("Weeks Options"), QStringLiteral("weeksOptionsButton"), this);
    auto* help = DialogButton(QStringLiteral("Help"), QStringLiteral("helpButton"), this);
    auto* ok = DialogButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
    // OK is the one default button. DialogButton switches auto-default off for the others, so
    // Enter does not trigger Browse, Try or Help just because they have the focus.
    ok->setDefault(true);
    auto* cancel = DialogButton(QStringLiteral("Cancel"), QStringLiteral("cancelButton"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Skin:"), this));
    top->addWidget(m_skins, 1);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("Start Media Folder:"), this));
    top->addWidget(m_mediaFolder, 1);
    auto* sounds = new QGridLayout;
    sounds->addWidget(new QLabel(QStringLiteral("Timer Sound:"), this), 0, 0);
    sounds->addWidget(m_timerSound, 0, 1);
    sounds->addWidget(timerBrowse, 0, 2);
    sounds->addWidget(timerTry, 0, 3);
    sounds->addWidget(timerStop, 0, 4);
    sounds->addWidget(new QLabel(QStringLiteral("Default Alarm Sound:"), this), 1, 0);
    sounds->addWidget(m_defaultSound, 1, 1);
    sounds->addWidget(defaultBrowse, 1, 2);
    sounds->addWidget(defaultTry, 1, 3);
    sounds->addWidget(defaultStop, 1, 4);
    sounds->setColumnStretch(1, 1);
    auto* loudness = new QHBoxLayout;
    auto* volumeLabel = new QLabel(QStringLiteral("Alarm volume:"), this);
    // The buddy links the label to its box, which lets accessibility tools name the box.
    volumeLabel->setBuddy(m_volume);
    auto* fadeLabel = new QLabel(QStringLiteral("Fade in over"), this);
    fadeLabel->setBuddy(m_fadeIn);
    loudness->addWidget(volumeLabel);
    loudness->addWidget(m_volume);
    loudness->addSpacing(16);
    loudness->addWidget(fadeLabel);
    loudness->addWidget(m_fadeIn);
    loudness->addWidget(new QLabel(QStringLiteral("seconds"), this));
    loudness->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    constexpr int kSwitchIndent = 70, kSubIndent = 140;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(sounds);
    // A hidden widget takes no room in the layout, so this line opens up only when a Try has
    // failed.
    layout->addWidget(m_tryProblem);
    layout->addLayout(loudness);
    layout->addSpacing(8);
    for (QCheckBox* box : {m_soundsOn, m_timerRepeat, m_markDates, m_showMissed})
        layout->addLayout(Indented(box, kSwitchIndent));
    layout->addSpacing(8);
    layout->addLayout(Indented(m_scaleCalendar, kSwitchIndent));
    for (QCheckBox* box : {m_calendar, m_weeksCounter, m_zodiacName, m_zodiacSign})
        layout->addLayout(Indented(box, kSubIndent));
    layout->addSpacing(8);
    auto* weeksRow = new QHBoxLayout;
    weeksRow->addWidget(weeks);
    weeksRow->addStretch(1);
    layout->addLayout(weeksRow);
    layout->addStretch(1);
    layout->addLayout(bottom);

    // activated fires only when the user picks an entry, so filling the box above loads no skin.
    // It also fires when the current entry is picked again, which OnSkinChosen filters out.
    connect(m_skins, &QComboBox::activated, this, &OptionsDialog::OnSkinChosen);
    connect(m_mediaFolder, &QComboBox::activated, this,
            [this](int index) { m_options.StartMediaFolder = index; });
    connect(m_scaleCalendar, &QCheckBox::clicked, this, &OptionsDialog::OnFaceCalendarClicked);
    connect(timerTry, &QPushButton::clicked, this, &OptionsDialog::TryTimerSound);
    connect(defaultTry, &QPushButton::clicked, this, &OptionsDialog::TryDefaultSound);
    // The repeat box stops playback as well, because the repeat choice is passed on only when a
    // sound is started; a sound already playing would not follow the new tick. The casts give the
    // list one common element type.
    for (QAbstractButton* stop :
         {static_cast<QAbstractButton*>(timerStop), static_cast<QAbstractButton*>(defaultStop),
          static_cast<QAbstractButton*>(m_timerRepeat)})
        connect(stop, &QAbstractButton::clicked, this, [this] { m_actions.StopPlayback(); });
    connect(timerBrowse, &QPushButton::clicked, this, [this] { Browse(m_timerSound); });
    connect(defaultBrowse, &QPushButton::clicked, this, [this] { Browse(m_defaultSound); });
    // The temporary dialog lives until exec() returns, and it works on the same Settings object as
    // this one.
    connect(weeks, &QPushButton::clicked, this,
            [this] { WeekOptionsDialog(m_options, m_clock, m_desktop, DialogColor(), this).exec(); });
    connect(help, &QPushButton::clicked, this, [this] { OpenHelp(m_desktop, QLatin1String(kHelpTopic)); });
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::OnSkinChosen(int index)
{
    // itemText gives an empty string for an index out of range, so reading it before the check
    // below does no harm.
    const std::string chosen = m_skins->itemText(index).toStdString();
    if (index < 0 || chosen == m_appliedSkin)
        return;
    // The reload callback takes no argument, so the new name has to be in the settings before it
    // runs.
    m_options.SetCurrentSkin(chosen);
    if (m_reloadSkin)
        m_reloadSkin();
    m_appliedSkin = chosen;
    // The dialog is painted in the dialog colour, which the reload may have changed.
    update();
}

void OptionsDialog::OnFaceCalendarClicked()
{
    const bool on = m_scaleCalendar->isChecked();
    // Disabled boxes keep their ticks and accept still stores them, so switching the scale
    // calendar off and on again brings the same choices back.
    for (QCheckBox* box : {m_calendar, m_weeksCounter, m_zodiacName, m_zodiacSign})
        box->setEnabled(on);
}

void OptionsDialog::TryTimerSound()
{
    // The path and the repeat choice come from the form, not from the settings, so edits not yet
    // confirmed are what is heard.
    TrySound(m_timerSound->text(), m_timerRepeat->isChecked());
}

void OptionsDialog::TryDefaultSound()
{
    // The default alarm sound has no repeat box here, so it is tried without repeating.
    TrySound(m_defaultSound->text(), false);
}

void OptionsDialog::TrySound(const QString& path, bool repeat)
{
    // Playback from an earlier Try ends first. The loudness is then taken from the boxes and set
    // before the new sound starts, so that it begins at the volume and fade-in on show.
    m_actions.StopPlayback();
    m_actions.SetLoudness(m_volume->value(), m_fadeIn->value());
    TrySoundFile(m_actions, path.toStdString(), repeat, m_tryProblem);
}

void OptionsDialog::Browse(QLineEdit* path)
{
    // The chooser receives the current text and replaces it only on success; when it returns false
    // the line edit is not touched.
    QString chosen = path->text();
    if (m_chooseMediaFile && m_chooseMediaFile(this, chosen))
        path->setText(chosen);
}

void OptionsDialog::accept()
{
    // The skin is missing from this list because OnSkinChosen has already put it in the settings.
    m_options.timerSound = m_timerSound->text().toStdString();
    m_options.defaultAlarmSound = m_defaultSound->text().toStdString();
    m_options.soundOn = m_soundsOn->isChecked();
    m_options.timerSoundRepeat = m_timerRepeat->isChecked();
    m_options.boldDatesOn = m_markDates->isChecked();
    m_options.showFaceCalendar = m_scaleCalendar->isChecked();
    m_options.showDigitalCalendar = m_calendar->isChecked();
    m_options.showWeekCounter = m_weeksCounter->isChecked();
    m_options.showZodiacName = m_zodiacName->isChecked();
    m_options.showZodiacSign = m_zodiacSign->isChecked();
    m_options.showMissedAlarms = m_showMissed->isChecked();
    m_options.alarmVolume = m_volume->value();
    m_options.fadeInSeconds = m_fadeIn->value();
    // With no entry chosen the index is -1, which must not overwrite the stored value.
    if (m_mediaFolder->currentIndex() >= 0)
        m_options.StartMediaFolder = m_mediaFolder->currentIndex();
    // Saving comes after all the fields are copied and before the dialog closes, so the settings
    // are up to date when exec() returns.
    m_options.Save();
    SkinColoredDialog::accept();
}

void OptionsDialog::reject()
{
    // Cancel, Escape and closing the window all come through here. With no entry chosen no skin
    // was applied, so there is nothing to undo. If the dialog opened with A and the user picked B
    // and then A again, the names match and no reload is needed.
    if (m_skins->currentIndex() >= 0 && m_skins->currentText().toStdString() != m_skinAtOpen) {
        // As in OnSkinChosen, the name is set before the reload that depends on it.
        m_options.SetCurrentSkin(m_skinAtOpen);
        if (m_reloadSkin)
            m_reloadSkin();
    }
    SkinColoredDialog::reject();
}

void OptionsDialog::keyPressEvent(QKeyEvent* event)
{
    // Other keys must reach the base class, or Enter and Escape would stop working in the dialog.
    if (!HandleHelpKey(event, kHelpTopic, m_desktop))
        SkinColoredDialog::keyPressEvent(event);
}
