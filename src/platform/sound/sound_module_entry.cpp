// SPDX-License-Identifier: GPL-3.0-or-later
// sound_module_entry.cpp - the entry points of the sound module: the program's player on Qt
// Multimedia and its voice on Qt TextToSpeech, made when the program first needs them.
#include "platform/qt_media_player.h"
#include "platform/qt_speech.h"

extern "C" {
Q_DECL_EXPORT MediaPlayer* cw_make_media_player()
{
    return new QtMediaPlayer;
}

Q_DECL_EXPORT Speech* cw_make_speech()
{
    return new QtSpeech;
}
}
