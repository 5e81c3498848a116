// SPDX-License-Identifier: GPL-3.0-or-later
// make_alarm - writes a target-date alarm file for the end-to-end tests:
//   make_alarm DATA_FOLDER YYYY MM DD HH MM TEXT
// and prints the alarms of a file, one a line ("HH:MM period=0xFLAGS TEXT"):
//   make_alarm --dump FILE
#include "core/model/alarm_files.h"
#include "core/model/clock.h"
#include "core/settings/alarm_presetting.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const SystemClock clock;    // the tests fake the machine's time from outside
    MemoryProfileStore profile; // new alarms take the built-in presetting
    const NoFolderLocator noFolders;
    const Settings settings(profile, noFolders, clock, Settings::SkinsLookup::Skip);
    const AlarmFiles files(settings);
    if (argc == 3 && std::string(argv[1]) == "--dump") {
        std::vector<Alarm> dumped;
        files.LoadFile(dumped, argv[2], clock.Now());
        for (const Alarm& alarm : dumped)
            std::printf("%02d:%02d period=0x%04x %s\n", alarm.time.hour, alarm.time.minute,
                        static_cast<unsigned>(alarm.periodFlags), alarm.text.c_str());
        return 0;
    }
    if (argc != 8) {
        std::fprintf(stderr, "usage: make_alarm DATA_FOLDER YYYY MM DD HH MM TEXT\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const DateTime date(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), 0, 0, 0);
    Alarm alarm = newAlarm(readAlarmPresetting(settings), clock.Now(),
                           TimeOfDay(std::atoi(argv[5]), std::atoi(argv[6])));
    alarm.text = argv[7];
    alarm.flags = AlarmFlag::ShowMessage; // a silent message: the test machine may have no sound
    alarm.date = date;
    std::vector<Alarm> alarms;
    files.LoadFile(alarms, folder + AlarmFiles::FileName(date), clock.Now());
    alarms.push_back(alarm);
    return files.SaveFile(alarms, folder + AlarmFiles::FileName(date)) ? 0 : 1;
}
