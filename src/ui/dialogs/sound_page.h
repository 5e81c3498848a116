// SPDX-License-Identifier: GPL-3.0-or-later
// sound_page.h - the "Sound" page: the alarm's sound file, its player and whether it repeats.
#pragma once

#include "core/model/alarm.h"
#include "ui/controls/skin_colored_dialog.h"
#include "ui/dialogs/alarm_page.h"

class AlarmActions;

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SoundPage : public SkinColoredPage, public AlarmPage
{
    Q_OBJECT
public:
    // Browse opens the media chooser in mediaFolder.
    SoundPage(AlarmActions& actions, Alarm& record, const QColor& dialogColor, const QString& mediaFolder,
              QWidget* parent = nullptr);

    void Load() override;
    // Writes the sound file and the play, repeat, speech and system-player bits, no other bit.
    void Save() override;

    // The dialog's "Play sound (music)" box was clicked: this page's box follows and the sound
    // controls are enabled or disabled with it; nothing else here changes.
    void SetPlaySound(bool on);
    // Whether Try has started the inside player, so that confirming the dialog stops it.
    bool StartedPlayback() const { return m_startedPlayback; }

signals:
    // The user clicked this page's " Play sound (music):" box.
    void playSoundClicked(bool on);

private:
    void ReadControls();
    void Refresh();
    void UpdateEnabled();
    void OnBrowse();
    void OnTry();
    void OnStop();

    AlarmActions& m_actions;
    Alarm& m_record;
    QString m_mediaFolder;
    QString m_soundFile;
    bool m_playSound = false;
    bool m_repeat = false;
    bool m_systemPlayer = false;
    bool m_speech = false;
    bool m_startedPlayback = false;

    QCheckBox* m_playBox = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_try = nullptr;
    QPushButton* m_stop = nullptr;
    QRadioButton* m_inside = nullptr;
    QRadioButton* m_system = nullptr;
    QCheckBox* m_repeatBox = nullptr;
    QCheckBox* m_speechBox = nullptr;
    QPushButton* m_speechTry = nullptr;
    QLabel* m_tryProblem = nullptr; // says when Try could not play the file
};
