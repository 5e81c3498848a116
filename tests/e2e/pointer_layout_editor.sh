#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layout editor driven by the pointer: a button dragged with the mouse, Escape pressed while
# a second drag is under way ends that drag where it is and frees the pointer, and the question
# that follows is answered with a click on Yes.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/pointer.bash"

# A copy of the program's folder, so that the skin written is not the checkout's.
cp -r "$DATA_DIR" "$WORK/data"
DATA_DIR="$WORK/data"
INI="$DATA_DIR/Skins/Toaster/Toaster.ini"

open_main_window

# The mode is reached only with keys: the pointer rests over the window, which has the focus.
click_at $((X + 300)) $((Y + 100)) # the window's background, between the face and the calendar
xdotool key ctrl+F2
sleep 0.5

# HideBtn stands at (399, 66), 151 x 17: drag it by (10, 5).
move_to $((X + 420)) $((Y + 74))
xdotool mousedown 1
move_to $((X + 425)) $((Y + 77))
move_to $((X + 430)) $((Y + 79))
xdotool mouseup 1
no_grab "a drag in the layout editor"

# A second drag by (6, 0), and Escape before the button is let go.
move_to $((X + 430)) $((Y + 79))
xdotool mousedown 1
move_to $((X + 436)) $((Y + 79))
xdotool key Escape
xdotool mouseup 1
QUESTION=$(await_window '^Chime Warden Plus$' 10) || fail "Escape during a drag did not ask whether to save"
no_grab "Escape during a drag"
move_to $((X + 480)) $((Y + 120)) # the drag is over: the button stays where Escape left it

# The question's buttons: Yes left of No, at the bottom right.
click_in "$QUESTION" -137 -24
await_gone '^Chime Warden Plus$' 10 || fail "a click on Yes did not answer the question"
no_grab "answering the question"

hide_button() { grep -A3 '^\[HideBtn\]' "$INI"; }
saved() { hide_button | grep -qx 'Window=415 71 151 17'; }
wait_true 10 saved || fail "the button's place was not saved as Escape left it: $(hide_button | tr '\n' ' ')"
hide_button | grep -qx 'Region=RoundRect 410 66 161 27 3 3' || fail "the button's region did not move with it"
kill -0 "$LAST_PID" || fail "the program ended"
echo "PASS"
