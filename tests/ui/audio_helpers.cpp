// SPDX-License-Identifier: GPL-3.0-or-later
// audio_helpers.cpp - sound for the tests: a private sound server when the machine has none,
// short tone files, and waiting on the event loop.
#include "audio_helpers.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <csignal>
#include <cstdlib>

namespace {
// Sound setup runs once per process: EnsureAudioOutput looks for a reachable server, starts a
// private one if there is none, and then asks Qt which outputs exist. The private server is found
// through PULSE_SERVER, which must be set before Qt Multimedia first looks for devices. Its
// process id stays here so that the exit handler can end it. Tone writing and waiting share no
// state with this.
qint64 g_serverPid = 0;

void StopServer()
{
    // The guard matters: kill with pid 0 would signal the whole process group, the tests included.
    if (g_serverPid > 0)
        ::kill(static_cast<pid_t>(g_serverPid), SIGTERM);
}

bool MachineHasSoundServer()
{
    // A set variable counts even when nothing answers there; otherwise the default socket in the
    // runtime folder decides.
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFile::exists(runtime + QStringLiteral("/pulse/native"));
}

void StartPrivateServer()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty())
        return;
    // Static, because the socket must outlive this function; the folder is removed at exit.
    static QTemporaryDir folder;
    const QString socket = folder.filePath(QStringLiteral("native"));
    // It also ends by itself once the tests have left it idle for a while.
    const QStringList arguments{QStringLiteral("-n"),
                                QStringLiteral("--daemonize=no"),
                                QStringLiteral("--use-pid-file=no"),
                                QStringLiteral("--disable-shm=yes"),
                                QStringLiteral("--exit-idle-time=20"),
                                QStringLiteral("--log-target=stderr"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-null-sink"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") +
                                    socket};
    QProcess server;
    server.setProgram(program);
    server.setArguments(arguments);
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the server's own runtime and settings files out of the user's folders.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
    environment.insert(QStringLiteral("HOME"), folder.path());
    server.setProcessEnvironment(environment);
    if (!server.startDetached(&g_serverPid))
        return;
    // Registered after the folder was built, so it runs before the folder is removed.
    std::atexit(StopServer);
    const QDeadlineTimer deadline(5000);
    while (!QFile::exists(socket) && !deadline.hasExpired())
        QThread::msleep(20);
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
}
} // namespace

bool EnsureAudioOutput()
{
    // The static initializer runs once; later calls return the first answer, even if devices
    // change.
    static const bool available = [] {
        if (!MachineHasSoundServer())
            StartPrivateServer();
        return !QMediaDevices::audioOutputs().isEmpty();
    }();
    return available;
}

void WriteToneWav(const QString& path, int milliseconds)
{
    constexpr int rate = 22050;
    // The product is an int, so lengths up to 97391 ms fit. 1000 ms gives 22050 samples.
    const qint32 samples = rate * milliseconds / 1000;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts the bytes after this field: 36 of headers plus two per sample, so 44136 for one
    // second.
    out << qint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << qint32(16) << qint16(1) << qint16(1) << qint32(rate) << qint32(rate * 2) << qint16(2)
        << qint16(16);
    out.writeRawData("data", 4);
    out << qint32(samples * 2);
    for (qint32 i = 0; i < samples; ++i)
        out << qint16(std::lround(8000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate)));
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    // Zero still tests the condition; -1 never expires.
    const QDeadlineTimer deadline(milliseconds);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending, so this pause keeps the loop from
        // spinning.
        QThread::msleep(5);
    }
    // Asked again, so the condition must bear repeated calls; one that came true during the last
    // round still counts.
    return condition();
}
