// SPDX-License-Identifier: GPL-3.0-or-later
// single_instance.cpp - the running copy listens; a second copy says "show" and ends.
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int kAnswerTimeoutMs = 1500;
const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "ok\n";
} // namespace

SingleInstance::SingleInstance(const QString& programName, QObject* parent) : QObject(parent)
{
    const QByteArray user = QByteArray::number(static_cast<qulonglong>(::getuid()));
    const QByteArray hash =
        QCryptographicHash::hash(programName.toUtf8() + '\0' + user, QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    m_name = QStringLiteral("ChimeWarden-") + QString::fromLatin1(user) + QLatin1Char('-') +
             QString::fromLatin1(hash);
    // In the user's runtime folder when there is one (private to the user); otherwise in the
    // temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        m_name = QDir(runtime).filePath(m_name);
    // The channel's bare name lies in the temporary folder; so must its lock, never in whatever
    // folder the program was started from.
    m_lockPath = (QDir::isAbsolutePath(m_name) ? m_name : QDir(QDir::tempPath()).filePath(m_name)) +
                 QStringLiteral(".lock");
}

bool SingleInstance::TakeLock()
{
    return Lock();
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

SingleInstance::Start SingleInstance::Claim(int waitMs)
{
    constexpr int kRetryMs = 250;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Holding the lock decides, even should the channel fail to open.
        if (Lock() && (Listen() || m_lockFd >= 0))
            return Start::First;
        if (AskRunningInstanceToShow())
            return Start::OtherAnswered;
        if (waited.elapsed() >= waitMs)
            return Start::OtherSilent;
        QThread::msleep(kRetryMs);
    }
}

bool SingleInstance::Lock()
{
    if (m_lockFd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(LockPath());
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // No lock can be made here (a read-only folder): the channel alone decides, as a
        // program that cannot lock has no better way.
        qWarning("Chime Warden: cannot create %s", path.constData());
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

bool SingleInstance::AskRunningInstanceToShow() const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
        return false;
    // The running copy answers once it has shown its window.
    while (socket.bytesAvailable() < kShowAnswer.size()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return false;
    }
    return socket.readAll().startsWith(kShowAnswer);
}

bool SingleInstance::Listen()
{
    // Whoever holds the lock runs; a channel found without it was left by a copy that ended.
    if (!Lock())
        return false;
    if (m_server && m_server->isListening())
        return true;
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
    }
    if (!m_server->listen(m_name)) {
        if (m_lockFd < 0) {
            // Without a lock only a channel that nobody accepts on is taken for left over.
            QLocalSocket probe;
            probe.connectToServer(m_name);
            if (probe.waitForConnected(kAnswerTimeoutMs))
                return false;
        }
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    return true;
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kShowRequest) {
                emit showRequested();
                socket->write(kShowAnswer);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}
