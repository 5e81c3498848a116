// SPDX-License-Identifier: GPL-3.0-or-later
// main.cpp - Chime Warden Plus: a desktop alarm clock and reminder.
#include "ui/app/application.h"

int main(int argc, char** argv)
{
    Application app;
    return app.Run(argc, argv);
}
