// SPDX-License-Identifier: GPL-3.0-or-later
// sound_page.cpp - choosing, trying and stopping the alarm's sound.
#include "ui/dialogs/sound_page.h"

#include "core/firing/alarm_actions.h"
#include "ui/dialogs/dialog_controls.h"
#include "ui/dialogs/media_file_chooser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <type_traits>

namespace {
// Lets the user choose an alarm's sound, try it and stop it, working on members that mirror the
// controls. Load copies the record into the members and Refresh copies them into the controls; on
// the way back, Save reads the controls through ReadControls and then writes the record. OnTry
// reads the controls the same way, so it plays what is on screen, saved or not. The play-sound
// switch governs the other sound controls through UpdateEnabled.
template <class T> T* Control(const char* text, const char* name, QWidget* parent)
{
    auto* control = new T(QString::fromLatin1(text), parent);
    control->setObjectName(QString::fromLatin1(name));
    // A push button in a QDialog is an auto-default button, so Enter could press Browse or Try
    // instead of the dialog's own default. The check is made at compile time because check boxes
    // and radio buttons have no setAutoDefault.
    if constexpr (std::is_same_v<T, QPushButton>)
        control->setAutoDefault(false);
    return control;
}
} // namespace

SoundPage::SoundPage(AlarmActions& actions, Alarm& record, const QColor& dialogColor,
                     const QString& mediaFolder, QWidget* parent)
    : SkinColoredPage(dialogColor, parent), m_actions(actions), m_record(record), m_mediaFolder(mediaFolder)
{
    setObjectName(QStringLiteral("soundPage"));
    m_playBox = Control<QCheckBox>(" Play sound (music):", "playSoundBox", this);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("soundFileEdit"));
    m_browse = Control<QPushButton>("Browse", "soundBrowseButton", this);
    m_try = Control<QPushButton>("Try", "soundTryButton", this);
    m_stop = Control<QPushButton>("Stop", "soundStopButton", this);
    m_inside = Control<QRadioButton>("Inside player", "insidePlayerRadio", this);
    m_system = Control<QRadioButton>("System player", "systemPlayerRadio", this);
    auto* players = new QButtonGroup(this);
    players->addButton(m_inside);
    players->addButton(m_system);
    m_repeatBox = Control<QCheckBox>("Repeat", "repeatCheck", this);
    m_speechBox = Control<QCheckBox>("Read aloud the alarm message (Text to Speech)", "speechCheck", this);
    m_speechTry = Control<QPushButton>("Try", "speechTryButton", this);

    m_tryProblem = TryProblemLabel(this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_playBox, 0, 0);
    grid->addWidget(m_path, 0, 1, 1, 2);
    grid->addWidget(m_browse, 0, 3);
    grid->addWidget(m_try, 0, 4);
    grid->addWidget(m_stop, 0, 5);
    grid->addWidget(m_inside, 1, 1);
    grid->addWidget(m_system, 1, 2);
    grid->addWidget(m_repeatBox, 2, 1);
    grid->addWidget(m_speechBox, 3, 0, 1, 3);
    grid->addWidget(m_speechTry, 3, 3);
    grid->addWidget(m_tryProblem, 4, 0, 1, 6);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);

    connect(m_playBox, &QCheckBox::clicked, this, [this](bool on) {
        // The member is set before the signal goes out, so a listener that calls back into
        // SetPlaySound finds the page already up to date.
        m_playSound = on;
        emit playSoundClicked(on);
        UpdateEnabled();
    });
    connect(m_browse, &QPushButton::clicked, this, &SoundPage::OnBrowse);
    connect(m_try, &QPushButton::clicked, this, &SoundPage::OnTry);
    connect(m_stop, &QPushButton::clicked, this, &SoundPage::OnStop);
    // A change of Repeat ends the playback, because a sound already running was started with the
    // earlier setting.
    connect(m_repeatBox, &QCheckBox::clicked, this, &SoundPage::OnStop);
    connect(m_inside, &QRadioButton::clicked, this, [this] { m_systemPlayer = false; });
    connect(m_system, &QRadioButton::clicked, this, [this] { m_systemPlayer = true; });

    // Load must come first: UpdateEnabled and Refresh both work from the members it fills.
    Load();
    UpdateEnabled();
    Refresh();
    // Reading the message aloud is not offered here; the record keeps whatever it had.
    m_speechBox->hide();
    m_speechTry->hide();
}

