#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One alarm's life with the mouse, checked in the alarm files at every step: a click on the clock
# face creates it (the dialog filled with clicks and typing), the list edits it, the Period page
# makes it weekly on two days, and the face's menu deletes it.
source "$(dirname "$0")/lib.bash"
source "$(dirname "$0")/pointer.bash"

DAY_FILE="$ALARMS/BA_$(date +%Y_%m_%d).alm"
WEEKLY_FILE="$ALARMS/Templates.alm"
# alarms FILE: the alarms of the file, one a line ("HH:MM period=0xFLAGS TEXT"); none when absent.
alarms() { [ -f "$1" ] && "$MAKE_ALARM" --dump "$1"; true; }
holds_exactly() { [ "$(alarms "$1")" = "$2" ]; }
expect_file() { # FILE CONTENT WHAT
  wait_true 10 holds_exactly "$1" "$2" || fail "$3: $1 holds \"$(alarms "$1")\", not \"$2\""
}

open_main_window
# An hour far from now, so that the alarm is not due while the test runs, and not at the top of
# the dial. Its place on the ring: 90 pixels from the dial's centre (133, 133).
HOUR=$(((10#$(date +%H) + 6) % 24))
((HOUR % 12 == 0)) && HOUR=$((HOUR + 1))
ring_x=(0 45 78 90 78 45 0 -45 -78 -90 -78 -45) ring_y=(-90 -78 -45 0 45 78 90 78 45 0 -45 -78)
mark=($((133 + ring_x[HOUR % 12])) $((133 + ring_y[HOUR % 12])))
AT=$(printf '%02d:00' "$HOUR")

# Create: AM or PM, then a click on the hour's place on the ring opens a new alarm at that hour.
if ((HOUR < 12)); then on_main 133 287; else on_main 193 287; fi
on_main "${mark[@]}"
DIALOG=$(await_window '^New Alarm Creating$') || fail "a click on the face did not open a new alarm"
type_into "$DIALOG" 347 63 "Water the plants"
click_in "$DIALOG" -52 21 # OK
await_gone '^New Alarm Creating$' || fail "OK did not close the new alarm"
no_grab "creating an alarm"
expect_file "$DAY_FILE" "$AT period=0x0000 Water the plants" "the new alarm"

# Edit from the list: a double-click on its line, a new text, OK, and OK in the list.
on_main 550 154 # List
LIST=$(await_window '^Alarm List$') || fail "List did not open"
place_of "$LIST"
move_to $((WX + 60)) $((WY + 66))
xdotool click --repeat 2 --delay 80 1
DIALOG=$(await_window '^Alarm Editing$') || fail "a double-click in the list did not open the alarm"
type_into "$DIALOG" 347 63 "Water the garden"
click_in "$DIALOG" -52 21
await_gone '^Alarm Editing$' || fail "OK did not close the alarm"
close_with '^Alarm List$' -52 -23 "OK of the list"
expect_file "$DAY_FILE" "$AT period=0x0000 Water the garden" "the alarm edited from the list"

# Weekly on two days: the face opens it again, Occurs becomes Weekly, two days are ticked.
on_main "${mark[@]}"
DIALOG=$(await_window '^Alarm Editing$') || fail "a click on the alarm's mark did not open it"
click_in "$DIALOG" 238 187 # Occurs
choose 2 "Weekly in the Occurs list"
# The week's boxes, Sunday first, 46 pixels apart, all clear: tick today's and another.
today=$(date +%w) other=$((($(date +%w) + 3) % 7))
click_in "$DIALOG" $((163 + 46 * today)) 393
click_in "$DIALOG" $((163 + 46 * other)) 393
WEEKLY_FLAGS=$(printf '0x%04x' $((0x2 | (0x10 << today) | (0x10 << other))))
click_in "$DIALOG" -52 21
await_gone '^Alarm Editing$' || fail "OK did not close the alarm"
no_grab "making the alarm weekly"
expect_file "$WEEKLY_FILE" "$AT period=$WEEKLY_FLAGS Water the garden" "the weekly alarm"
expect_file "$DAY_FILE" "" "the day's file after the alarm became weekly"

# Delete from the face's menu, opened with a right click on the alarm's mark.
move_to $((X + mark[0])) $((Y + mark[1]))
move_to $((X + mark[0] + 1)) $((Y + mark[1]))
xdotool click 3
choose 1 "Delete"
no_grab "deleting from the face's menu"
expect_file "$WEEKLY_FILE" "" "the deleted weekly alarm"
echo "PASS"
