// SPDX-License-Identifier: GPL-3.0-or-later
// qt_media_player.h - the program's own player on Qt Multimedia: once, or again and again until stopped.
#pragma once

#include "core/firing/alarm_actions.h"

#include <QElapsedTimer>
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
    // A sound not heard this long after it was started has failed (no audio device answering).
    static constexpr int kStartLimitMs = 2000;
    static constexpr int kFadeStepMs = 100;

    explicit QtMediaPlayer(QObject* parent = nullptr, int passCapMs = kPassCapMs,
                           int startLimitMs = kStartLimitMs);
    ~QtMediaPlayer() override;

    void Play(const std::string& path, bool repeat) override;
    void Stop() override;
    void SetLoudness(int volumePercent, int fadeInSeconds) override;

    bool IsPlaying() const;
    bool IsRepeating() const { return m_repeating; }
    // The output's volume now, 0 to 1: it rises during a fade-in.
    float Volume() const;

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
    // The file in play did not play: silence, and the failure handler hears of it.
    void Fail();
    // Fail() from the event loop, for the file in play now only.
    void FailLater();
    void StepFade();

    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
    QTimer m_passCap;
    QTimer m_startWatch;
    QTimer m_fade;
    QElapsedTimer m_fadeClock;
    bool m_repeating = false;
    bool m_heard = false; // the file in play has started sounding or has played to its end
    QString m_repeatPath;
    QString m_current; // the file of the last Play
    float m_volume = 1.0f;
    int m_fadeInMs = 0;
};
