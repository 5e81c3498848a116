// SPDX-License-Identifier: GPL-3.0-or-later
// qt_speech.h - reading alarm texts aloud with Qt TextToSpeech; the call returns once it is said.
#pragma once

#include "core/firing/alarm_actions.h"

#include <QString>
#include <memory>

class QTextToSpeech;

class QtSpeech : public Speech
{
public:
    QtSpeech();
    ~QtSpeech() override;

    // Silent when no speech engine is installed or the text is empty.
    void Speak(const std::string& text) override;
    // How many texts were read to their end.
    int SpokenTexts() const { return m_spokenTexts; }

private:
    // True when the words were spoken to their end.
    bool SayAndWait(const QString& words);

    int m_spokenTexts = 0;
    std::unique_ptr<QTextToSpeech> m_voice;
};
