#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon under a real window manager and an XEmbed tray (trayer): a single click shows the
# hidden window, so does a double-click, and the menu's entries open what they name; each closed
# with a click, and afterwards nobody holds the pointer.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/pointer.bash"
unset DBUS_SESSION_BUS_ADDRESS # no StatusNotifier host here: the icon goes into the XEmbed tray

start_window_manager
trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
  >"$WORK/trayer.log" 2>&1 &
PIDS+=($!)
tray_panel() { xdotool search --classname '^panel$' 2>/dev/null | head -n 1; }
wait_true 20 eval '[ -n "$(tray_panel)" ]' || fail "trayer did not start: $(cat "$WORK/trayer.log")"

start_program
MAIN=$(await_window '^Chime Warden$' 60) || fail "the main window did not appear"
place_of "$MAIN"
X=$WX Y=$WY
icon() { xwininfo -tree -id "$(tray_panel)" | sed -nE 's/^ *(0x[0-9a-f]+) "Chime Warden Plus".*/\1/p' | head -n 1; }
wait_true 20 eval '[ -n "$(icon)" ]' || fail "the icon did not come into the tray"
ICON=$(icon)
click_icon() { click_in "$ICON" 11 15 "${1:-1}"; }

hide_main() {
  await_window '^Chime Warden$' 10 >/dev/null || fail "the main window is not shown"
  place_of "$(visible_window '^Chime Warden$')"
  click_at $((WX + 474)) $((WY + 74)) # Hide
  await_gone '^Chime Warden$' 10 || fail "Hide did not hide the main window"
}
shown_by() {
  await_window '^Chime Warden$' 10 >/dev/null || fail "$1 did not show the main window"
  no_grab "$1"
}

hide_main
click_icon
shown_by "a single click on the icon"

hide_main
place_of "$ICON"
move_to $((WX + 11)) $((WY + 15))
xdotool click --repeat 2 --delay 120 1
shown_by "a double-click on the icon"
sleep 0.5 # a second request from the same double-click would hide or redraw it now
[ -n "$(visible_window '^Chime Warden$')" ] || fail "the double-click showed the window and then hid it"

hide_main
click_icon 3
choose 1 "Open"
shown_by "Open in the tray menu"

click_icon 3
choose 2 "Options"
close_with '^Chime Warden: Options$' -52 -23 "Cancel of Options from the tray"

click_icon 3
choose 3 "Exit"
close_with '^Chime Warden: Exit warning$' 185 69 "Exit Program"
wait_true 10 eval '! kill -0 "$LAST_PID" 2>/dev/null' || fail "Exit Program did not end the program"
echo "PASS"
