// single_instance.cpp - the running copy listens; a second copy says "show" and ends.
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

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
        QCryptographicHash::hash(programName.toUtf8() + '\0' + user, QCryptographicHash::Sha1).toHex().left(16);
    m_name = QStringLiteral("ChimeWarden-") + QString::fromLatin1(user) + QLatin1Char('-') +
             QString::fromLatin1(hash);
    // In the user's runtime folder when there is one (private to the user); otherwise in the
    // temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        m_name = QDir(runtime).filePath(m_name);
}

SingleInstance::~SingleInstance() = default;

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
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A channel left behind by a copy that crashed: nobody answered, so take it over.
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
