# The layout editor on the real window: Ctrl+F2 shows the whole window with its grid, a drag moves
# a button, Escape brings the outline back and Yes writes the button's new place into the skin.
source "$(dirname "$0")/lib.bash"

# A copy of the program's folder, so that the skin written is not the checkout's.
cp -r "$DATA_DIR" "$WORK/data"
DATA_DIR="$WORK/data"
INI="$DATA_DIR/Skins/Toaster/Toaster.ini"

start_program
wait_for_window '^Chime Warden$' 60 --onlyvisible || fail "the main window did not appear"
WINDOW=$(xdotool search --onlyvisible --name '^Chime Warden$' | head -n 1)
sleep 1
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

xdotool windowfocus --sync "$WINDOW"
xdotool key ctrl+F2
sleep 1
[ "$(pixel 10 370)" = "$GRID" ] || fail "Ctrl+F2 did not show the whole window with its grid: $(pixel 10 370)"

# HideBtn stands at (399, 66), 151 x 17: drag it by (10, 5).
xdotool mousemove $((X + 420)) $((Y + 74)) && sleep 0.3
xdotool mousedown 1 && sleep 0.3
xdotool mousemove $((X + 425)) $((Y + 77)) && sleep 0.3
xdotool mousemove $((X + 430)) $((Y + 79)) && sleep 0.3
xdotool mouseup 1 && sleep 0.3

xdotool windowfocus --sync "$WINDOW"
xdotool key Escape
wait_for_window '^Chime Warden Plus$' 10 --onlyvisible || fail "leaving the mode did not ask whether to save"
QUESTION=$(xdotool search --onlyvisible --name '^Chime Warden Plus$' | head -n 1)
xdotool windowfocus --sync "$QUESTION"
xdotool key y

hide_button() { grep -A3 '^\[HideBtn\]' "$INI"; }
for _ in $(seq 20); do
  hide_button | grep -qx 'Window=409 71 151 17' && break
  sleep 0.5
done
hide_button | grep -qx 'Window=409 71 151 17' || fail "the button's new place was not saved: $(hide_button | tr '\n' ' ')"
hide_button | grep -qx 'Region=RoundRect 404 66 161 27 3 3' || fail "the button's region did not move with it"
grep -qx 'ShowPastWarning=1' "$INI" || fail "a key of the skin was lost"
[ "$(pixel 10 370)" != "$GRID" ] || fail "the outline did not come back after the editing mode"
kill -0 "$LAST_PID" || fail "the program ended"
echo "PASS"
