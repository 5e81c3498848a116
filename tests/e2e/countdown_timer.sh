#!/usr/bin/env bash
# The countdown timer in the real program: the pointer dragged to one minute brings the timer
# message a minute after the release, and OK closes it.
source "$(dirname "$0")/lib.bash"

start_program
wait_for_window '^Chime Warden$' 60 --onlyvisible || fail "the main window did not appear"
sleep 1
window=$(xdotool search --onlyvisible --name '^Chime Warden$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y
# The pointer's middle at 0 minutes: the timer's place in the skin plus the pointer's.
px=$((X + 114 + 22)) py=$((Y + 310 + 33))
xdotool mousemove "$px" "$py" mousedown 1
sleep 0.3
xdotool mousemove "$((px + 2))" "$py"
sleep 0.3
xdotool mouseup 1
released=$SECONDS

wait_for_window '^Chime Warden: Timer Message$' 80 --onlyvisible || fail "the timer message did not appear"
elapsed=$((SECONDS - released))
((elapsed >= 55)) || fail "the timer message came after $elapsed seconds, not after a minute"
message=$(xdotool search --onlyvisible --name '^Chime Warden: Timer Message$' | head -n 1)
xdotool windowfocus --sync "$message"
xdotool key Return
for _ in $(seq 20); do
  xdotool search --onlyvisible --name '^Chime Warden: Timer Message$' >/dev/null 2>&1 || { echo "PASS"; exit 0; }
  sleep 0.5
done
fail "OK did not close the timer message"
