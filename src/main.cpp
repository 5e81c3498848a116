// main.cpp - Chime Warden Plus: a desktop alarm clock and reminder.
#include "ui/app/almanac_app.h"

int main(int argc, char** argv)
{
    CAlmanacApp app;
    return app.Run(argc, argv);
}
