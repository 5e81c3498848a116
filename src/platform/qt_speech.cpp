// SPDX-License-Identifier: GPL-3.0-or-later
// qt_speech.cpp - reading alarm texts aloud with Qt TextToSpeech; the call returns once it is said.
#include "platform/qt_speech.h"

#include <QEventLoop>
#include <QTextToSpeech>
#include <QTimer>

#include <algorithm>

namespace {
// Generous: a slow voice reads about six characters a second.
int SpeakingTimeLimitMs(const QString& text)
{
    return std::max(30000, static_cast<int>(text.size()) * 500);
}
} // namespace

QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

QString QtSpeech::PreferredEngine(const QStringList& engines)
{
    // The desktop's speech service where it is installed, flite otherwise.
    for (const QString& name : {QStringLiteral("speechd"), QStringLiteral("flite")})
        if (engines.contains(name))
            return name;
    return engines.isEmpty() ? QString() : engines.first();
}

void QtSpeech::Speak(const std::string& text)
{
    const QString words = QString::fromStdString(text);
    if (words.trimmed().isEmpty())
        return;
    if (m_voice && m_voice->state() == QTextToSpeech::Error)
        m_voice.reset(); // a voice that is stuck in its error is made anew
    if (!m_voice) {
        const QString engine = PreferredEngine(QTextToSpeech::availableEngines());
        if (!engine.isEmpty())
            m_voice = std::make_unique<QTextToSpeech>(engine);
        if (!m_voice || m_voice->state() == QTextToSpeech::Error) {
            m_voice.reset();
            ReportFailure();
            return;
        }
    }
    Outcome outcome = SayAndWait(words);
    if (outcome == Outcome::Cut) {
        // An audio error cut the text short (seen with flite): once more, on a fresh voice.
        m_voice = std::make_unique<QTextToSpeech>(m_voice->engine());
        outcome = SayAndWait(words);
    }
    if (outcome == Outcome::Spoken)
        ++m_spokenTexts;
    else if (outcome != Outcome::OutOfTime)
        ReportFailure();
}

QtSpeech::Outcome QtSpeech::SayAndWait(const QString& words)
{
    // The engine starts speaking on its own time: wait for Speaking, then for Ready again.
    QEventLoop loop;
    bool spoke = false;
    bool broken = false;
    const auto follow = [&](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking) {
            spoke = true;
        } else if (state == QTextToSpeech::Error) {
            broken = true;
            loop.quit();
        } else if (state == QTextToSpeech::Ready && spoke) {
            loop.quit();
        }
    };
    const auto connection = QObject::connect(m_voice.get(), &QTextToSpeech::stateChanged, &loop, follow);
    QTimer::singleShot(SpeakingTimeLimitMs(words), &loop, &QEventLoop::quit);
    m_voice->say(words);
    broken = broken || m_voice->state() == QTextToSpeech::Error;
    if (!broken && !(spoke && m_voice->state() == QTextToSpeech::Ready))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(connection);
    if (m_voice->state() == QTextToSpeech::Speaking) {
        m_voice->stop();
        return Outcome::OutOfTime;
    }
    if (broken)
        return spoke ? Outcome::Cut : Outcome::Failed;
    return spoke ? Outcome::Spoken : Outcome::Failed;
}
