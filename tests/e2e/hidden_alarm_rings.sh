# SPDX-License-Identifier: GPL-3.0-or-later
# Started hidden in the tray, the program sleeps to the next whole minute and still rings an alarm
# when its minute comes.
source "$(dirname "$0")/lib.bash"

"$MAKE_ALARM" "$ALARMS" 2024 03 13 10 00 "Water the plants" || fail "could not write the alarm file"

start_program_at "2024-03-13 09:59:50" StartUp
wait_for_window '^Chime Warden: Alarm Message$' 40 --onlyvisible || fail "the alarm message did not appear"
no_window '^Chime Warden$' || fail "the main window showed although the program started hidden"
echo "PASS"
