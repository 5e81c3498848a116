# SPDX-License-Identifier: GPL-3.0-or-later
# The layout editor on the real window: Ctrl+F2 shows the whole window with its grid, a drag moves
# a button, Escape brings the outline back and Yes writes the button's new place into the skin.
source "$(dirname "$0")/lib.bash"

# A copy of the program's folder, so that the skin written is not the checkout's.
cp -r "$DATA_DIR" "$WORK/data"
DATA_DIR="$WORK/data"
INI="$DATA_DIR/Skins/Toaster/Toaster.ini"

start_program
WINDOW=$(shown_window '^Chime Warden$' 60) || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")" # X, Y, WIDTH, HEIGHT

# "r,g,b" of a pixel of the screen, relative to the window.
pixel() {
  import -window root "$WORK/shot.png"
  local at="p{$((X + $1)),$((Y + $2))}"
  convert "$WORK/shot.png" -format "%[fx:int(255*$at.r)],%[fx:int(255*$at.g)],%[fx:int(255*$at.b)]" info:
}
GRID="200,200,200"
# (10, 370) lies on a grid line and outside the skin's outline.
[ "$(pixel 10 370)" != "$GRID" ] || fail "the grid shows before the editing mode"

take_keyboard "$WINDOW" || fail "the main window did not take the keyboard"
xdotool key ctrl+F2
grid_shown() { [ "$(pixel 10 370)" = "$GRID" ]; }
wait_until 10 grid_shown || fail "Ctrl+F2 did not show the whole window with its grid: $(pixel 10 370)"

# HideBtn stands at (399, 66), 151 x 17: drag it by (10, 5).
xdotool mousemove --sync $((X + 420)) $((Y + 74))
xdotool mousedown 1
xdotool mousemove --sync $((X + 425)) $((Y + 77))
xdotool mousemove --sync $((X + 430)) $((Y + 79))
xdotool mouseup 1

take_keyboard "$WINDOW" || fail "the main window did not take the keyboard back"
xdotool key Escape
QUESTION=$(shown_window '^Chime Warden Plus$' 10) || fail "leaving the mode did not ask whether to save"
take_keyboard "$QUESTION" || fail "the question did not take the keyboard"
xdotool key y

hide_button() { grep -A3 '^\[HideBtn\]' "$INI"; }
button_moved() { hide_button | grep -qx 'Window=409 71 151 17'; }
wait_until 10 button_moved || fail "the button's new place was not saved: $(hide_button | tr '\n' ' ')"
hide_button | grep -qx 'Region=RoundRect 404 66 161 27 3 3' || fail "the button's region did not move with it"
grep -qx 'ShowPastWarning=1' "$INI" || fail "a key of the skin was lost"
grid_gone() { [ "$(pixel 10 370)" != "$GRID" ]; }
wait_until 10 grid_gone || fail "the outline did not come back after the editing mode"
kill -0 "$LAST_PID" || fail "the program ended"
echo "PASS"
