// SPDX-License-Identifier: GPL-3.0-or-later
// qt_media_player.cpp - the program's own player on Qt Multimedia: once, or again and again until stopped.
#include "platform/qt_media_player.h"

#include <QAudioOutput>
#include <QUrl>

QtMediaPlayer::QtMediaPlayer(QObject* parent, int passCapMs) : QObject(parent)
{
    m_passCap.setSingleShot(true);
    m_passCap.setInterval(passCapMs);
    connect(&m_passCap, &QTimer::timeout, this, [this] { StartPass(m_repeatPath); });
}

QtMediaPlayer::~QtMediaPlayer() = default;

QMediaPlayer& QtMediaPlayer::Player()
{
    if (!m_player) {
        m_output = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_output.get());
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::OnStatusChanged);
        // A file that cannot be played stays silent, and says nothing.
        connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(), &QMediaPlayer::stop);
    }
    return *m_player;
}

void QtMediaPlayer::Play(const std::string& path, bool repeat)
{
    const QString file = QString::fromStdString(path);
    if (!repeat) {
        StartPass(file);
        return;
    }
    if (m_repeating)
        return;
    m_repeating = true;
    m_repeatPath = file;
    StartPass(file);
}

void QtMediaPlayer::Stop()
{
    m_repeating = false;
    m_passCap.stop();
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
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
    if (m_repeating)
        m_passCap.start();
    player.play();
    emit passStarted();
}

void QtMediaPlayer::OnStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status != QMediaPlayer::EndOfMedia)
        return;
    emit finished();
    // The next pass plays the repeated file, even after another file was played once meanwhile.
    // Queued: the backend is still reporting the end when this runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_repeating)
                StartPass(m_repeatPath);
        },
        Qt::QueuedConnection);
}
