# SPDX-License-Identifier: GPL-3.0-or-later
# The program started an hour after two alarms of the day: neither rings, the "Missed alarms"
# window lists both, and once closed it does not come back on the next start.
source "$(dirname "$0")/lib.bash"
message='^Chime Warden: Alarm Message$'
summary='^Missed alarms$'

"$MAKE_ALARM" "$ALARMS" 2024 05 14 8 0 "Dentist" || fail "could not write the alarm file"
"$MAKE_ALARM" "$ALARMS" 2024 05 14 8 30 "Call the garage" || fail "could not write the alarm file"

start_program_at "2024-05-14 09:30:00"
program=$LAST_PID
shown_window '^Chime Warden$' 60 >/dev/null || fail "the main window did not appear"
wait_for_window "$summary" 30 --onlyvisible || fail "the missed-alarms window did not appear"
no_window "$message" || fail "an overdue alarm rang"
grep -q 'Count=2' "$XDG_CONFIG_HOME/Quillfen/Chime Warden Plus.conf" ||
  fail "the two missed alarms were not kept beside the settings"

# Closed: seen. A restart shows nothing more.
window=$(window_id "$summary")
take_keyboard "$window" || fail "the missed-alarms window did not take the keyboard"
xdotool key Escape # to the window that has the keyboard, as a person presses it
wait_until 10 grep -q 'Count=0' "$XDG_CONFIG_HOME/Quillfen/Chime Warden Plus.conf" ||
  fail "closing the window did not clear the missed alarms"
kill "$program"
wait_until 10 eval '! kill -0 '"$program"' 2>/dev/null' || fail "the program did not end"

start_program_at "2024-05-14 09:31:00"
shown_window '^Chime Warden$' 60 >/dev/null || fail "the main window did not appear again"
settled "$LAST_PID" || true
no_window "$summary" || fail "seen alarms were shown again"
echo "PASS"
