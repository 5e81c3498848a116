// SPDX-License-Identifier: GPL-3.0-or-later
// layout_editing.h - whether the main window's layout is being edited.
#pragma once

// While it is on, the main window shows its grid and its elements are dragged and edited
// instead of doing their own work. The main window owns it; its layout editor turns it on and off.
class LayoutEditing
{
public:
    bool On() const { return m_on; }
    void SetOn(bool on) { m_on = on; }

private:
    bool m_on = false;
};
