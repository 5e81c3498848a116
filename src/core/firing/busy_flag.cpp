// busy_flag.cpp - storage of the process-wide busy flag.
#include "core/firing/busy_flag.h"

int& BusyFlag()
{
    static int flag = 0;
    return flag;
}