void SoundPage::Load()
{
    m_soundFile = QString::fromStdString(m_record.soundFile);
    m_playSound = (m_record.flags & AlarmFlag::PlaySound) != 0;
    m_repeat = (m_record.flags & AlarmFlag::Repeat) != 0;
    m_systemPlayer = (m_record.flags & AlarmFlag::SystemPlayer) != 0;
    m_speech = (m_record.flags & AlarmFlag::Speak) != 0;
}

// Disabled controls are read as well, so an alarm whose sound is switched off still keeps its
// file, player and repeat choice. The speech flag goes through its hidden check box, which Refresh
// set from the record, and comes back unchanged.
void SoundPage::Save()
{
    ReadControls();
    SetFlag(m_record.flags, AlarmFlag::PlaySound, m_playSound);
    SetFlag(m_record.flags, AlarmFlag::Repeat, m_repeat);
    SetFlag(m_record.flags, AlarmFlag::Speak, m_speech);
    SetFlag(m_record.flags, AlarmFlag::SystemPlayer, m_systemPlayer);
    m_record.soundFile = m_soundFile.toStdString();
}

// For changes that come from outside the page. setChecked does not emit clicked, so
// playSoundClicked is not sent and two switches kept in step do not call each other in a circle.
void SoundPage::SetPlaySound(bool on)
{
    m_playSound = on;
    m_playBox->setChecked(on);
    UpdateEnabled();
}

void SoundPage::ReadControls()
{
    m_soundFile = m_path->text();
    m_playSound = m_playBox->isChecked();
    m_repeat = m_repeatBox->isChecked();
    m_systemPlayer = m_system->isChecked();
    m_speech = m_speechBox->isChecked();
}

void SoundPage::Refresh()
{
    m_playBox->setChecked(m_playSound);
    m_path->setText(m_soundFile);
    m_repeatBox->setChecked(m_repeat);
    // Both buttons are set because the checked button of an exclusive group cannot be unchecked
    // directly; checking the other one is what moves the choice.
    m_inside->setChecked(!m_systemPlayer);
    m_system->setChecked(m_systemPlayer);
    m_speechBox->setChecked(m_speech);
}

// The play-sound box is not in the list, since it is the way to switch the rest on again.
void SoundPage::UpdateEnabled()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_path, m_browse, m_try, m_stop, m_inside, m_system, m_repeatBox})
        control->setEnabled(m_playSound);
}

void SoundPage::OnBrowse()
{
    // The path goes in as the current text and comes back as the chosen one; the member and the
    // box change only when the chooser returns true.
    QString path = m_path->text();
    if (ChooseMediaFile(this, m_mediaFolder, path)) {
        m_soundFile = path;
        m_path->setText(path);
    }
}

void SoundPage::OnTry()
{
    ReadControls();
    // With no file there is nothing to try, and a problem shown earlier stays visible; it is
    // cleared only when a new attempt begins.
    if (m_soundFile.isEmpty())
        return;
    m_tryProblem->hide();
    // The system player is started directly through the actions. This branch returns early, so it
    // neither uses the problem label nor sets m_startedPlayback, which marks only attempts with
    // the inside player.
    if (m_systemPlayer) {
        m_actions.PlaySoundFile(m_soundFile.toStdString(), true, m_repeat);
        return;
    }
    TrySoundFile(m_actions, m_soundFile.toStdString(), m_repeat, m_tryProblem);
    m_startedPlayback = true;
}

void SoundPage::OnStop()
{
    m_actions.StopPlayback();
}
