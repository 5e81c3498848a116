// SPDX-License-Identifier: GPL-3.0-or-later
// make_data_folder - fills a data folder for the whole-program measurements:
//   make_data_folder FOLDER DAY_FILES PERIODICALS [TODAY_ALARMS]
// DAY_FILES day files of three alarms each, on consecutive dates ending the day after today, and
// the periodical-alarm file with PERIODICALS alarms of all four kinds; today's file holds
// TODAY_ALARMS alarms (three when not given). Every alarm is silent and lies late in the day, so
// that nothing rings while the program is measured before 23:00 (a run of scripts/bench that starts
// from 22:00 on gives its programs a time zone in which it is mid-morning).
#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
Alarm MakeAlarm(int minuteOfDay, const std::string& text)
{
    Alarm msg =
        newAlarm(AlarmPresetting{}, SystemClock().Now(), TimeOfDay(minuteOfDay / 60, minuteOfDay % 60));
    msg.text = text;
    msg.flags = AlarmFlag::ShowMessage;
    return msg;
}

// Times from 23:00 to 23:59, spread by the alarm's number.
int LateMinute(int i)
{
    return 23 * 60 + i % 60;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: make_data_folder FOLDER DAY_FILES PERIODICALS [TODAY_ALARMS]\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const int dayFiles = std::atoi(argv[2]);
    const int periodicals = std::atoi(argv[3]);
    const int todayAlarms = argc == 5 ? std::atoi(argv[4]) : 3;

    const SystemClock clock;
    MemoryProfileStore profile;
    const NoFolderLocator noFolders;
    const Settings settings(profile, noFolders, clock, Settings::SkinsLookup::Skip);
    const AlarmFiles files(settings);
    const DateTime today = clock.Now().AtTime(0, 0, 0);
    const DateTime first = today - TimeSpan(dayFiles - 2, 0, 0, 0);
    for (int d = 0; d < dayFiles; ++d) {
        const DateTime date = first + TimeSpan(d, 0, 0, 0);
        const int count = date == today ? todayAlarms : 3;
        std::vector<Alarm> alarms;
        for (int i = 0; i < count; ++i) {
            alarms.push_back(MakeAlarm(LateMinute(i + d), "Water the plants and call the office"));
            alarms.back().date = date;
        }
        if (!files.SaveFile(alarms, folder + AlarmFiles::FileName(date)))
            return 1;
    }

    const uint32_t kinds[] = {PeriodFlag::Daily, PeriodFlag::Weekly | PeriodFlag::WeekdayMask,
                              PeriodFlag::Monthly, PeriodFlag::Yearly};
    std::vector<Alarm> alarms;
    for (int i = 0; i < periodicals; ++i) {
        alarms.push_back(MakeAlarm(LateMinute(i), "Take the medicine with a glass of water"));
        Alarm& alarm = alarms.back();
        alarm.periodFlags = kinds[i % 4];
        alarm.date = today;
        alarm.start = DateTime(2020, 1, 1, 0, 0, 1);
        alarm.monthDay = today.GetDay();
    }
    return files.SaveFile(alarms, folder + AlarmFiles::kPeriodicalFileName) ? 0 : 1;
}
