// SPDX-License-Identifier: GPL-3.0-or-later
// single_instance.cpp - the running copy listens on a local socket; a second copy says "show" and
// ends. A plain socket and the event loop's socket notifier: the network module and the libraries
// behind it cost start-up time and memory for nothing else.
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kAnswerTimeoutMs = 1500;
constexpr int kBacklog = 16;
const QByteArray kShowRequest = "show\n";
const QByteArray kShowAnswer = "ok\n";
constexpr qsizetype kLongestRequest = 64; // a caller that sends more is not one of us

// The socket address of a path; false when the path does not fit in one.
bool SocketAddress(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// A connected socket, or -1. It does not wait: a channel whose copy has stopped taking calls
// refuses at once.
int ConnectTo(const QByteArray& path)
{
    sockaddr_un address;
    if (!SocketAddress(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Waits until the socket is ready for the events; false once the deadline has passed.
bool AwaitReady(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd ready{fd, events, 0};
        const int n = ::poll(&ready, 1, static_cast<int>(deadline.remainingTime()));
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

class FdCloser
{
public:
    explicit FdCloser(int fd) : m_fd(fd) {}
    ~FdCloser() { ::close(m_fd); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int m_fd;
};
} // namespace

// A later copy on the line, until it has said what it wants.
struct SingleInstance::Caller
{
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QByteArray received;

    ~Caller()
    {
        notifier->setEnabled(false);
        notifier->deleteLater(); // it may be the one whose signal is being handled
        ::close(fd);
    }
};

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
    m_socketPath = QDir::isAbsolutePath(m_name) ? m_name : QDir(QDir::tempPath()).filePath(m_name);
    m_lockPath = m_socketPath + QStringLiteral(".lock");
}

bool SingleInstance::TakeLock()
{
    return Lock();
}

SingleInstance::~SingleInstance()
{
    m_callers.clear();
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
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
    const int fd = ConnectTo(QFile::encodeName(m_socketPath));
    if (fd < 0)
        return false;
    const FdCloser closer(fd);
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    for (qsizetype sent = 0; sent < kShowRequest.size();) {
        if (!AwaitReady(fd, POLLOUT, deadline))
            return false;
        const ssize_t n = ::send(fd, kShowRequest.constData() + sent,
                                 static_cast<std::size_t>(kShowRequest.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        sent += n > 0 ? n : 0;
    }
    // The running copy answers once it has shown its window.
    QByteArray answer;
    while (answer.size() < kShowAnswer.size()) {
        if (!AwaitReady(fd, POLLIN, deadline))
            return false;
        char buffer[16];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        if (n > 0)
            answer.append(buffer, n);
    }
    return answer.startsWith(kShowAnswer);
}

bool SingleInstance::Bind()
{
    const QByteArray path = QFile::encodeName(m_socketPath);
    sockaddr_un address;
    if (!SocketAddress(path, address))
        return false;
    // Made in a private folder beside the channel and moved into place once only its owner may
    // call it, so that nobody else can call in between.
    QByteArray folder = QFile::encodeName(QFileInfo(m_socketPath).absolutePath()) + "/.ChimeWarden-XXXXXX";
    if (!::mkdtemp(folder.data()))
        return false;
    const QByteArray made = folder + "/s";
    sockaddr_un madeAddress;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool bound = fd >= 0 && SocketAddress(made, madeAddress) &&
                 ::bind(fd, reinterpret_cast<const sockaddr*>(&madeAddress), sizeof madeAddress) == 0;
    bound = bound && ::chmod(made.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, kBacklog) == 0 &&
            ::rename(made.constData(), path.constData()) == 0;
    ::unlink(made.constData());
    ::rmdir(folder.constData());
    if (!bound) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    m_listenFd = fd;
    return true;
}

bool SingleInstance::Listen()
{
    // Whoever holds the lock runs; a channel found without it was left by a copy that ended.
    if (!Lock())
        return false;
    if (m_listenFd >= 0)
        return true;
    if (m_lockFd < 0) {
        // Without a lock only a channel that nobody takes calls on is taken for left over.
        const int probe = ConnectTo(QFile::encodeName(m_socketPath));
        if (probe >= 0) {
            ::close(probe);
            return false;
        }
    }
    if (!Bind())
        return false;
    m_listening = new QSocketNotifier(m_listenFd, QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &SingleInstance::OnNewConnection);
    return true;
}

void SingleInstance::OnNewConnection()
{
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        // Only the same user's copies are heard, wherever the channel lies.
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid()) {
            ::close(fd);
            continue;
        }
        auto caller = std::make_unique<Caller>();
        caller->fd = fd;
        caller->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        Caller* raw = caller.get();
        connect(caller->notifier, &QSocketNotifier::activated, this, [this, raw] { OnCallerReadable(raw); });
        m_callers.push_back(std::move(caller));
    }
}

void SingleInstance::OnCallerReadable(Caller* caller)
{
    char buffer[kLongestRequest];
    bool hungUp = false;
    for (;;) {
        const ssize_t n = ::recv(caller->fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            caller->received.append(buffer, n);
            if (caller->received.size() > kLongestRequest) {
                Hang(caller); // not one of us
                return;
            }
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            hungUp = n == 0 || errno != EAGAIN;
            break;
        }
    }
    const qsizetype end = caller->received.indexOf('\n');
    if (end < 0) {
        if (hungUp)
            Hang(caller);
        return; // the rest of the line is still coming
    }
    if (caller->received.left(end + 1) == kShowRequest) {
        // Showing the window may run the event loop: the caller is not read again meanwhile.
        caller->notifier->setEnabled(false);
        emit showRequested();
        ::send(caller->fd, kShowAnswer.constData(), static_cast<std::size_t>(kShowAnswer.size()),
               MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    Hang(caller);
}

void SingleInstance::Hang(Caller* caller)
{
    std::erase_if(m_callers, [caller](const std::unique_ptr<Caller>& c) { return c.get() == caller; });
}
