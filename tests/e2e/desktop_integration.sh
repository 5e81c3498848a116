# SPDX-License-Identifier: GPL-3.0-or-later
# The program on the desktop: started from a folder without Skins/ it creates none there; the
# window opens again where it was left; Help and Free Notes say so when no program can open the
# page or the notes (the desktop's opener fails).
source "$(dirname "$0")/lib.bash"

# An opener that notes what it was given and finds no program for it, as xdg-open without a browser.
mkdir -p "$WORK/bin" "$WORK/elsewhere"
cat >"$WORK/bin/xdg-open" <<'OPENER'
#!/bin/sh
printf '%s\n' "$@" >>"${0%/*}/opened"
exit 3
OPENER
chmod +x "$WORK/bin/xdg-open"
export PATH="$WORK/bin:$PATH"
SETTINGS="$XDG_CONFIG_HOME/Quillfen/Chime Warden Plus.conf"

main_window() { xdotool search --onlyvisible --name '^Chime Warden$' | head -n 1; }
# wait_for COMMAND...: up to 20 seconds for the command to succeed
wait_for() {
  local end=$((SECONDS + 20))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.2
  done
}
# click_in WINDOW X Y: moves the pointer there in steps and clicks
click_in() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2 - 20)) $((Y + $3 - 10)) sleep 0.1 mousemove $((X + $2)) $((Y + $3)) sleep 0.1 click 1
}
# Answers the message box with Enter.
close_message() {
  local box
  box=$(xdotool search --onlyvisible --name '^Chime Warden Plus$' | tail -n 1)
  xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool key Return
}
stop_program() {
  kill "$LAST_PID"
  wait "$LAST_PID" 2>/dev/null || true
}

# 1. From a folder without Skins/: the built-in look, and nothing created in the folder.
(cd "$WORK/elsewhere" && exec "$PROGRAM") >"$WORK/program.log" 2>&1 &
PIDS+=($!)
LAST_PID=$!
wait_for_window '^Chime Warden$' 20 --onlyvisible || fail "the main window did not appear"
[ -z "$(ls -A "$WORK/elsewhere")" ] || fail "the program created $(ls -A "$WORK/elsewhere") in its working folder"

# The window is moved; its place is stored once it has come to rest.
xdotool windowmove "$(main_window)" 210 150
wait_for grep -q '^nWindowTop=150$' "$SETTINGS" || fail "the window's place was not stored"
grep -q '^nWindowLeft=210$' "$SETTINGS" || fail "the window's left edge was not stored"
stop_program

# 2. The next start opens the window where it was.
start_program
wait_for_window '^Chime Warden$' 20 --onlyvisible || fail "the main window did not appear again"
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
[ "$X,$Y" = "210,150" ] || fail "the window opened at $X,$Y, not where it was left (210,150)"

# 3. Help with no browser: the opener was given the page, and a message tells the user.
click_in "$(main_window)" 550 185 # Help
wait_for_window '^Chime Warden Plus$' 20 --onlyvisible || fail "no message when the help page could not be shown"
grep -qx "$DATA_DIR/help/index.htm" "$WORK/bin/opened" || fail "the opener was not given the help page"
close_message
wait_for sh -c "! xdotool search --onlyvisible --name '^Chime Warden Plus$' >/dev/null 2>&1" ||
  fail "the message did not close"

# 4. Free Notes with no editor: the same, for the notes file.
click_in "$(main_window)" 520 282 # Free Notes
wait_for_window '^Chime Warden Plus$' 20 --onlyvisible || fail "no message when the notes could not be opened"
grep -qx "$ALARMS/ChimeWardenNotes.txt" "$WORK/bin/opened" || fail "the opener was not given the notes file"
echo "PASS"
