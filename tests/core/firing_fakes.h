// SPDX-License-Identifier: GPL-3.0-or-later
// firing_fakes.h - a clock that can jump, and recording stand-ins for the heartbeat's partners.
#pragma once

#include "core/firing/alarm_actions.h"
#include "core/firing/busy_flag.h"
#include "core/firing/firing_windows.h"
#include "core/firing/heartbeat.h"
#include "core/model/clock.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

// A local wall clock with a UTC offset, moved by the test.
class JumpingClock : public Clock
{
public:
    DateTime Now() const override { return m_now; }
    int UtcOffsetMinutes() const override { return m_offset; }
    void Set(int h, int m, int s) { m_now = m_now.AtTime(h, m, s); }
    void SetDate(int y, int mo, int d, int h, int m, int s) { m_now = DateTime(y, mo, d, h, m, s); }
    void Advance(int seconds) { m_now += TimeSpan(0, 0, 0, seconds); }
    // The local clock moves by the change of offset while no real time passes.
    void ChangeOffset(int minutes)
    {
        m_now += TimeSpan(0, 0, minutes - m_offset, 0);
        m_offset = minutes;
    }

private:
    DateTime m_now{2024, 3, 31, 0, 0, 0};
    int m_offset = 60;
};

// Everything the fakes are asked to do, in order, as short texts ("play bell.wav", "message 08:00").
using EventLog = std::vector<std::string>;

class RecordingActions : public MediaPlayer, public Speech, public FileOpener, public PowerOff
{
public:
    explicit RecordingActions(EventLog& log) : m_log(log) {}
    void Play(const std::string& path, bool repeat) override
    {
        m_log.push_back("play " + path + (repeat ? " repeat" : ""));
        if (failing.count(path))
            MediaPlayer::ReportFailure(path);
    }
    // The player notices a moment later that the file does not play.
    void FailLater(const std::string& path) { MediaPlayer::ReportFailure(path); }
    void SetLoudness(int volumePercent, int fadeInSeconds) override
    {
        m_log.push_back("loudness " + std::to_string(volumePercent) + " " + std::to_string(fadeInSeconds));
    }
    void Stop() override { m_log.push_back("stop"); }
    void Speak(const std::string& text) override
    {
        m_log.push_back("speak " + text);
        if (!speechWorks)
            Speech::ReportFailure();
    }
    void OpenOrRun(const std::string& path) override { m_log.push_back("open " + path); }
    void TurnOff() override { m_log.push_back("power off"); }
    AlarmActions actions{*this, *this, *this, *this};
    std::set<std::string> failing; // files that fail as soon as they are played
    bool speechWorks = true;

private:
    EventLog& m_log;
};

// The user at the message window: a reply chosen for each alarm shown.
class ScriptedWindows : public FiringWindows
{
public:
    struct Reply
    {
        MessageChoice choice = MessageChoice::Stop;
        int snoozeMinutes = -1; // chosen in the list; -1 leaves it
        int secondsOpen = 0;    // the clock moves while the window is open
    };

    ScriptedWindows(EventLog& log, JumpingClock& clock, const BusyState& busy)
        : m_log(log), m_clock(clock), m_busy(busy)
    {}

    MessageChoice ShowAlarmMessage(Alarm& alarm) override
    {
        char heading[32];
        std::snprintf(heading, sizeof heading, "message %02d:%02d", alarm.time.hour, alarm.time.minute);
        m_log.push_back(heading);
        busyWhileShown.push_back(m_busy.Depth());
        if (reply.snoozeMinutes >= 0)
            alarm.snoozeMinutes = reply.snoozeMinutes;
        PassTime(reply.secondsOpen);
        return reply.choice;
    }
    CountdownEnd ShutDownCountdown(int seconds) override
    {
        m_log.push_back("countdown " + std::to_string(seconds));
        busyWhileShown.push_back(m_busy.Depth());
        return cancelShutDown ? CountdownEnd::Cancelled : CountdownEnd::Elapsed;
    }

