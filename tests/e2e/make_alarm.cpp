// make_alarm - writes a target-date alarm file for the end-to-end tests:
//   make_alarm DATA_FOLDER YYYY MM DD HH MM TEXT
// and prints the alarms of a file, one a line ("HH:MM period=0xFLAGS TEXT"):
//   make_alarm --dump FILE
#include "model/alarm_files.h"
#include "settings/alarm_presetting.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--dump") {
        std::vector<CMsg> msgs;
        AlarmFiles::LoadFile(msgs, argv[2]);
        for (const CMsg& msg : msgs)
            std::printf("%02d:%02d period=0x%04x %s\n", msg.tmAlarm.nHour, msg.tmAlarm.nMinute,
                        static_cast<unsigned>(msg.nPeriodFlags), msg.sText.c_str());
        return 0;
    }
    if (argc != 8) {
        std::fprintf(stderr, "usage: make_alarm DATA_FOLDER YYYY MM DD HH MM TEXT\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const COleDateTime date(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), 0, 0, 0);
    CMsg msg = newAlarm(currentAlarmPresetting(), COleDateTime::GetCurrentTime(),
                        CHourMinute(std::atoi(argv[5]), std::atoi(argv[6])));
    msg.sText = argv[7];
    msg.nFlags = MsgFlag::ShowMessage; // a silent message: the test machine may have no sound
    msg.dtDate = date;
    std::vector<CMsg> msgs;
    AlarmFiles::LoadFile(msgs, folder + AlarmFiles::FileName(date));
    msgs.push_back(msg);
    return AlarmFiles::SaveFile(msgs, folder + AlarmFiles::FileName(date)) ? 0 : 1;
}
