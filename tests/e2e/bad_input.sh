# SPDX-License-Identifier: GPL-3.0-or-later
# The real program over a damaged data folder, a skin with absurd values and settings of the
# wrong types: it starts, its window shows, a readable alarm rings, and once the alarm is
# handled today's file holds every readable alarm and nothing of the damage.
source "$(dirname "$0")/lib.bash"
FIXTURES="$(cd "$(dirname "$0")/../fixtures" && pwd)"

# The shipped folder with one more skin, chosen in settings whose other values are of wrong types.
APP="$WORK/app"
cp -r "$DATA_DIR" "$APP"
mkdir -p "$APP/Skins/Absurd"
cp "$FIXTURES/absurd_skin/Absurd.ini" "$APP/Skins/Absurd/"
DATA_DIR="$APP"
mkdir -p "$XDG_CONFIG_HOME/Quillfen"
cat >"$XDG_CONFIG_HOME/Quillfen/Chime Warden Plus.conf" <<'INI'
[Options]
sCurSking=Absurd
bSoundOn=not a number
nWeekStart=@Rect(1 2 3 4)
nFirstWeekNum=99999999999999999999
StartingDate=31/12/2023
[MsgPresetting]
nFlags=@Point(1 2)
INI

today="$ALARMS/BA_2024_03_13.alm"
mkdir -p "$ALARMS"
"$MAKE_ALARM" "$ALARMS" 2024 03 13 10 00 "Readable one" || fail "could not write the alarm file"
"$MAKE_ALARM" "$ALARMS" 2024 03 13 23 59 "Readable two" || fail "could not write the alarm file"
# The file now claims three alarms and breaks off in the third.
printf '\x03' | dd of="$today" bs=1 seek=29 conv=notrunc status=none
printf 'BROKEN' >>"$today"
printf '\xff\xff\xff\xff\xff\xff\xff' >"$ALARMS/Templates.alm"
head -c 3000 /dev/zero >"$ALARMS/BA_2030_01_01.alm"
mkdir -p "$ALARMS/BA_2030_01_02.alm"

start_program_at "2024-03-13 09:50:00"
wait_for_window '^Chime Warden$' 60 --onlyvisible || fail "the main window did not appear"
set_program_time "2024-03-13 09:59:57"
wait_for_window '^Chime Warden: Alarm Message$' 30 --onlyvisible || fail "the alarm message did not appear"
message=$(window_id '^Chime Warden: Alarm Message$')
take_keyboard "$message" || fail "the alarm message did not take the keyboard"
xdotool key Escape
rewritten() { ! grep -q BROKEN "$today"; }
wait_until 20 rewritten || fail "today's file was not written again after the alarm"
kill -0 "$LAST_PID" 2>/dev/null || fail "the program ended"
grep -q "Readable one" "$today" && grep -q "Readable two" "$today" || fail "a readable alarm was lost"
echo "PASS"
