# An alarm file for today one minute ahead makes the alarm message appear.
source "$(dirname "$0")/lib.bash"

# Leave the program time to start before the minute turns.
while (( 10#$(date +%S) > 45 )); do sleep 1; done
at=$(date -d '+1 minute' '+%Y %m %d %H %M')
"$MAKE_ALARM" "$ALARMS" $at "Stand up and stretch" || fail "could not write the alarm file"

start_program
wait_for_window '^Chime Warden$' 60 --onlyvisible || fail "the main window did not appear"
wait_for_window '^Chime Warden: Alarm Message$' 90 --onlyvisible || fail "the alarm message did not appear"
echo "PASS"
