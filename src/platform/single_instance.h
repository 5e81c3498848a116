// single_instance.h - one running copy per user: a local channel named after the program.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The channel name is made from the program name and the user, so that each user runs
    // one copy of their own; it lives in the user's runtime folder when there is one.
    explicit SingleInstance(const QString& programName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Asks a running copy to show its main window. True when one answered: this copy then ends.
    bool AskRunningInstanceToShow() const;
    // Starts listening for later copies; emits showRequested when one asks.
    bool Listen();

    QString ChannelName() const { return m_name; }

signals:
    void showRequested();

private:
    void OnNewConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};
