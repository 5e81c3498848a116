// SPDX-License-Identifier: GPL-3.0-or-later
// single_instance.h - one running copy per user: a local channel named after the program.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QSocketNotifier;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The channel name is made from the program name and the user, so that each user runs
    // one copy of their own; it lives in the user's runtime folder when there is one.
    explicit SingleInstance(const QString& programName, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Start {
        First,         // this copy runs and listens
        OtherAnswered, // a running copy shows itself; this one ends
        OtherSilent,   // a running copy holds the lock but did not answer in time; this one ends
    };
    // Decides who runs: takes the lock and listens, or asks the copy that holds it to show
    // itself. A copy that does not answer at once (busy, starting, paused) is asked again until
    // waitMs have passed; if it ends meanwhile, this copy takes its place. A live copy is never
    // taken over.
    Start Claim(int waitMs = kWaitForRunningMs);

    // Asks a running copy to show its main window. True when one answered: this copy then ends.
    bool AskRunningInstanceToShow() const;
    // Takes the lock and starts listening for later copies; emits showRequested when one asks.
    // False while another live copy holds the lock.
    bool Listen();

    QString ChannelName() const { return m_name; }
    // Where the channel lies in the file system.
    QString ChannelPath() const { return m_socketPath; }
    // Takes the lock without listening, for a short job on the alarm files while no copy runs
    // (the command line): a copy started meanwhile waits for it. False while another copy holds
    // it. The lock is held until this object is destroyed.
    bool TakeLock();

    QString LockPath() const { return m_lockPath; }

    static constexpr int kWaitForRunningMs = 30000;

signals:
    void showRequested();

private:
    struct Caller;

    void OnNewConnection();
    void OnCallerReadable(Caller* caller);
    void Hang(Caller* caller);

    bool Lock();
    bool Bind();

    QString m_name;
    QString m_socketPath; // the channel's place in the file system
    QString m_lockPath;
    int m_listenFd = -1;
    QSocketNotifier* m_listening = nullptr;
    std::vector<std::unique_ptr<Caller>> m_callers;
    int m_lockFd = -1; // held for the life of the process; the system frees it when it dies
};
