#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The countdown timer in the real program: the pointer dragged to one minute brings the timer
# message a minute after the release, and OK closes it. The program's clock runs six times as fast
# as the real one, so that minute passes in ten real seconds; a countdown of two minutes would
# take twenty.
source "$(dirname "$0")/lib.bash"

SPEED=6
start_program_at "2024-03-13 10:00:00 x$SPEED"
window=$(shown_window '^Chime Warden$' 60) || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
# The pointer's middle at 0 minutes: the timer's place in the skin plus the pointer's.
px=$((X + 114 + 22)) py=$((Y + 310 + 33))
xdotool mousemove --sync "$px" "$py" mousedown 1
xdotool mousemove --sync "$((px + 2))" "$py"
xdotool mouseup 1
released=$SECONDS

wait_for_window '^Chime Warden: Timer Message$' 60 --onlyvisible || fail "the timer message did not appear"
elapsed=$((SECONDS - released))
# A minute of the program's clock, with a few real seconds to spare for a busy machine.
((elapsed >= 60 / SPEED - 2 && elapsed < 2 * 60 / SPEED - 3)) ||
  fail "the timer message came after $elapsed real seconds, not after a minute of the program's clock ($((60 / SPEED)) s)"
message=$(window_id '^Chime Warden: Timer Message$')
take_keyboard "$message" || fail "the timer message did not take the keyboard"
xdotool key Return
wait_until 10 no_window '^Chime Warden: Timer Message$' || fail "OK did not close the timer message"
echo "PASS"
