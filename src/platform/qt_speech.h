// SPDX-License-Identifier: GPL-3.0-or-later
// qt_speech.h - reading alarm texts aloud with Qt TextToSpeech; the call returns once it is said.
#pragma once

#include "core/firing/alarm_actions.h"

#include <QString>
#include <QStringList>
#include <memory>

class QTextToSpeech;

class QtSpeech : public Speech
{
public:
    QtSpeech();
    ~QtSpeech() override;

    // Silent when the text is empty; a text cut short by an audio error is spoken once more;
    // no working engine is reported to the failure handler.
    void Speak(const std::string& text) override;
    // How many texts were read to their end.
    int SpokenTexts() const { return m_spokenTexts; }
    // The engine used among those installed: "speechd", else "flite", else the first; "" for none.
    static QString PreferredEngine(const QStringList& engines);

private:
    enum class Outcome { Spoken, Cut, Failed, OutOfTime };
    Outcome SayAndWait(const QString& words);

    int m_spokenTexts = 0;
    std::unique_ptr<QTextToSpeech> m_voice;
};
