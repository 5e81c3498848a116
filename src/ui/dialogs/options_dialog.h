// SPDX-License-Identifier: GPL-3.0-or-later
// options_dialog.h - the options: skin (applied at once), media start folder, timer and default
// alarm sounds, sound and display switches, and the way to the weeks options.
#pragma once

#include "core/model/clock.h"
#include "ui/controls/skin_colored_dialog.h"
#include "ui/dialogs/media_file_chooser.h"

#include <functional>
#include <string>

class AlarmActions;
class DesktopOpener;
class Settings;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class OptionsDialog : public SkinColoredDialog
{
    Q_OBJECT
public:
    static constexpr const char* kHelpTopic = "OptionsDialogBox.htm";

    // The main window loads its layout and skin again for the current skin name and redraws.
    using ReloadSkin = std::function<void()>;
    // The media-file chooser, owned by the given window: true with the chosen path in `path`,
    // false with `path` unchanged when cancelled. Without one, the media chooser opens in the
    // settings' media start folder as it is at the time.
    using MediaChooser = std::function<bool(QWidget* owner, QString& path)>;

    // Lists the skins again and shows the settings; a skin chosen in the list becomes current at
    // once (reloadSkin), and the start media folder and the weeks options reach the settings at
    // once. OK takes over and saves everything; Cancel returns to the skin it opened with.
    OptionsDialog(Settings& options, AlarmActions& actions, const Clock& clock, ReloadSkin reloadSkin,
                  DesktopOpener& desktop, const QColor& dialogColor, QWidget* parent = nullptr,
                  MediaChooser chooseMediaFile = nullptr);

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnSkinChosen(int index);
    void OnFaceCalendarClicked();
    void TryTimerSound();
    void TryDefaultSound();
    // Plays the file at the dialog's volume and fade-in; a file that cannot be played is reported.
    void TrySound(const QString& path, bool repeat);
    void Browse(QLineEdit* path);

    DesktopOpener& m_desktop;
    Settings& m_options;
    AlarmActions& m_actions;
    const Clock& m_clock;
    ReloadSkin m_reloadSkin;
    MediaChooser m_chooseMediaFile;
    std::string m_skinAtOpen;
    std::string m_appliedSkin;
    QComboBox* m_skins;
    QComboBox* m_mediaFolder;
    QLineEdit* m_timerSound;
    QLineEdit* m_defaultSound;
    QCheckBox* m_soundsOn;
    QCheckBox* m_timerRepeat;
    QCheckBox* m_markDates;
    QCheckBox* m_scaleCalendar;
    QCheckBox* m_calendar;
    QCheckBox* m_weeksCounter;
    QCheckBox* m_zodiacName;
    QCheckBox* m_zodiacSign;
    QCheckBox* m_showMissed;
    QSpinBox* m_volume;
    QSpinBox* m_fadeIn;
    QLabel* m_tryProblem;
};
