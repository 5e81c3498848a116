// SPDX-License-Identifier: GPL-3.0-or-later
// socket_pictures.h - window pictures sent to the X server through its socket, for this process.
#pragma once

// While it lives (or until End()), asks Qt, as it connects to an X server, to send the windows'
// pictures through the socket rather than through shared memory: with shared memory every paint
// first waits for the server's word that it has taken the last picture, which wakes the program a
// second time every second for a repaint of a few kilobytes. The request is taken back at the end,
// so that programs started from an alarm do not inherit it; a user's own setting stands untouched.
class SocketPictures
{
public:
    SocketPictures();
    ~SocketPictures() { End(); }
    SocketPictures(const SocketPictures&) = delete;
    SocketPictures& operator=(const SocketPictures&) = delete;

    // Takes the request back; call it once the application has connected to the display, while no
    // other thread reads the environment (as when asking, changing it is not safe beside one).
    void End();

private:
    bool m_asked = false;
};
