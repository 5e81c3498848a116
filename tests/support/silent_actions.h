// SPDX-License-Identifier: GPL-3.0-or-later
// silent_actions.h - alarm actions that do nothing, for windows whose sounds a test does not watch.
#pragma once

#include "core/firing/alarm_actions.h"

#include <string>

class SilentActions : public MediaPlayer, public Speech, public FileOpener, public PowerOff
{
public:
    void Play(const std::string&, bool) override {}
    void Stop() override {}
    void Speak(const std::string&) override {}
    void OpenOrRun(const std::string&) override {}
    void TurnOff() override {}
    AlarmActions actions{*this, *this, *this, *this};
};
