# SPDX-License-Identifier: GPL-3.0-or-later
# One copy per user: a second start shows the first and exits; "StartUp" starts hidden.
source "$(dirname "$0")/lib.bash"

start_program StartUp
FIRST=$LAST_PID
started_hidden "$FIRST" || fail "the program started hidden did not come up"
kill -0 "$FIRST" || fail "the program did not keep running when started hidden"
if xdotool search --onlyvisible --name '^Chime Warden$' >/dev/null 2>&1; then
  fail "the main window is visible after a StartUp start"
fi

# A second start brings the hidden window up and ends by itself.
(cd "$DATA_DIR" && timeout 20 "$PROGRAM") >"$WORK/second.log" 2>&1 || fail "the second copy did not end by itself"
wait_for_window '^Chime Warden$' 10 --onlyvisible || fail "the second start did not show the first copy's window"
kill -0 "$FIRST" || fail "the first copy ended"
[ "$(pgrep -u "$(id -u)" -xc "$(basename "$PROGRAM")")" -ge 1 ] || fail "no copy is running"
echo "PASS"
