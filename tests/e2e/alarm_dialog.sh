#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Creating, editing and deleting an alarm in the real program: New opens the alarm dialog and OK
# writes today's alarm file; a click on the clock face at the alarm's time opens it again for
# editing; the face's menu deletes it, and with it the file.
source "$(dirname "$0")/lib.bash"

# A fixed day, before the nine o'clock that the test sets.
day_file="$ALARMS/BA_2024_03_13.alm"
start_program_at "2024-03-13 08:00:00"
window=$(shown_window '^Chime Warden$' 60) || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y

# Places in the Toaster skin, from the main window's corner.
new_button=(550 123)
am_button=(133 287)
nine_oclock=(43 133) # on the clock face's ring, left of its centre

at() { xdotool mousemove "$((X + $1))" "$((Y + $2))"; }
# Waits for the dialog with the title and gives it the keyboard.
take_dialog() {
  local dialog
  dialog=$(shown_window "^$1\$" 15) || fail "\"$1\" did not appear"
  take_keyboard "$dialog" || fail "\"$1\" did not take the keyboard"
}
# A new alarm opens with the keyboard in its message box, an alarm opened for editing with the
# keyboard on OK; the message box is five fields before OK.
write_message_and_confirm() {
  [ "${2:-}" = new ] || xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Tab Tab Tab Tab Tab Return
}
# The number of visible windows: a menu that opens adds one.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
more_windows_than() { (($(visible_windows) > $1)); }

at "${new_button[@]}"; xdotool click 1
take_dialog 'New Alarm Creating'
write_message_and_confirm 'Water the plants' new
wait_until 10 file_holds "$day_file" 'Water the plants' || fail "the new alarm was not written to $day_file"

at "${am_button[@]}"; xdotool click 1
at "${nine_oclock[@]}"; xdotool click 1
take_dialog 'Alarm Editing'
write_message_and_confirm 'Water the garden'
wait_until 10 file_holds "$day_file" 'Water the garden' || fail "the edited alarm was not written"
file_holds "$day_file" 'Water the plants' && fail "the alarm was added again instead of changed"

# The pointer comes to rest on the alarm (two motions: the face highlights the alarm it is near).
at "${nine_oclock[@]}"
at $((nine_oclock[0] + 1)) "${nine_oclock[1]}"
windows=$(visible_windows)
xdotool click 3
wait_until 10 more_windows_than "$windows" || fail "the clock face's menu did not open"
xdotool key Down Down Return
wait_until 10 test ! -e "$day_file" || fail "deleting the only alarm of the day left $day_file"
echo "PASS"
