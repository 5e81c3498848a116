# SPDX-License-Identifier: GPL-3.0-or-later
# chime-warden COMMAND: on the alarm files while no copy runs, and through the running program on
# a private session bus, whose window follows at once.
source "$(dirname "$0")/lib.bash"
SYSTEM_PYTHON=/usr/bin/python3 # Debian's, which has the json module whatever PATH holds

# As the launcher runs it: in the program's folder, told where the command was given.
cw() { (export CHIME_WARDEN_CALLER_DIR="$PWD" && cd "$DATA_DIR" && "$PROGRAM" "$@"); }
valid_json() { "$SYSTEM_PYTHON" -c 'import json, sys; json.load(sys.stdin)'; }
today=$(date +%F)
tomorrow=$(date -d tomorrow +%F)

# ---- No copy runs: the files themselves.
unset DBUS_SESSION_BUS_ADDRESS
cw --version | grep -q '^chime-warden ' || fail "--version"
cw --help | grep -q 'Usage: chime-warden COMMAND' || fail "--help"
set +e
cw add 25:00 2>"$WORK/err"; rc=$?
set -e
[ "$rc" = 2 ] && grep -q '"25:00" is not a time' "$WORK/err" || fail "a bad time is not a usage error ($rc)"
[ "$(wc -l <"$WORK/err")" = 1 ] || fail "a usage error is more than one line"

id=$(cw add 09:30 --date "$tomorrow" --text "Dentist, bring card")
[ -f "$ALARMS/BA_${tomorrow//-/_}.alm" ] || fail "add did not write the day file of $tomorrow"
pid=$(cw add 07:00 --daily --text "Pills")
cw list --json >"$WORK/list.json"
valid_json <"$WORK/list.json" || fail "list --json is not JSON"
grep -q "\"id\":\"$id\"" "$WORK/list.json" || fail "list does not show the id add printed"
grep -q '"kind":"daily"' "$WORK/list.json" || fail "the daily alarm is not listed"
cw list --date "$tomorrow" | grep -q 'Dentist, bring card' || fail "list --date misses the alarm"
cw delete "$pid"
cw list --periodical | grep -q 'No alarms.' || fail "delete left the periodical alarm"
set +e
cw delete "$pid" 2>"$WORK/err"; rc=$?
set -e
[ "$rc" = 1 ] && grep -q 'no alarm has the id' "$WORK/err" || fail "deleting twice did not fail ($rc)"
set +e
cw show 2>"$WORK/err"; rc=$?
set -e
[ "$rc" = 1 ] && grep -q 'not running' "$WORK/err" || fail "show without a running copy did not fail ($rc)"

# ---- A copy runs on a private session bus: commands go through it.
dbus-daemon --session --address="unix:path=$WORK/bus" --nofork --nopidfile >/dev/null 2>&1 &
PIDS+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/bus"
wait_until 10 test -S "$WORK/bus" || fail "no private session bus"
start_program StartUp
started_hidden "$LAST_PID" || fail "the program did not come up"
on_bus() { cw list --periodical >/dev/null 2>&1; }
wait_until 20 on_bus || fail "the program did not answer on the session bus"
lock=$(compgen -G "$XDG_RUNTIME_DIR/ChimeWarden-*.lock" || true)
[ -n "$lock" ] || fail "the single-instance lock is not in the runtime folder"

late=$(cw add 23:59 --text "Late tea via the bus")
grep -aq "Late tea via the bus" "$ALARMS/BA_${today//-/_}.alm" || fail "the running program did not write today's file"
cw list --date "$today" --json | valid_json || fail "list --json through the bus is not JSON"
cw list | grep -q "$late" || fail "list through the bus misses the new alarm"

cw show
shown_window '^Chime Warden$' 20 >/dev/null || fail "show did not bring up the window"

(cd "$WORK" && cw export-ics alarms.ics --all) # a path relative to the caller
grep -q 'BEGIN:VEVENT' "$WORK/alarms.ics" || fail "export-ics wrote no events"
cw delete "$late"
grep -aq "Late tea via the bus" "$ALARMS/BA_${today//-/_}.alm" 2>/dev/null && fail "delete through the bus left the alarm"
cw import-ics "$WORK/alarms.ics" >"$WORK/import.txt"
grep -q "Imported 1 alarm" "$WORK/import.txt" || fail "import-ics did not bring the deleted alarm back: $(cat "$WORK/import.txt")"
cw list | grep -q 'Late tea via the bus' || fail "the imported alarm is not listed"
cw import-ics "$WORK/alarms.ics" | grep -q 'were there already' || fail "a second import added the alarms again"
kill -0 "$LAST_PID" || fail "the program ended"
echo "PASS"