    // The time a window stays open; with a heartbeat, its timer goes on ticking once a second
    // meanwhile, as the message loop of a modal window lets it.
    void PassTime(int seconds)
    {
        if (!heartbeat) {
            m_clock.Advance(seconds);
            return;
        }
        for (int i = 0; i < seconds; ++i) {
            m_clock.Advance(1);
            heartbeat->Tick();
        }
    }

    Reply reply;
    bool cancelShutDown = false;
    std::vector<int> busyWhileShown;
    Heartbeat* heartbeat = nullptr;

private:
    EventLog& m_log;
    JumpingClock& m_clock;
    const BusyState& m_busy;
};

class RecordingHost : public HeartbeatHost
{
public:
    explicit RecordingHost(EventLog& log) : m_log(log) {}
    void RefreshDisplay() override {}
    void RedrawClockFace() override { ++redraws; }
    void ReleaseMouseCapture() override {}
    void ShowDueList(const std::string& text) override
    {
        dueList = text;
        ++dueLists; // once per scan
    }
    void RepaintNow() override {}
    void Pause(int milliseconds) override { m_log.push_back("pause " + std::to_string(milliseconds)); }
    void ShowMissedAlarms() override { ++summaries; }
    std::string dueList;
    int dueLists = 0;
    int redraws = 0;
    int summaries = 0;

private:
    EventLog& m_log;
};

// An alarm store whose "files" are copies held in memory, one per date as on disk: today's
// alarms are read from the file of the clock's date they are read on and written back to that file.
class MemoryAlarmStore : public HeartbeatStore
{
public:
    MemoryAlarmStore(EventLog& log, const Clock& clock) : m_log(log), m_clock(clock) {}

    const std::vector<Alarm>& TodayAlarms() const override { return today; }
    const std::vector<Alarm>& Periodicals() const override { return periodicals; }
    Alarm& TodayAlarmAt(std::size_t index) override { return today.at(index); }
    Alarm& PeriodicalAt(std::size_t index) override { return periodicals.at(index); }
    void NewDay() override
    {
        m_log.push_back("new day");
        LoadTodayAlarms();
    }
    void SelectDate(const DateTime& date) override
    {
        m_log.push_back("select " + date.Format().substr(0, 10));
    }
    void LoadTodayAlarms() override
    {
        m_todayDate = DateOf(m_clock.Now());
        today = dayFiles[m_todayDate];
    }
    void LoadDateAlarms() override {}
    void SaveTodayAlarms() override { dayFiles[m_todayDate] = today; }
    void SavePeriodicals() override { periodicalFile = periodicals; }
    void Edit(const Alarm& alarm) override { m_log.push_back("edit " + alarm.DisplayLine()); }
    std::string UpcomingText(std::size_t) const override
    {
        std::string text;
        for (const Alarm& alarm : today)
            if (!alarm.IsDone() || alarm.snoozeMinutes != 0)
                text += alarm.DisplayLine() + "\r\n";
        return text.empty() ? "Chime Warden" : text.substr(0, text.size() - 2);
    }
    // Puts alarms into the current date's file and memory alike.
    void SetToday(std::vector<Alarm> alarms)
    {
        LoadTodayAlarms();
        today = dayFiles[m_todayDate] = std::move(alarms);
    }
    void SetPeriodicals(std::vector<Alarm> alarms) { periodicals = periodicalFile = std::move(alarms); }
    // The file of the current date.
    std::vector<Alarm>& TodayFile() { return dayFiles[DateOf(m_clock.Now())]; }
    static std::string DateOf(const DateTime& t) { return t.Format().substr(0, 10); }

    std::vector<Alarm> today, periodicals, periodicalFile;
    std::map<std::string, std::vector<Alarm>> dayFiles; // by DateOf
private:
    EventLog& m_log;
    const Clock& m_clock;
    std::string m_todayDate;
};
