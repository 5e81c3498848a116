#!/usr/bin/env bash
# Creating, editing and deleting an alarm in the real program: New opens the alarm dialog and OK
# writes today's alarm file; a click on the clock face at the alarm's time opens it again for
# editing; the face's menu deletes it, and with it the file.
source "$(dirname "$0")/lib.bash"

day_file="$ALARMS/BA_$(date +%Y_%m_%d).alm"
start_program
wait_for_window '^Chime Warden$' 60 --onlyvisible || fail "the main window did not appear"
sleep 1
window=$(xdotool search --onlyvisible --name '^Chime Warden$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y

# Places in the Toaster skin, from the main window's corner.
new_button=(550 123)
am_button=(133 287)
nine_oclock=(43 133) # on the clock face's ring, left of its centre

at() { xdotool mousemove "$((X + $1))" "$((Y + $2))"; }
# Waits for the dialog with the title and gives it the keyboard.
take_dialog() {
  wait_for_window "^$1\$" 15 --onlyvisible || fail "\"$1\" did not appear"
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)"
  sleep 0.5
}
# A new alarm opens with the keyboard in its message box, an alarm opened for editing with the
# keyboard on OK; the message box is five fields before OK.
write_message_and_confirm() {
  [ "${2:-}" = new ] || xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Tab Tab Tab Tab Tab Return
}
# wait_until SECONDS COMMAND...
wait_until() {
  local end=$((SECONDS + $1)); shift
  while ((SECONDS < end)); do "$@" && return 0; sleep 0.3; done
  return 1
}
file_holds() { [ -f "$day_file" ] && grep -aq "$1" "$day_file"; }

at "${new_button[@]}"; xdotool click 1
take_dialog 'New Alarm Creating'
write_message_and_confirm 'Water the plants' new
wait_until 10 file_holds 'Water the plants' || fail "the new alarm was not written to $day_file"

at "${am_button[@]}"; xdotool click 1
sleep 0.5
at "${nine_oclock[@]}"; xdotool click 1
take_dialog 'Alarm Editing'
write_message_and_confirm 'Water the garden'
wait_until 10 file_holds 'Water the garden' || fail "the edited alarm was not written"
file_holds 'Water the plants' && fail "the alarm was added again instead of changed"

at "${nine_oclock[@]}"; sleep 0.5
at $((nine_oclock[0] + 1)) "${nine_oclock[1]}"; sleep 0.5
xdotool click 3
sleep 1
xdotool key Down Down Return
wait_until 10 test ! -e "$day_file" || fail "deleting the only alarm of the day left $day_file"
echo "PASS"
