# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's clock crossing midnight and a daylight-saving change (Berlin time): the new
# day's file is read at midnight and its first alarm rings, and an alarm in the hour that the
# spring change skips rings when the clock jumps over it.
source "$(dirname "$0")/lib.bash"
export TZ=Europe/Berlin
message='^Chime Warden: Alarm Message$'

# run_until_rings START JUMP-TO WHAT: starts the program at START, waits for its window, moves its
# clock to JUMP-TO, and fails unless an alarm message then appears.
run_until_rings() {
  start_program_at "$1"
  local program=$LAST_PID
  shown_window '^Chime Warden$' 60 >/dev/null || fail "$3: the main window did not appear"
  no_window "$message" || fail "$3: an alarm rang before its time"
  set_program_time "$2"
  wait_for_window "$message" 30 --onlyvisible || fail "$3: the alarm message did not appear"
  kill "$program"
  wait_until 10 eval '! kill -0 '"$program"' 2>/dev/null' || fail "$3: the program did not end"
}

# Midnight: only the next day's file holds an alarm, at 00:00.
"$MAKE_ALARM" "$ALARMS" 2024 03 14 0 0 "The new day" || fail "could not write the alarm file"
run_until_rings "2024-03-13 23:50:00" "2024-03-13 23:59:57" "at midnight"
rm -rf "$ALARMS" "$XDG_CONFIG_HOME/Quillfen"

# Spring forward: 02:00 CET becomes 03:00 CEST on 31 March 2024; the alarm at 02:30 is due then.
"$MAKE_ALARM" "$ALARMS" 2024 03 31 2 30 "In the skipped hour" || fail "could not write the alarm file"
run_until_rings "2024-03-31 01:50:00" "2024-03-31 01:59:57" "in the skipped hour"
echo "PASS"
