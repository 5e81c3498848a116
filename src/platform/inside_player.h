// inside_player.h - the program's own player on Qt Multimedia: once, or again and again until stopped.
#pragma once

#include "firing/alarm_actions.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QTimer>

class CInsidePlayer : public QObject, public IMediaPlayer
{
    Q_OBJECT
  public:
    // A long file is restarted from its beginning after this time when repeating.
    static constexpr int kPassCapMs = 5 * 60 * 1000;

    explicit CInsidePlayer(QObject* parent = nullptr, int passCapMs = kPassCapMs);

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
    void StartPass(const QString& path);
    void OnStatusChanged(QMediaPlayer::MediaStatus status);

    QMediaPlayer m_player;
    QAudioOutput m_output;
    QTimer m_passCap;
    bool m_repeating = false;
    QString m_repeatPath;
};
