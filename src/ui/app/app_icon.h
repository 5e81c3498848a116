// SPDX-License-Identifier: GPL-3.0-or-later
// app_icon.h - the program's icon, for the window and the tray.
#pragma once

#include <QIcon>

// Every size of the icon compiled into the program.
QIcon AppIcon();
