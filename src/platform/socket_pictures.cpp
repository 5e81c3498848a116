// SPDX-License-Identifier: GPL-3.0-or-later
// socket_pictures.cpp - Qt's X11 connection read without shared memory, asked for and taken back.
#include "platform/socket_pictures.h"

#include <QtGlobal>

namespace {
constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
} // namespace

SocketPictures::SocketPictures() : m_asked(!qEnvironmentVariableIsSet(kNoSharedMemory))
{
    if (m_asked)
        qputenv(kNoSharedMemory, "1");
}

void SocketPictures::End()
{
    if (m_asked)
        qunsetenv(kNoSharedMemory);
    m_asked = false;
}
