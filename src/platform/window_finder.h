// SPDX-License-Identifier: GPL-3.0-or-later
// window_finder.h - finds the desktop's top-level windows by title and brings one forward.
#pragma once

#include <QString>

// Brings up the first top-level window of the desktop whose title contains the text: restores
// it, raises it and asks the window manager to activate it. False when there is none, or when
// the desktop cannot be asked (not X11).
bool ActivateWindowWithTitleContaining(const QString& text);
