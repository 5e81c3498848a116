// SPDX-License-Identifier: GPL-3.0-or-later
// accessible_elements.h - what screen readers learn of the skinned window: a window, the dial
// mode buttons as radio buttons that say which is on, the face's time and next alarm, the
// calendar's selected date, the countdown timer's time, and the static texts.
#pragma once

// Makes Qt's accessibility use these descriptions; once per process, before the window is shown.
// Calling it again does nothing.
void InstallAccessibleElements();
