#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window of the main window opened with a click and closed with a click on its own button,
# under a real window manager; after each step another program can take the pointer, and a click
# in another program's window right after the pointer crossed our buttons reaches that program.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/pointer.bash"

open_main_window
new=(550 123) list=(550 154) options=(550 216) about=(609 340) exit=(585 71)

# Hovering a button lights it without taking the pointer from anybody.
move_to $((X + new[0])) $((Y + new[1]))
sleep 0.3
no_grab "hovering over New"

# Another program's window, reached straight after the pointer crossed our buttons.
"$PROBE" window "$WORK/clicks" &
PIDS+=($!)
OTHER=$(await_window '^Pointer Probe$') || fail "the probe window did not appear"
move_to $((X + list[0])) $((Y + list[1]))
move_to $((X + options[0])) $((Y + options[1]))
move_to $((X + 400)) $((Y + 74)) # along the Hide button
click_in "$OTHER" 100 60
wait_true 5 grep -q 'press 1' "$WORK/clicks" || fail "a click in another program after crossing our buttons was lost"
no_grab "a click in another program"

# The dialogs, each closed with its own button (offsets from the bottom-right corner of the
# window's inside where the buttons keep their place).
on_main "${new[@]}"
close_with '^New Alarm Creating$' -52 49 "Cancel of New"

on_main "${list[@]}"
close_with '^Alarm List$' -52 -23 "OK"

on_main "${options[@]}"
OPTIONS=$(await_window '^Chime Warden: Options$') || fail "Options did not open"
click_in "$OPTIONS" 59 -51 # Weeks Options
close_with '^Weeks Options$' -52 -23 "Cancel"
close_with '^Chime Warden: Options$' -52 -23 "Cancel"

on_main "${about[@]}"
close_with '^About Chime Warden$' -51 -24 "OK"

# The calendar's menu: New Alarm on the day under the pointer, then Cancel.
on_main 389 169 3 # the 17th of the month shown (its third row)
choose 0 "New Alarm in the calendar's menu"
close_with '^New Alarm Creating$' -52 49 "Cancel of the calendar's New Alarm"

# Exit asks; Hide Program hides the window and the program goes on.
on_main "${exit[@]}"
close_with '^Chime Warden: Exit warning$' 67 69 "Hide Program"
await_gone '^Chime Warden$' 10 || fail "Hide Program did not hide the main window"
kill -0 "$LAST_PID" || fail "the program ended"
echo "PASS"
