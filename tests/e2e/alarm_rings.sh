# SPDX-License-Identifier: GPL-3.0-or-later
# An alarm in today's file rings when its minute comes: the program runs at a fixed date, its
# clock moved to just before the alarm once it is up.
source "$(dirname "$0")/lib.bash"

"$MAKE_ALARM" "$ALARMS" 2024 03 13 10 00 "Stand up and stretch" || fail "could not write the alarm file"

start_program_at "2024-03-13 09:50:00"
shown_window '^Chime Warden$' 60 >/dev/null || fail "the main window did not appear"
no_window '^Chime Warden: Alarm Message$' || fail "the alarm rang ten minutes early"
set_program_time "2024-03-13 09:59:57"
wait_for_window '^Chime Warden: Alarm Message$' 30 --onlyvisible || fail "the alarm message did not appear"
echo "PASS"
