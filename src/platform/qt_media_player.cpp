// SPDX-License-Identifier: GPL-3.0-or-later
// qt_media_player.cpp - the program's own player on Qt Multimedia: once, or again and again until stopped.
#include "platform/qt_media_player.h"

#include <QAudioOutput>
#include <QFileInfo>

#include <QUrl>
#include <algorithm>

// Plays one file at a time, once or in passes repeated until Stop, and reports a file that does
// not sound. Play checks the file, sets the volume and starts a pass; when repeating, the end of
// the media or the pass timer starts the next. The file of the last Play is remembered until Stop
// clears it, which is how late error reports are recognised and dropped. A separate timer fails a
// sound not heard within its limit.
QtMediaPlayer::QtMediaPlayer(QObject* parent, int passCapMs, int startLimitMs) : QObject(parent)
{
    m_passCap.setSingleShot(true);
    m_passCap.setInterval(passCapMs);
    connect(&m_passCap, &QTimer::timeout, this, [this] { StartPass(m_repeatPath); });
    m_startWatch.setSingleShot(true);
    m_startWatch.setInterval(startLimitMs);
    connect(&m_startWatch, &QTimer::timeout, this, [this] {
        if (!m_heard)
            Fail();
    });
    m_fade.setInterval(kFadeStepMs);
    connect(&m_fade, &QTimer::timeout, this, &QtMediaPlayer::StepFade);
}

QtMediaPlayer::~QtMediaPlayer() = default;

QMediaPlayer& QtMediaPlayer::Player()
{
    if (!m_player) {
        // The output is declared before the player in the class, so the player that uses it is
        // destroyed first.
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::OnStatusChanged);
        connect(m_player.get(), &QMediaPlayer::positionChanged, this, [this](qint64 position) {
            if (position > 0 && m_player->playbackState() == QMediaPlayer::PlayingState)
                m_heard = true;
        });
        // Queued: the backend is still inside its own report when this runs.
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this] { FailLater(); });
    }
    return *m_player;
}

void QtMediaPlayer::Play(const std::string& path, bool repeat)
{
    const QString file = QString::fromStdString(path);
    // A repetition already under way goes on undisturbed, even when another file is asked for.
    if (repeat && m_repeating)
        return;
    const QFileInfo info(file);
    // Reported directly rather than through Fail, since m_current still names the earlier file,
    // which is silenced too.
    if (!info.isFile() || !info.isReadable()) {
        Stop();
        ReportFailure(path);
        return;
    }
    m_current = file;
    m_heard = false;
    if (repeat) {
        m_repeating = true;
        m_repeatPath = file;
    }
    // Creates m_output at the first sound. The volume is set before the pass starts, so a fade-in
    // begins from silence.
    Player();
    m_output->setVolume(m_fadeInMs > 0 ? 0.0f : m_volume);
    if (m_fadeInMs > 0) {
        m_fadeClock.start();
        m_fade.start();
    } else {
        m_fade.stop();
    }
    StartPass(file);
    m_startWatch.start();
}

void QtMediaPlayer::Stop()
{
    m_repeating = false;
    m_passCap.stop();
    m_startWatch.stop();
    m_fade.stop();
    m_current.clear();
    if (!m_player)
        return;
    m_player->stop();
    // Without a source, the next StartPass loads its file anew instead of rewinding.
    m_player->setSource(QUrl());
}

void QtMediaPlayer::SetLoudness(int volumePercent, int fadeInSeconds)
{
    // For example, (150, 90) gives volume 1.0 and a fade of 60000 ms. A sound playing without a
    // fade keeps its volume until the next Play.
    m_volume = static_cast<float>(std::clamp(volumePercent, 0, 100)) / 100.0f;
    m_fadeInMs = std::clamp(fadeInSeconds, 0, 60) * 1000;
}

float QtMediaPlayer::Volume() const
{
    return m_output ? m_output->volume() : m_volume;
}

void QtMediaPlayer::StepFade()
{
    // With a 10 s fade to 0.8, 2500 ms give part 0.25 and volume 0.2. The minimum stops a late
    // tick from overshooting.
    const double part = std::min(1.0, static_cast<double>(m_fadeClock.elapsed()) / m_fadeInMs);
    m_output->setVolume(static_cast<float>(part) * m_volume);
    if (part >= 1.0)
        m_fade.stop();
}

void QtMediaPlayer::FailLater()
{
    // The backend may say so twice (an error and an invalid status): the second report must not
    // end the sound that replaced the file meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, file = m_current] {
            if (!file.isEmpty() && file == m_current)
                Fail();
        },
        Qt::QueuedConnection);
}

void QtMediaPlayer::Fail()
{
    if (m_current.isEmpty())
        return; // stopped meanwhile
    // Taken before Stop, which clears m_current.
    const std::string path = m_current.toStdString();
    Stop();
    ReportFailure(path);
}

bool QtMediaPlayer::IsPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void QtMediaPlayer::StartPass(const QString& path)
{
    QMediaPlayer& player = Player();
    player.stop();
    const QUrl url = QUrl::fromLocalFile(path);
    if (player.source() != url)
        player.setSource(url);
    else
        player.setPosition(0);
    // Counts anew from each pass. It also runs for a single file played during a repetition, and
    // then brings the repeated file back.
    if (m_repeating)
        m_passCap.start();
    player.play();
    emit passStarted();
}

void QtMediaPlayer::OnStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::InvalidMedia) {
        FailLater();
        return;
    }
    if (status != QMediaPlayer::EndOfMedia)
        return;
    // A very short file may end before a position above 0 is reported; its end counts as heard, so
    // the start timer does not fail it.
    m_heard = true;
    emit finished();
    // The next pass plays the repeated file, even after another file was played once meanwhile.
    // Queued: the backend is still reporting the end when this runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked only now, because Stop may have been called since the end was reported.
            if (m_repeating)
                StartPass(m_repeatPath);
        },
        Qt::QueuedConnection);
}
