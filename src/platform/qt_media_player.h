// SPDX-License-Identifier: GPL-3.0-or-later
// qt_media_player.h - the program's own player on Qt Multimedia: once, or again and again until stopped.
#pragma once

#include "core/firing/alarm_actions.h"

#include <QMediaPlayer>
#include <QObject>
#include <QTimer>

#include <memory>

class QAudioOutput;

class QtMediaPlayer : public QObject, public MediaPlayer
{
    Q_OBJECT
public:
    // A long file is restarted from its beginning after this time when repeating.
    static constexpr int kPassCapMs = 5 * 60 * 1000;

    explicit QtMediaPlayer(QObject* parent = nullptr, int passCapMs = kPassCapMs);
    ~QtMediaPlayer() override;

    void Play(const std::string& path, bool repeat) override;
    void Stop() override;

    bool IsPlaying() const;
    bool IsRepeating() const { return m_repeating; }

signals:
    // A pass over the file has begun (the first, or a repetition).
    void passStarted();
    // The file has been played to its end.
    void finished();

private:
    // The playback objects, made at the first sound: the media framework costs start-up time
    // and memory that most days never need.
    QMediaPlayer& Player();
    void StartPass(const QString& path);
    void OnStatusChanged(QMediaPlayer::MediaStatus status);

    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    QTimer m_passCap;
    bool m_repeating = false;
    QString m_repeatPath;
};
