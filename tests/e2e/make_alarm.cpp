// make_alarm - writes a target-date alarm file for the end-to-end tests:
//   make_alarm DATA_FOLDER YYYY MM DD HH MM TEXT
#include "model/msg_store.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: make_alarm DATA_FOLDER YYYY MM DD HH MM TEXT\n");
        return 2;
    }
    std::string folder = argv[1];
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const COleDateTime date(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), 0, 0, 0);
    CMsg msg(std::atoi(argv[5]), std::atoi(argv[6]));
    msg.sText = argv[7];
    msg.nFlags = MsgFlag::ShowMessage; // a silent message: the test machine may have no sound
    msg.dtDate = date;
    std::vector<CMsg> msgs;
    CMsgStore::LoadFile(msgs, folder + CMsgStore::FileName(date));
    msgs.push_back(msg);
    return CMsgStore::SaveFile(msgs, folder + CMsgStore::FileName(date)) ? 0 : 1;
}
